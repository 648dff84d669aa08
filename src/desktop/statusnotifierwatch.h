// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

class QDBusServiceWatcher;

// Follows the desktop's StatusNotifierWatcher on a bus: whether it runs, and whether a host
// (a panel that shows items) has registered with it. Asynchronous throughout: the answer is
// Unknown until the watcher has replied.
class StatusNotifierWatch : public QObject
{
    Q_OBJECT
public:
    enum class Host { Unknown, Present, Absent };

    explicit StatusNotifierWatch(QDBusConnection bus, QObject *parent = nullptr);

    // Starts following, once; nothing happens on a bus that is not connected.
    void start();
    Host host() const { return m_host; }
    // Asks the watcher to list the item served under `service`; done says whether it has.
    void registerItem(const QString &service, std::function<void(bool listed)> done);

signals:
    void hostChanged();
    // A watcher came, went or was replaced: what the last one listed is forgotten.
    void watcherChanged();

private slots:
    void onHostRegistered();
    void onHostUnregistered();

private:
    void ask();
    void setHost(Host host);

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_serviceWatcher = nullptr;
    Host m_host = Host::Unknown;
    // Answers to a question asked before the latest news are stale.
    int m_question = 0;
};
