// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

// A helper program of a test, spoken with line by line; one still running when the test is
// done is killed.
class HelperProcess
{
public:
    HelperProcess() = default;
    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;
    ~HelperProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    QProcess &process() { return m_process; }

    // The next line it writes, or what it wrote on its error channel when no line comes.
    QByteArray says()
    {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(10000))
            return "(nothing) " + m_process.readAllStandardError();
        return m_process.readLine().trimmed();
    }
    QByteArray ask(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return says();
    }
    bool ends() { return m_process.waitForFinished(10000); }

private:
    QProcess m_process;
};
