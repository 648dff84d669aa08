// SPDX-License-Identifier: GPL-3.0-or-later
#include "petwindow/requestnotice.h"

#include "desktop/windowlayer.h"
#include "pet/needtexts.h"
#include "pet/pet.h"
#include "petwindow/dangerwarning.h"
#include "petwindow/windowsinfront.h"
#include "widgetkit/form.h"
#include "widgetkit/notices.h"
#include "widgetkit/windowregistry.h"

#include <QApplication>
#include <QEvent>

RequestNotice::RequestNotice(WindowRegistry &windows, Notices &notices, Pet &pet,
                             QWidget *petWindow)
    : QObject(petWindow)
    , m_windows(windows)
    , m_notices(notices)
    , m_pet(pet)
    , m_petWindow(petWindow)
{
    connect(&pet, &Pet::requestPosted, this, &RequestNotice::tell);
    connect(&pet, &Pet::needChanged, this, [this](const QString &need) {
        // Answered. A new request is told, or its notification withdrawn, once it is posted.
        if (need.isEmpty())
            withdraw();
    });
    connect(&pet, &Pet::dangerChanged, this, &RequestNotice::warn);
    // Nothing tells of the pet's requests once its death message shows.
    connect(&pet, &Pet::dying, this, &RequestNotice::withdraw);
    m_petWindow->installEventFilter(this);
}

RequestNotice::~RequestNotice()
{
    // The windows go with the program; their requests for attention go with them.
    m_notices.withdrawNotification();
}

void RequestNotice::withdraw()
{
    m_notices.withdrawNotification();
    withdrawAttention();
}

bool RequestNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_petWindow && event->type() == QEvent::ActivationChange &&
        m_petWindow->isActiveWindow())
        withdrawAttention();
    return QObject::eventFilter(watched, event);
}

void RequestNotice::tell(const QString &need)
{
    // The notification standing tells of an earlier request: it goes also when this one is seen.
    if (isSeen()) {
        withdraw();
        return;
    }
    notify(need);
}

void RequestNotice::warn(bool inDanger)
{
    // Told the moment the mark is passed, in sight or not: the pet window does not show it.
    if (inDanger && !m_pet.need().isEmpty())
        notify(m_pet.need());
}

void RequestNotice::notify(const QString &need)
{
    const QPointer<QWidget> petWindow(m_petWindow);
    WindowRegistry &windows = m_windows;
    const QString name = m_pet.identity().name;
    // Near its death the pet's request says so, and stays until it is answered.
    const bool danger = m_pet.isInDanger();
    m_notices.notify(NeedTexts::translated(need), danger ? dangerWarning(name) : name,
                     danger ? Notices::Urgency::Critical : Notices::Urgency::Normal,
                     [petWindow, &windows] {
                         // Only when the pet window is the one window open; otherwise the side or
                         // game window in front brings it back as it closes.
                         if (petWindow && windows.loadedCount() == 1)
                             WindowLayer::bringForward(petWindow);
                     });
    // A hidden pet window cannot be marked in the taskbar: the window in its place is.
    for (QWidget *window : windowsInPetWindowsPlace(m_petWindow, m_windows)) {
        if (window->isActiveWindow() && !window->isMinimized())
            continue;
        if (!m_attention.contains(window))
            m_attention.append(window);
        // Asked again for each request: activation may have ended the last request's.
        m_notices.askAttention(window);
    }
}

bool RequestNotice::isSeen() const
{
    if (!m_petWindow->isVisible() || m_petWindow->isMinimized())
        return false;
    // A message box that waits over the pet window leaves the request in sight.
    const QWidget *active = QApplication::activeWindow();
    return active && (active == m_petWindow || active == QApplication::activeModalWidget());
}

void RequestNotice::withdrawAttention()
{
    for (const QPointer<QWidget> &window : std::exchange(m_attention, {})) {
        if (window)
            m_notices.withdrawAttention(window);
    }
}
