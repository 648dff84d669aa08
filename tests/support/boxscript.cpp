// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace {
// Far more than any script needs: a box that never opens must not hang the suite.
constexpr int pollLimit = 100000;
} // namespace

BoxScript::BoxScript()
{
    schedulePoll();
}

BoxScript::~BoxScript() = default;

void BoxScript::expect(const QString &text, std::function<void()> whileOpen)
{
    m_expected.append({text, std::move(whileOpen)});
}

void BoxScript::schedulePoll()
{
    // A single shot of its own each time: a timer still inside its handler would not fire in
    // the nested loop of a box that its step opens.
    QTimer::singleShot(0, this, &BoxScript::poll);
}

void BoxScript::poll()
{
    if (m_expected.isEmpty() || ++m_polls > pollLimit)
        return;
    QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || m_answered.contains(box)) {
        schedulePoll();
        return;
    }
    m_answered.append(box);
    if (box->text() != m_expected.constFirst().text) {
        m_unexpected << box->text();
        schedulePoll();
        box->button(QMessageBox::Ok)->click();
        return;
    }
    const Expected expected = m_expected.takeFirst();
    schedulePoll();
    if (expected.whileOpen)
        expected.whileOpen();
    answerLater(box, 2);
}

void BoxScript::answerLater(QPointer<QMessageBox> box, int turns)
{
    // As a player takes a moment before OK, the box's own loop goes round a few times first
    // and delivers whatever the step left posted, deferred deletes included.
    QTimer::singleShot(0, this, [this, box, turns] {
        if (!box)
            return;
        if (turns > 0)
            answerLater(box, turns - 1);
        else
            box->button(QMessageBox::Ok)->click();
    });
}
