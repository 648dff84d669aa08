// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderentries.h"

#include "startup/commandline.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// PROJECT_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time. The rows that use this line test only how the output starts, so more text may follow it.
const QByteArray versionLine = "moxikin2 " PROJECT_VERSION "\n";

// Splits at each single space, so an argument cannot hold a space and a doubled space would give
// an empty argument. The first word stands for the program path. Even an empty text gives a list
// of one empty word, so the row without a program path uses an empty list instead.
QByteArrayList words(const char *text)
{
    return QByteArray(text).split(' ');
}

} // namespace

// Tests the command line at two levels. answers() builds a CommandLine in this process and
// compares its request, status and texts; programAnswers() and qtOptionsReachQt() run the built
// program as a child and judge it by its output, its exit and the folders it leaves. The children
// get their folders from environment(), all below m_dir, which init() empties before each test
// function and each data row, so no run sees what an earlier one made.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Only builds the name and creates nothing, so it can also point at folders that a test
    // expects to be absent.
    QString path(const char *name) const { return m_dir.filePath(QLatin1StringView(name)); }

    // The real program as the desktop starts it, where no display is: nothing names one, and
    // every folder of the game is the test's own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: a caller who has set it to offscreen would let the game start
        // even if the -platform option never reached Qt, and qtOptionsReachQt() would prove
        // nothing.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1StringView(name));
        // init() does not create this folder, so its presence after a run shows that the program
        // made it.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("HOME"), path("home"));
        // Matters only in a build with the leak sanitizer. Without print_suppressions=0 it would
        // list the matched suppressions on the error channel, which programAnswers() expects to be
        // empty for help and version.
        environment.insert(
            QStringLiteral("LSAN_OPTIONS"),
            QStringLiteral("suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0"));
        return environment;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // This removes the temporary folder itself as well; the mkpath() calls below bring it back
        // along with its subfolders.
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(path("home")));
        QVERIFY(QDir().mkpath(path("runtime")));
        // The XDG rules want a runtime folder that only its owner may enter, while mkpath() leaves
        // the permissions to the caller's umask.
        QVERIFY(QFile::setPermissions(path("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The game starts on Qt's own options alone, each with its value; --help and --version
    // answer with status 0, and anything else is refused with status 2, named in the message.
    // The first of them on the line decides, as a value belongs to the option before it.
    void answers_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<CommandLine::Request>("request");
        // How this is compared depends on the request: a part of the text for help, its start for
        // the version, the whole text otherwise. The error column is always compared whole.
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("error");

        using R = CommandLine::Request;
        // The leading line break ends the complaint it is appended to. It names moxikin2, so the
        // row for a renamed copy spells out its own text.
        const QByteArray tryHelp = "\nTry 'moxikin2 --help' for more information.\n";
        QTest::newRow("nothing") << words("/usr/games/moxikin2") << R::StartGame << QByteArray()
                                 << QByteArray();
        QTest::newRow("no program path")
            << QByteArrayList() << R::StartGame << QByteArray() << QByteArray();
        QTest::newRow("platform") << words("moxikin2 -platform offscreen") << R::StartGame
                                  << QByteArray() << QByteArray();
        // The = here lies inside a separate value, so it does not join a value to an option.
        // --reverse takes no value.
        QTest::newRow("two dashes, as Qt reads them")
            << words("moxikin2 --platform offscreen:fontengine=freetype --style fusion --reverse")
            << R::StartGame << QByteArray() << QByteArray();
        QTest::newRow("values joined by =")
            << words("moxikin2 -style=fusion -stylesheet=/tmp/pet.qss -qmljsdebugger=port:1234")
            << R::StartGame << QByteArray() << QByteArray();
        // The space before the closing quote keeps pet and -platformtheme apart once the two
        // literals are joined.
        QTest::newRow("window options")
            << words("moxikin2 -qwindowgeometry 200x100+0+0 -qwindowtitle Pet -qwindowicon pet "
                     "-platformtheme gtk3 -platformpluginpath /tmp -plugin evdevmouse")
            << R::StartGame << QByteArray() << QByteArray();
        QTest::newRow("X11 options")
            << words("moxikin2 -display :1 -geometry 100x100 -title T -icon i -name pet -visual 33 "
                     "-nograb -dograb")
            << R::StartGame << QByteArray() << QByteArray();
        QTest::newRow("flags and a session")
            << words("moxikin2 -widgetcount -testability -qdevel -qdebug -session 10a_20b")
            << R::StartGame << QByteArray() << QByteArray();
        // --help is taken as the window title and -v as the style, which leaves no request for
        // help or version.
        QTest::newRow("a value that looks like an option")
            << words("moxikin2 -qwindowtitle --help -style -v") << R::StartGame << QByteArray()
            << QByteArray();

        QTest::newRow("help") << words("moxikin2 --help") << R::ShowHelp
                              << QByteArray("Usage: moxikin2 [OPTION]...\n") << QByteArray();
        QTest::newRow("-h") << words("moxikin2 -h") << R::ShowHelp
                            << QByteArray("Usage: moxikin2 [OPTION]...\n") << QByteArray();
        QTest::newRow("-help after a Qt option")
            << words("moxikin2 -platform offscreen -help") << R::ShowHelp
            << QByteArray("Usage: moxikin2 [OPTION]...\n") << QByteArray();
        QTest::newRow("help before a mistake")
            << words("moxikin2 --help --bogus") << R::ShowHelp
            << QByteArray("Usage: moxikin2 [OPTION]...\n") << QByteArray();
        // Only the file name follows the program's name; the settings folder stays moxikin2.
        QTest::newRow("help names the copy's own file")
            << words("/home/me/bin/moxikin2-copy --help") << R::ShowHelp
            << QByteArray("/moxikin2/moxikin2-copy.ini,\n") << QByteArray();
        QTest::newRow("version") << words("moxikin2 --version") << R::ShowVersion << versionLine
                                 << QByteArray();
        QTest::newRow("-v") << words("./moxikin2 -v") << R::ShowVersion << versionLine
                            << QByteArray();
        // -reverse takes no value, so it must not swallow the -version after it.
        QTest::newRow("-version") << words("moxikin2 -reverse -version") << R::ShowVersion
                                  << versionLine << QByteArray();

        QTest::newRow("unknown option") << words("moxikin2 --bogus") << R::Refuse << QByteArray()
                                        << "moxikin2: unknown option '--bogus'" + tryHelp;
        // offscreen is used up as the value of -platform, so the first word left to complain about
        // is -x.
        QTest::newRow("unknown after Qt options")
            << words("moxikin2 -platform offscreen -x") << R::Refuse << QByteArray()
            << "moxikin2: unknown option '-x'" + tryHelp;
        QTest::newRow("mistake before help")
            << words("moxikin2 --fullscreen --help") << R::Refuse << QByteArray()
            << "moxikin2: unknown option '--fullscreen'" + tryHelp;
        // -style and -stylesheet accept a joined value, -platform does not. The message then names
        // the whole word, value included.
        QTest::newRow("= where Qt takes none")
            << words("moxikin2 --platform=offscreen") << R::Refuse << QByteArray()
            << "moxikin2: unknown option '--platform=offscreen'" + tryHelp;
        // A dash alone counts as an option, not as an argument.
        QTest::newRow("a lone dash") << words("moxikin2 -") << R::Refuse << QByteArray()
                                     << "moxikin2: unknown option '-'" + tryHelp;
        // The line ends where the value should be, so the message names the option and not a
        // missing word.
        QTest::newRow("Qt option without its value")
            << words("moxikin2 -reverse -style") << R::Refuse << QByteArray()
            << "moxikin2: option '-style' needs a value" + tryHelp;
        QTest::newRow("an argument")
            << words("moxikin2 pet.ini") << R::Refuse << QByteArray()
            << "moxikin2: unexpected argument 'pet.ini'; the game takes options only" + tryHelp;
        // An empty word is refused like any other argument and not skipped; the quotes in the
        // message make it visible.
        QTest::newRow("an empty argument")
            << QByteArrayList{"moxikin2", ""} << R::Refuse << QByteArray()
            << "moxikin2: unexpected argument ''; the game takes options only" + tryHelp;
        QTest::newRow("the copy's own name")
            << words("/opt/moxikin2-copy --bogus") << R::Refuse << QByteArray()
            << QByteArray("moxikin2-copy: unknown option '--bogus'\n"
                          "Try 'moxikin2-copy --help' for more information.\n");
        // With no name to take from the path, the messages fall back to moxikin2.
        QTest::newRow("an empty program name")
            << QByteArrayList{"", "--bogus"} << R::Refuse << QByteArray()
            << "moxikin2: unknown option '--bogus'" + tryHelp;
        // The last two bytes, c2 9b, are one UTF-8 character, U+009B, and appear as the single
        // escape \x9b: the escape gives the character's code, not its bytes. The line break
        // becomes \x0a, so the complaint stays on one line.
        QTest::newRow("control characters shown escaped")
            << QByteArrayList{"moxikin2", "--\x1b]0;pwned\x07\n\x7f\xc2\x9b"} << R::Refuse
            << QByteArray()
            << "moxikin2: unknown option '--\\x1b]0;pwned\\x07\\x0a\\x7f\\x9b'" + tryHelp;
        // Of the 200002 characters the first 80 are kept, two dashes and 78 letters, and three
        // dots mark the cut.
        QTest::newRow("a long argument cut")
            << QByteArrayList{"moxikin2", "--" + QByteArray(200000, 'a')} << R::Refuse
            << QByteArray()
            << "moxikin2: unknown option '--" + QByteArray(78, 'a') + "...'" + tryHelp;
    }
    void answers()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(CommandLine::Request, request);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, error);

        const CommandLine commandLine(arguments);
        QCOMPARE(commandLine.request(), request);
        // Help and version count as success; a refusal alone gives 2.
        QCOMPARE(commandLine.exitStatus(), request == CommandLine::Request::Refuse ? 2 : 0);
        if (request == CommandLine::Request::ShowHelp)
            QVERIFY2(commandLine.output().contains(output), commandLine.output().constData());
        else if (request == CommandLine::Request::ShowVersion)
            QVERIFY2(commandLine.output().startsWith(output), commandLine.output().constData());
        else
            QCOMPARE(commandLine.output(), output);
        // Compared for every request, so help and version must leave the error text empty.
        QCOMPARE(commandLine.error(), error);
    }

    // The program itself answers where no display is, ends at once with the status, and
    // leaves every folder of the game as it was: nothing made, nothing read into a claim.
    void programAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Output and error are regular expressions here, not plain texts as in answers().
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("^Usage: moxikin2 .*\\n  -v, --version .*\\n$")
                              << QStringLiteral("^$");
        // The licence has to be mentioned somewhere after the version line.
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                                 << QStringLiteral("^moxikin2 " PROJECT_VERSION "\\n.*GPL")
                                 << QStringLiteral("^$");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("--fullscreen")}
            << 2 << QStringLiteral("^$")
            << QStringLiteral("^moxikin2: unknown option '--fullscreen'\\nTry 'moxikin2 "
                              "--help' for more information.\\n$");
        // With no $ at the end, the rest of the message is left open; answers() checks its full
        // wording.
        QTest::newRow("argument") << QStringList{QStringLiteral("pet.ini")} << 2
                                  << QStringLiteral("^$")
                                  << QStringLiteral("^moxikin2: unexpected argument 'pet.ini'");
    }
    void programAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);

        QProcess program;
        program.setProcessEnvironment(environment());
        program.start(QStringLiteral(MOXIKIN2), arguments);
        // Also false when the program could not be started, so a wrong path fails here.
        QVERIFY(program.waitForFinished(60000));
        const QString written = QString::fromUtf8(program.readAllStandardOutput());
        const QString complaint = QString::fromUtf8(program.readAllStandardError());
        // Comes before the exit code, which means nothing after a crash; the error output is shown
        // to explain one.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(complaint));
        QCOMPARE(program.exitCode(), status);
        // The dot has to match line breaks too, since one pattern spans several lines of output.
        const auto matches = [](const QString &pattern, const QString &text) {
            return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch();
        };
        QVERIFY2(matches(output, written), qPrintable(written));
        QVERIFY2(matches(error, complaint), qPrintable(complaint));
        // No config folder may have appeared beside the two that init() made.
        QCOMPARE(folderEntries(m_dir.path()),
                 (QStringList{QStringLiteral("home"), QStringLiteral("runtime")}));
        QCOMPARE(folderEntries(path("home")), QStringList());
        QCOMPARE(folderEntries(path("runtime")), QStringList());
    }

    // Qt's options still reach Qt: given -platform offscreen, the game starts where no display
    // is (without it Qt could open no window and would end the program), and ends cleanly.
    void qtOptionsReachQt()
    {
        QProcess game;
        game.setProcessEnvironment(environment());
        game.start(QStringLiteral(MOXIKIN2),
                   {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("-style"), QStringLiteral("fusion"),
                    QStringLiteral("-qwindowtitle"), QStringLiteral("Pet")});
        QVERIFY(game.waitForStarted());
        const QString record = path("config/moxikin2/moxikin2.ini");
        // The settings file is the sign that the game is up. Watching the process as well ends the
        // wait early if the game quits, instead of using up the full minute.
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(record) || game.state() == QProcess::NotRunning,
                                  "the game neither started nor ended", 60000);
        // The wait above ends either way; this tells a running game from one that has ended.
        QVERIFY2(game.state() == QProcess::Running, game.readAllStandardError().constData());
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(60000));
        // A process killed by an unhandled SIGTERM counts as crashed, so this holds only if the
        // game turns the signal into an ordinary end.
        QVERIFY2(game.exitStatus() == QProcess::NormalExit,
                 game.readAllStandardError().constData());
        QCOMPARE(game.exitCode(), 0);
    }
};

// Without a GUI application the test itself needs no display, while QProcess still gets the event
// loop it relies on.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
