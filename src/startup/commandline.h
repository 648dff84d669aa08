// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

// The program's own command line: --help and --version, answered before anything of the game
// (a window, the display, the record) is touched, and a clear refusal of a mistyped option.
// The options that Qt takes pass through untouched, with their values, for Qt to read.
class CommandLine
{
public:
    enum class Request { StartGame, ShowHelp, ShowVersion, Refuse };

    // arguments[0] is the program's path, as in main()'s argv.
    explicit CommandLine(const QByteArrayList &arguments);

    Request request() const { return m_request; }
    // What goes to standard output and to standard error, and the status the program ends
    // with; nothing and 0 when the game starts.
    const QByteArray &output() const { return m_output; }
    const QByteArray &error() const { return m_error; }
    int exitStatus() const;

    // Prints what the command line asks for and returns the status to end with, or nothing
    // when the game is to start.
    static std::optional<int> answer(int argc, const char *const argv[]);

private:
    void refuse(const QByteArray &problem);

    QByteArray m_name;
    Request m_request = Request::StartGame;
    QByteArray m_output;
    QByteArray m_error;
};
