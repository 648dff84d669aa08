// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// Answers real message boxes as they open, each in its own nested event loop as on the
// desktop: for every expected text in turn it runs a step while the box stands open (the step
// may open further boxes, which the script answers too) and then presses OK.
class BoxScript : public QObject
{
    Q_OBJECT
public:
    BoxScript();
    ~BoxScript() override;

    void expect(const QString &text, std::function<void()> whileOpen = {});
    bool done() const { return m_expected.isEmpty(); }
    // Texts of boxes that came out of turn; the script closed them unanswered by its steps.
    QStringList unexpected() const { return m_unexpected; }

private:
    void poll();
    void schedulePoll();
    void answerLater(QPointer<QMessageBox> box, int turns);

    struct Expected {
        QString text;
        std::function<void()> whileOpen;
    };
    QList<Expected> m_expected;
    // Boxes already taken in hand; a pointer of a closed box goes null, so a new box at its
    // address counts as new.
    QList<QPointer<QMessageBox>> m_answered;
    QStringList m_unexpected;
    int m_polls = 0;
};
