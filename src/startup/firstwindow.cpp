// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/firstwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

// Watches every event of the program for the first exposure of a window. A window paints as
// its exposure is delivered, so a call queued then runs after the first paint.
class FirstExposure : public QObject
{
public:
    FirstExposure(QObject *context, std::function<void()> then, std::chrono::milliseconds latest)
        : QObject(context)
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(latest, this, &FirstExposure::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                QCoreApplication::instance()->removeEventFilter(this);
                QMetaObject::invokeMethod(this, &FirstExposure::run, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void run()
    {
        if (m_done)
            return;
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        m_then();
    }

    std::function<void()> m_then;
    bool m_done = false;
};

} // namespace

void afterFirstWindowShown(QObject *context, std::function<void()> then,
                           std::chrono::milliseconds latest)
{
    new FirstExposure(context, std::move(then), latest);
}
