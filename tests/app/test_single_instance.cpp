// One running copy per user and session: a later start hands its file over a local socket, a
// copy that does not answer is taken over, and a bad message harms nothing.
#include "services/file_service.h"
#include "single_instance.h"
#include "support/app_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using corvalen::SingleInstance;

namespace {

constexpr int kWaitMs = 30000; // waits end as soon as the event comes; this only bounds a failure

// A later start: a guard in a thread of its own, since the running copy answers from this
// thread's event loop.
class LaterStart {
public:
    LaterStart(const QString& name, const QString& path) {
        m_thread.reset(QThread::create([this, name, path] {
            SingleInstance guard(name);
            m_outcome = int(guard.start(path));
        }));
        m_thread->start();
    }
    ~LaterStart() { m_thread->wait(); }
    // Runs the event loop until the start decided.
    std::optional<SingleInstance::Outcome> outcome() {
        if (!QTest::qWaitFor([this] { return m_thread->isFinished(); }, kWaitMs)) {
            return std::nullopt;
        }
        return SingleInstance::Outcome(m_outcome.load());
    }

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<int> m_outcome{-1};
};

QByteArray header(quint8 version, quint32 length) {
    QByteArray bytes("CRVL");
    bytes.append(char(version));
    char size[4];
    qToBigEndian(length, size);
    return bytes.append(size, 4);
}

// Sets environment variables for the life of the object.
class ScopedEnvironment {
public:
    void set(const char* name, const QString& value) {
        if (!m_saved.contains(name)) {
            m_saved.insert(name,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        }
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value()) {
                qputenv(it.key().constData(), *it.value());
            } else {
                qunsetenv(it.key().constData());
            }
        }
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    // The sockets go to a runtime folder of this test's own (Qt warns on every name without one).
    QTemporaryDir m_runtime;
    ScopedEnvironment m_environment;

private slots:
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        m_environment.set("XDG_RUNTIME_DIR", m_runtime.path());
    }

    void laterStartHandsOverItsFile_data() {
        QTest::addColumn<QString>("path");
        const QString folder = QDir::tempPath();
        QTest::newRow("a file") << QDir(folder).filePath(QStringLiteral("Recipes.FA1"));
        QTest::newRow("no file: only to the front") << QString();
        QTest::newRow("letters beyond ASCII")
            << QDir(folder).filePath(QStringLiteral("Küche 食谱/Recipes.FA1"));
        // The longest path the message holds.
        QString longest = QDir(folder).filePath(QString());
        longest += QString(int(SingleInstance::kMaxPathBytes) - int(longest.toUtf8().size()), QChar(u'a'));
        QTest::newRow("longest path") << longest;
    }
    void laterStartHandsOverItsFile() {
        QFETCH(QString, path);
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
        QSignalSpy opened(&running, &SingleInstance::openRequested);

        LaterStart later(running.name(), path);
        QCOMPARE(later.outcome(), SingleInstance::Outcome::handedOver);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), path);
    }

    // An argument longer than any path names no file: that start opens its own window (which says
    // so) and leaves the running copy its name.
    void pathLongerThanAnyIsNotHandedOver() {
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
        QSignalSpy opened(&running, &SingleInstance::openRequested);
        const QString tooLong = QLatin1Char('/') + QString(int(SingleInstance::kMaxPathBytes), QChar(u'a'));
        {
            LaterStart later(running.name(), tooLong);
            QCOMPARE(later.outcome(), SingleInstance::Outcome::alone);
        }
        const QString path = QDir(home.path()).filePath(QStringLiteral("Recipes.FA1"));
        LaterStart next(running.name(), path);
        QCOMPARE(next.outcome(), SingleInstance::Outcome::handedOver);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), path);
    }

    // A file handed over while the program is still starting waits for the window.
    void fileWaitsWhileTheProgramStarts() {
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
        const QString path = QDir(home.path()).filePath(QStringLiteral("Recipes.FA1"));
        LaterStart later(running.name(), path);
        QCOMPARE(later.outcome(), SingleInstance::Outcome::handedOver);
        QCOMPARE(running.takeWaiting(), QStringList{path});
        QCOMPARE(running.takeWaiting(), QStringList());
    }

    // A name that nobody answers on is taken over, within the two seconds a start waits.
    void silentNameIsTakenOver_data() {
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing listens") << QStringLiteral("nothing");
#ifndef Q_OS_WIN
        // A crash leaves the socket file with nobody behind it (Windows pipes go with the process).
        QTest::newRow("socket file left by a crash") << QStringLiteral("stale");
#endif
        QTest::newRow("a copy that never answers") << QStringLiteral("hung");
    }
    void silentNameIsTakenOver() {
        QFETCH(QString, left);
        QTemporaryDir home;
        const QString name = SingleInstance::serverNameFor({home.path()});
        QLocalServer hung;
        if (left == QLatin1String("hung")) {
            QVERIFY(hung.listen(name)); // accepts connections, never reads or answers
        }
#ifndef Q_OS_WIN
        if (left == QLatin1String("stale")) {
            QVERIFY(QDir::isAbsolutePath(name));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray file = QFile::encodeName(name);
            memcpy(address.sun_path, file.constData(), size_t(file.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd); // bound, never listened, and the file stays
            QVERIFY(QFile::exists(name));
        }
#endif
        QSignalSpy connected(&hung, &QLocalServer::newConnection);
        LaterStart taking(name, QStringLiteral("/ignored.FA1"));
        QCOMPARE(taking.outcome(), SingleInstance::Outcome::running);
        QCOMPARE(connected.isEmpty(), left != QLatin1String("hung")); // the hung copy was asked first
    }

    // Anything but a well-formed request is dropped unanswered, and the copy goes on answering.
    void badMessageIsDropped_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("senderCloses");
        const QByteArray path = QDir(QDir::tempPath()).filePath(QStringLiteral("Recipes.FA1")).toUtf8();
        QTest::newRow("other magic") << QByteArray("HTTP/1.1 GET /\r\n\r\n") << false;
        QTest::newRow("newer version") << header(2, quint32(path.size())) + path << false;
        QTest::newRow("length over the limit")
            << header(1, quint32(SingleInstance::kMaxPathBytes + 1)) + QByteArray(64 * 1024, 'a') << false;
        QTest::newRow("more than the length says")
            << header(1, 4) + QByteArray(int(SingleInstance::kMaxPathBytes) + 100, 'b') << false;
        QTest::newRow("not UTF-8") << header(1, 4) + QByteArray("/a\xff\xfe") << false;
        QTest::newRow("relative path") << header(1, 11) + QByteArray("Recipes.FA1") << false;
        QTest::newRow("NUL inside") << header(1, 4) + QByteArray("/a\0b", 4) << false;
        QTest::newRow("cut short, sender gone") << header(1, 100) + QByteArray("/abc") << true;
        QTest::newRow("nothing sent") << QByteArray() << true;
    }
    void badMessageIsDropped() {
        QFETCH(QByteArray, message);
        QFETCH(bool, senderCloses);
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
        QSignalSpy opened(&running, &SingleInstance::openRequested);

        QLocalSocket sender;
        sender.connectToServer(running.name());
        QVERIFY(sender.waitForConnected(kWaitMs));
        sender.write(message);
        if (senderCloses) {
            sender.disconnectFromServer();
        }
        QVERIFY(QTest::qWaitFor([&] { return sender.state() == QLocalSocket::UnconnectedState; }, kWaitMs));
        QCOMPARE(sender.bytesAvailable(), 0); // no answer
        QVERIFY(opened.isEmpty());

        const QString path = QDir(home.path()).filePath(QStringLiteral("Recipes.FA1"));
        LaterStart later(running.name(), path);
        QCOMPARE(later.outcome(), SingleInstance::Outcome::handedOver);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), path);
    }

    // Separate homes (and test homes) never share a running copy; one home always finds it.
    void namePerSettingsFolder() {
        QTemporaryDir first;
        QTemporaryDir second;
        ScopedEnvironment environment;
        const auto in = [](const QTemporaryDir& dir, const char* sub) {
            return QDir(dir.path()).filePath(QString::fromLatin1(sub));
        };
        environment.set("HOME", first.path());
        environment.set("XDG_CONFIG_HOME", in(first, "config"));
        environment.set("XDG_DATA_HOME", in(first, "data"));
        const QString inFirst = SingleInstance::serverName();
        QCOMPARE(SingleInstance::serverName(), inFirst);
        QVERIFY(SingleInstance::serverNameFor({first.path()}) !=
                SingleInstance::serverNameFor({second.path()}));
        environment.set("HOME", second.path());
        QVERIFY(SingleInstance::serverName() != inFirst);
        environment.set("HOME", first.path());
#ifndef Q_OS_WIN
        // The settings and the data folder count each, and so does the display.
        environment.set("XDG_CONFIG_HOME", in(second, "config"));
        QVERIFY(SingleInstance::serverName() != inFirst);
        environment.set("XDG_CONFIG_HOME", in(first, "config"));
        environment.set("XDG_DATA_HOME", in(second, "data"));
        QVERIFY(SingleInstance::serverName() != inFirst);
        environment.set("XDG_DATA_HOME", in(first, "data"));
        QCOMPARE(SingleInstance::serverName(), inFirst);
        environment.set("DISPLAY", QStringLiteral(":%1").arg(qgetenv("DISPLAY") == ":7" ? 8 : 7));
        QVERIFY(SingleInstance::serverName() != inFirst);
#endif
    }

    // The real program, twice: the second start ends with 0 and the first window opens its file.
    void realProgramOpensTheLaterStartsFile() {
        QTemporaryDir home;
        QDir folders(home.path());
        for (const char* sub : {"config", "data", "runtime", "cache", "stick"}) {
            QVERIFY(folders.mkpath(QString::fromLatin1(sub)));
        }
        const QString runtime = folders.filePath(QStringLiteral("runtime"));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString recipes = folders.filePath(QStringLiteral("stick/Recipes.FA1"));
        {
            QFile file(recipes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(corvalen::FileService::buildFileData(makeRecipes({QStringLiteral("Soup")})));
        }
        const QString configFile = folders.filePath(QStringLiteral("config/Corvalen/Recipe Manager.conf"));
        QSettings(configFile, QSettings::IniFormat).setValue(QStringLiteral("onboarding_completed"), true);

        // The program's environment, in this process too, for the name its guard takes.
        ScopedEnvironment environment;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const auto set = [&](const char* name, const QString& value) {
            environment.set(name, value);
            env.insert(QString::fromLatin1(name), value);
        };
        set("HOME", home.path());
        set("XDG_CONFIG_HOME", folders.filePath(QStringLiteral("config")));
        set("XDG_DATA_HOME", folders.filePath(QStringLiteral("data")));
        set("XDG_CACHE_HOME", folders.filePath(QStringLiteral("cache")));
        set("XDG_RUNTIME_DIR", runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString appName = QCoreApplication::applicationName();
        const QString organization = QCoreApplication::organizationName();
        QCoreApplication::setApplicationName(QStringLiteral("Corvalen Recipe Manager"));
        QCoreApplication::setOrganizationName(QStringLiteral("Corvalen"));
        const QString name = SingleInstance::serverName();
        QCoreApplication::setApplicationName(appName);
        QCoreApplication::setOrganizationName(organization);

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(CORVALEN_APP_PATH), {});
        const auto listening = [&] {
            QLocalSocket probe;
            probe.connectToServer(name);
            return probe.waitForConnected(100);
        };
        QVERIFY2(QTest::qWaitFor(listening, 120000), qPrintable(first.readAllStandardError()));

        // From the stick's folder, as a file manager starts it: the path is made absolute.
        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(folders.filePath(QStringLiteral("stick")));
        second.start(QStringLiteral(CORVALEN_APP_PATH), {QStringLiteral("Recipes.FA1")});
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

#ifndef Q_OS_WIN
        // The first window opened it: it heads the recent files. (On Windows the settings are in
        // the registry, not in this test's home.)
        const auto opened = [&] {
            return QSettings(configFile, QSettings::IniFormat)
                       .value(QStringLiteral("recent_files"))
                       .toStringList() == QStringList{QFileInfo(recipes).absoluteFilePath()};
        };
        QVERIFY(QTest::qWaitFor(opened, 60000));
        first.terminate();
#else
        first.kill(); // offscreen windows have no native window that a close message could reach
#endif
        QVERIFY(first.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
