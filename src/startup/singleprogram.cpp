// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/singleprogram.h"

#include "desktop/windowlayer.h"
#include "record/recordclaim.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's only work: one byte per signal into a socket the event loop watches. Both
// ends stay open for the life of the process, so a late signal never writes elsewhere.
int signalSocket[2] = {-1, -1};

extern "C" void onSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[1], &byte, 1);
    errno = saved;
}

void installHandlers()
{
    if (signalSocket[0] >= 0)
        return;
    // Never the default action for a request to come forward, even without a handler.
    ::signal(SIGUSR1, SIG_IGN);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0) {
        signalSocket[0] = signalSocket[1] = -1;
        return;
    }
    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) {
        // Started with SIGINT or SIGHUP ignored (nohup, a background job), it stays so.
        struct sigaction current {
        };
        if ((number == SIGINT || number == SIGHUP) && ::sigaction(number, nullptr, &current) == 0 &&
            current.sa_handler == SIG_IGN)
            continue;
        ::sigaction(number, &action, nullptr);
    }
}

} // namespace

SingleProgram::SingleProgram(const QString &settingsPath, QObject *parent)
    : QObject(parent)
    , m_settingsPath(settingsPath)
{
    installHandlers();
    if (signalSocket[0] >= 0) {
        m_notifier = new QSocketNotifier(signalSocket[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SingleProgram::readSignals);
    }
    m_claim = std::make_unique<RecordClaim>(settingsPath);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window)
            m_lastActive = window;
    });
}

SingleProgram::~SingleProgram() = default;

bool SingleProgram::serves() const
{
    // A claim held by a program that may be another version of the game runs no second
    // program on the pet: the start ends and says why.
    return m_claim->state() == RecordClaim::State::Held ||
           m_claim->state() == RecordClaim::State::Unavailable;
}

bool SingleProgram::handOver() const
{
    return !serves() && m_claim->signalHolder(SIGUSR1);
}

QString SingleProgram::refusal() const
{
    const QString settings = QDir::toNativeSeparators(m_settingsPath);
    if (m_claim->state() == RecordClaim::State::HeldByOther)
        //: Why the game does not start; %1 is a process number, %2 the lock file's path, %3 the
        //: settings file's path.
        return tr("Another program (process %1) holds %2, so Moxikin 2 cannot tell "
                  "whether it already runs for %3. That program was left alone; "
                  "start Moxikin 2 again once it has ended.")
            .arg(QString::number(m_claim->holder()), QDir::toNativeSeparators(m_claim->path()),
                 settings);
    if (m_claim->holder() > 0)
        //: Why the game does not start; %1 is the settings file's path, %2 a process number.
        return tr("Moxikin 2 already runs for %1 (process %2) but could not be asked "
                  "to come forward.")
            .arg(settings, QString::number(m_claim->holder()));
    //: Why the game does not start; %1 is the settings file's path.
    return tr("Moxikin 2 already runs for %1 in another session.").arg(settings);
}

void SingleProgram::readSignals()
{
    bool end = false;
    bool forward = false;
    char numbers[64];
    ssize_t count = 0;
    while ((count = ::read(signalSocket[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            (numbers[i] == SIGUSR1 ? forward : end) = true;
    }
    if (forward)
        emit forwardRequested();
    if (end)
        emit endRequested();
}

void SingleProgram::bringFrontWindowForward()
{
    QWidget *front = QApplication::activeModalWidget();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!front && m_lastActive && window->windowHandle() == m_lastActive && window->isVisible())
            front = window;
    }
    for (QWidget *window : windows) {
        const Qt::WindowType type = window->windowType();
        if (!front && window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            front = window;
    }
    if (!front)
        return;
    // Also from another workspace: the window manager takes it as a pager's request.
    WindowLayer::bringForward(front);
    // Where the desktop keeps a program in the background from taking the focus, it marks
    // the window as asking for attention instead.
    QApplication::alert(front);
}
