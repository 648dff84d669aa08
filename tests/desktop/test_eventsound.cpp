// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/eventsound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A PulseAudio server of the test's own with a sink that plays into nothing, where
// pulseaudio is installed; sounds reach it as they would reach the desktop's server.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty() || !m_dir.isValid())
            return;
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(
            pulseaudio,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--log-level=error"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        if (!m_server.waitForStarted())
            return;
        // The socket appears once the server listens; a real wait for a real server.
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QTest::qWait(50);
        if (QFile::exists(socket)) {
            qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
            m_running = true;
        }
    }
    ~PrivateSoundServer()
    {
        qunsetenv("PULSE_SERVER");
        m_server.terminate();
        m_server.waitForFinished();
    }
    bool isRunning() const { return m_running; }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_running = false;
};

// A sound theme folder holding only the sounds named.
void useThemeWith(const QTemporaryDir &data, const QStringList &sounds)
{
    const QString stereo = data.filePath(QStringLiteral("sounds/freedesktop/stereo"));
    QDir().mkpath(stereo);
    QFile::copy(QStringLiteral("/usr/share/sounds/freedesktop/index.theme"),
                data.filePath(QStringLiteral("sounds/freedesktop/index.theme")));
    for (const QString &sound : sounds)
        QFile::copy(QStringLiteral("/usr/share/sounds/freedesktop/stereo/") + sound +
                        QStringLiteral(".oga"),
                    stereo + QLatin1Char('/') + sound + QStringLiteral(".oga"));
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // libcanberra remembers where it found each sound in a cache file under XDG_CACHE_HOME,
    // which would point a later row at an earlier row's folder.
    qputenv("XDG_CACHE_HOME", data.path().toUtf8());
}

} // namespace

class TestEventSound : public QObject
{
    Q_OBJECT

private slots:
    // The request's sound is played by the sound server to its end: the theme's sound for a
    // new message, its bell where the theme has none, and where it has neither, a failure the
    // alerts answer with the toolkit's beep.
    void playsThroughTheSoundServer_data()
    {
        QTest::addColumn<QStringList>("theme");
        QTest::addColumn<EventSound::Outcome>("outcome");
        QTest::newRow("message sound")
            << QStringList{"message-new-instant", "bell"} << EventSound::Outcome::Played;
        QTest::newRow("bell only") << QStringList{"bell"} << EventSound::Outcome::Played;
        QTest::newRow("neither") << QStringList{} << EventSound::Outcome::Failed;
    }
    void playsThroughTheSoundServer()
    {
        QFETCH(QStringList, theme);
        QFETCH(EventSound::Outcome, outcome);
        if (!QFile::exists(QStringLiteral("/usr/share/sounds/freedesktop/index.theme")))
            QSKIP("the freedesktop sound theme (sound-theme-freedesktop) is not installed");
        QTemporaryDir data;
        useThemeWith(data, theme);
        PrivateSoundServer server;

        EventSound sound;
        QSignalSpy finished(&sound, &EventSound::finished);
        const EventSound::Outcome started = sound.play();
        if (!server.isRunning() && started == EventSound::Outcome::Failed)
            QSKIP(qPrintable(QStringLiteral("no sound server answers here (%1); with pulseaudio "
                                            "and libcanberra-pulse installed the test runs its own")
                                 .arg(sound.errorString())));
        if (outcome == EventSound::Outcome::Failed) {
            QCOMPARE(started, EventSound::Outcome::Failed);
            QVERIFY(!sound.errorString().isEmpty());
            return;
        }
        QVERIFY2(started == EventSound::Outcome::Started, qPrintable(sound.errorString()));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().value<EventSound::Outcome>(), outcome);
    }
};

QTEST_GUILESS_MAIN(TestEventSound)
#include "test_eventsound.moc"
