// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include "version.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Sorts the program's arguments into starting the game, showing help or the version, or refusing,
// without needing a Qt application object. answer() copies argv into a list and builds a
// CommandLine from it. The constructor walks that list once and stops at the first argument that
// settles the matter, leaving a request and its text for answer() to print and turn into an exit
// status. Options in the Qt table are only recognised and stepped over with their values; argv
// itself is never changed, so Qt can still read them from it.
enum class Takes { Nothing, Value, ValueOrJoined };

// name is spelled without dashes. takes tells the parser whether the next argument belongs to the
// option; ValueOrJoined also admits the value after an equals sign, as in -style=fusion.
struct QtOption {
    const char *name;
    Takes takes;
};

// What QApplication takes out of argv (Qt 6), each also spelled with two dashes. The
// X11 platform's own come last; the others leave those in argv unread, as the game does.
constexpr QtOption qtOptions[] = {
    {"platform", Takes::Value},
    {"platformpluginpath", Takes::Value},
    {"platformtheme", Takes::Value},
    {"plugin", Takes::Value},
    {"qwindowgeometry", Takes::Value},
    {"qwindowicon", Takes::Value},
    {"qwindowtitle", Takes::Value},
    {"session", Takes::Value},
    {"style", Takes::ValueOrJoined},
    {"stylesheet", Takes::ValueOrJoined},
    {"qmljsdebugger", Takes::ValueOrJoined},
    {"reverse", Takes::Nothing},
    {"testability", Takes::Nothing},
    {"widgetcount", Takes::Nothing},
    {"qdevel", Takes::Nothing},
    {"qdebug", Takes::Nothing},
    {"display", Takes::Value},
    {"geometry", Takes::Value},
    {"title", Takes::Value},
    {"icon", Takes::Value},
    {"name", Takes::Value},
    {"visual", Takes::Value},
    {"nograb", Takes::Nothing},
    {"dograb", Takes::Nothing},
};

// An argument as it may be shown on a terminal: control characters escaped, a long one cut.
QByteArray shown(const QByteArray &argument)
{
    constexpr qsizetype limit = 80;
    const QString text = QString::fromLocal8Bit(argument);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == limit && !text.at(i).isLowSurrogate()) {
            result += QStringLiteral("...");
            break;
        }
        const char16_t c = text.at(i).unicode();
        // The ranges are the C0 controls, DEL and the C1 controls. An escape character, 0x1b,
        // comes out as the four characters \x1b, so an argument cannot move the cursor or change
        // colours when it is echoed in a message.
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            result += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else
            result += text.at(i);
    }
    return result.toLocal8Bit();
}

// Gives the file name part of the first argument, made printable by shown(), because it is
// repeated in the help, version and error texts. An empty list or a path that ends in a slash
// gives the fixed name.
QByteArray programName(const QByteArrayList &arguments)
{
    if (arguments.isEmpty())
        return "moxikin2";
    const QByteArray &path = arguments.first();
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return name.isEmpty() ? QByteArray("moxikin2") : shown(name);
}

QByteArray helpText(const QByteArray &name)
{
    return "Usage: " + name +
           " [OPTION]...\n"
           "Moxikin 2, a desktop pet: adopt a small animal and look after it.\n"
           "\n"
           "  -h, --help       show this help and end\n"
           "  -v, --version    show the version and end\n"
           "\n"
           "The options of every Qt program work as well, among them -platform NAME,\n"
           "-style NAME, -display DISPLAY and -qwindowgeometry WIDTHxHEIGHT+X+Y.\n"
           "\n"
           "The pet is kept in ${XDG_CONFIG_HOME:-~/.config}/moxikin2/" +
           name +
           ".ini,\n"
           "named after the program's file. The manual page moxikin2(6) describes the\n"
           "files, the signals and the exit statuses.\n";
}

QByteArray versionText(const QByteArray &name)
{
    return name + ' ' + QByteArray::number(Version::major) + '.' +
           QByteArray::number(Version::minor) + '.' + QByteArray::number(Version::revision) +
           "\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace

// The first deciding argument wins: "--help --bogus" shows the help, while "--bogus --help" is
// refused. When the loop runs to its end, the request keeps its initial value, StartGame, and both
// texts stay empty.
CommandLine::CommandLine(const QByteArrayList &arguments)
    : m_name(programName(arguments))
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        if (argument == "-h" || argument == "--help" || argument == "-help") {
            m_request = Request::ShowHelp;
            m_output = helpText(m_name);
            return;
        }
        if (argument == "-v" || argument == "--version" || argument == "-version") {
            m_request = Request::ShowVersion;
            m_output = versionText(m_name);
            return;
        }
        // An empty argument has no dash either and is refused here. A lone "-" or "--" passes on
        // with an empty bare name and is refused as an unknown option.
        if (!argument.startsWith('-')) {
            refuse("unexpected argument '" + shown(argument) + "'; the game takes options only");
            return;
        }
        // Qt reads "--style" as "-style".
        const QByteArray bare = argument.mid(argument.startsWith("--") ? 2 : 1);
        const auto option = std::find_if(
            std::begin(qtOptions), std::end(qtOptions), [&bare](const QtOption &candidate) {
                // The equals sign is part of the prefix, so "stylesheet=x" does not match "style".
                // An option that takes only a separate value has no joined form here:
                // "-platform=xcb" is refused as unknown.
                return bare == candidate.name ||
                       (candidate.takes == Takes::ValueOrJoined &&
                        bare.startsWith(QByteArray(candidate.name) + '='));
            });
        if (option == std::end(qtOptions)) {
            refuse("unknown option '" + shown(argument) + "'");
            return;
        }
        // Only the exact name consumes another argument. "-style fusion" moves i on to "fusion",
        // while in "-style=fusion" bare is longer than the name and i stays. After "-title --help"
        // the help is not shown, because "--help" is the title.
        if (option->takes != Takes::Nothing && bare == option->name) {
            // Qt takes the next argument whatever it looks like, so the game skips it too.
            if (++i == arguments.size()) {
                refuse("option '" + shown(argument) + "' needs a value");
                return;
            }
        }
    }
}

int CommandLine::exitStatus() const
{
    // Status 2 marks a refused command line, apart from the 1 that answer() returns when standard
    // output fails.
    return m_request == Request::Refuse ? 2 : 0;
}

void CommandLine::refuse(const QByteArray &problem)
{
    // m_output stays empty, so a refusal writes nothing to standard output.
    m_request = Request::Refuse;
    m_error = m_name + ": " + problem + "\nTry '" + m_name + " --help' for more information.\n";
}

std::optional<int> CommandLine::answer(int argc, const char *const argv[])
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const CommandLine commandLine(arguments);
    if (commandLine.request() == Request::StartGame)
        return std::nullopt;
    // At most one of the two texts is filled: help and version use the output, a refusal the
    // error. Standard output may be buffered, so a failed write can show only at the flush below.
    std::fwrite(commandLine.output().constData(), 1, commandLine.output().size(), stdout);
    std::fwrite(commandLine.error().constData(), 1, commandLine.error().size(), stderr);
    // Output that could not be written (a closed pipe, a full disk) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return 1;
    return commandLine.exitStatus();
}
