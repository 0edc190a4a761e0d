// One running copy per user and session: a later start hands its file over a local socket (a
// named pipe on Windows), a copy that does not answer is taken over, and a bad message harms
// nothing.
#include "instance_channel.h"
#include "services/file_service.h"
#include "settings.h"
#include "single_instance.h"
#include "support/app_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <vector>
#else
#include <QLocalServer>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using corvalen::SingleInstance;
using corvalen::instance_channel::Connection;

namespace {

constexpr int kWaitMs = 30000; // waits end as soon as the event comes; this only bounds a failure

// Work in a thread of its own, since the running copy answers from this thread's event loop.
class Aside {
public:
    explicit Aside(std::function<void()> work) : m_thread(QThread::create(std::move(work))) {
        m_thread->start();
    }
    ~Aside() { m_thread->wait(); }
    // Runs the event loop until the work is done.
    bool done() {
        return QTest::qWaitFor([this] { return m_thread->isFinished(); }, kWaitMs);
    }

private:
    std::unique_ptr<QThread> m_thread;
};

// A later start: a guard of its own, aside.
class LaterStart {
public:
    LaterStart(const QString& name, const QString& path)
        : m_start([this, name, path] {
              SingleInstance guard(name);
              m_outcome = int(guard.start(path));
          }) {}
    std::optional<SingleInstance::Outcome> outcome() {
        if (!m_start.done()) {
            return std::nullopt;
        }
        return SingleInstance::Outcome(m_outcome.load());
    }

private:
    std::atomic<int> m_outcome{-1};
    Aside m_start; // after m_outcome, which it writes
};

// A copy that hangs: it takes a connection and never reads or answers.
#ifdef Q_OS_WIN
class HungCopy {
public:
    HungCopy() { m_overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~HungCopy() {
        if (m_pipe != INVALID_HANDLE_VALUE) {
            CancelIoEx(m_pipe, &m_overlapped);
            DWORD unused = 0;
            GetOverlappedResult(m_pipe, &m_overlapped, &unused, TRUE);
            CloseHandle(m_pipe);
        }
        CloseHandle(m_overlapped.hEvent);
    }
    // A pipe instance of its own under `name`, waiting for a start.
    bool listen(const QString& name) {
        const std::wstring path = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
        m_pipe = CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE,
                                  PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
        if (m_pipe == INVALID_HANDLE_VALUE || ConnectNamedPipe(m_pipe, &m_overlapped)) {
            return false;
        }
        m_connectedAtOnce = GetLastError() == ERROR_PIPE_CONNECTED;
        return m_connectedAtOnce || GetLastError() == ERROR_IO_PENDING;
    }
    bool asked() const {
        return m_connectedAtOnce || (m_pipe != INVALID_HANDLE_VALUE &&
                                     WaitForSingleObject(m_overlapped.hEvent, 0) == WAIT_OBJECT_0);
    }

private:
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
    OVERLAPPED m_overlapped{};
    bool m_connectedAtOnce = false;
};
#else
class HungCopy {
public:
    bool listen(const QString& name) { return m_server.listen(name); } // never accepts
    bool asked() const { return !m_connected.isEmpty(); }

private:
    QLocalServer m_server;
    QSignalSpy m_connected{&m_server, &QLocalServer::newConnection};
};
#endif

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

#ifdef Q_OS_WIN
// The program's own settings, set for a test; the user's come back after.
class ScopedProgramSettings {
public:
    // An invalid value removes the key.
    void set(const QString& key, const QVariant& value) {
        QSettings settings = program();
        if (!m_saved.contains(key)) {
            m_saved.insert(key, settings.value(key));
        }
        put(settings, key, value);
    }
    QVariant value(const QString& key) const { return program().value(key); }
    ~ScopedProgramSettings() {
        QSettings settings = program();
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            put(settings, it.key(), it.value());
        }
    }

private:
    static QSettings program() {
        return QSettings(QStringLiteral("Corvalen"), QStringLiteral("Recipe Manager"));
    }
    static void put(QSettings& settings, const QString& key, const QVariant& value) {
        if (value.isValid()) {
            settings.setValue(key, value);
        } else {
            settings.remove(key);
        }
        settings.sync();
    }
    QMap<QString, QVariant> m_saved;
};

QString sidText(PSID sid) {
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) {
        return QStringLiteral("(no SID)");
    }
    const QString result = QString::fromWCharArray(text);
    LocalFree(text);
    return result;
}

QString thisAccount() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool known = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    return known ? sidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) : QString();
}

// The accounts that the access list of the pipe `name` lets in, and how.
QStringList pipeAccess(const QString& name) {
    const std::wstring path = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
    const HANDLE pipe = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return {QStringLiteral("(cannot open the pipe)")};
    }
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetSecurityInfo(pipe, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                       &dacl, nullptr, &descriptor);
    CloseHandle(pipe);
    if (read != ERROR_SUCCESS || dacl == nullptr) {
        return {QStringLiteral("(no access list)")};
    }
    QStringList entries;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (GetAce(dacl, i, &ace) && static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
            entries << sidText(&allowed->SidStart) + QStringLiteral(" %1").arg(allowed->Mask, 0, 16);
        } else {
            entries << QStringLiteral("(another kind of entry)");
        }
    }
    LocalFree(descriptor);
    return entries;
}
#endif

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
        // Its listening end must not answer for it from another thread.
        QTest::newRow("a running copy whose thread is stuck") << QStringLiteral("stuck");
    }
    void silentNameIsTakenOver() {
        QFETCH(QString, left);
        QTemporaryDir home;
        const QString name = SingleInstance::serverNameFor({home.path()});
        HungCopy hung;
        if (left == QLatin1String("hung")) {
            QVERIFY(hung.listen(name));
        }
        QSemaphore listening;
        QSemaphore unstuck;
        std::optional<Aside> stuck;
        const auto unstick = qScopeGuard([&] { unstuck.release(); }); // before `stuck` waits for it
        if (left == QLatin1String("stuck")) {
            stuck.emplace([&] {
                SingleInstance copy(name);
                if (copy.start(QString()) == SingleInstance::Outcome::running) {
                    listening.release();
                }
                unstuck.acquire(); // no event loop runs in this thread meanwhile
            });
            QVERIFY(listening.tryAcquire(1, kWaitMs));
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
        LaterStart taking(name, QStringLiteral("/ignored.FA1"));
        QCOMPARE(taking.outcome(), SingleInstance::Outcome::running);
        QCOMPARE(hung.asked(), left == QLatin1String("hung")); // the hung copy was asked first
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
        QTest::newRow("cut short, sender stalls") << header(1, 100) + QByteArray("/abc") << false;
        QTest::newRow("nothing sent") << QByteArray() << true;
    }
    void badMessageIsDropped() {
        QFETCH(QByteArray, message);
        QFETCH(bool, senderCloses);
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
        QSignalSpy opened(&running, &SingleInstance::openRequested);

        bool connected = false;
        std::optional<QByteArray> answer; // until the copy closed the connection
        {
            Aside sending([&] {
                const QDeadlineTimer deadline(kWaitMs);
                Connection sender;
                connected = sender.connectTo(running.name(), deadline);
                sender.write(message, deadline); // may find the copy gone already
                if (senderCloses) {
                    return;
                }
                const QByteArray bytes = sender.read(1, deadline);
                if (sender.closedByPeer()) {
                    answer = bytes;
                }
            });
            QVERIFY(sending.done());
        }
        QVERIFY(connected);
        if (!senderCloses) {
            QCOMPARE(answer, QByteArray()); // dropped, unanswered
        }
        QVERIFY(opened.isEmpty());

        const QString path = QDir(home.path()).filePath(QStringLiteral("Recipes.FA1"));
        LaterStart later(running.name(), path);
        QCOMPARE(later.outcome(), SingleInstance::Outcome::handedOver);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), path);
    }

    // Only this user may hand over files: the socket file's mode on Unix, the pipe's access list
    // on Windows (read, write, and add an instance to take over).
    void onlyThisUserReachesTheRunningCopy() {
        QTemporaryDir home;
        SingleInstance running(SingleInstance::serverNameFor({home.path()}));
        QCOMPARE(running.start(QString()), SingleInstance::Outcome::running);
#ifdef Q_OS_WIN
        const QString readWrite = QString::number(FILE_GENERIC_READ | FILE_GENERIC_WRITE, 16);
        QCOMPARE(pipeAccess(running.name()), QStringList{thisAccount() + QLatin1Char(' ') + readWrite});
#else
        const QFileDevice::Permissions mode = QFile::permissions(running.name());
        QVERIFY(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                         QFileDevice::WriteOther),
                 QFileDevice::Permissions());
#endif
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
        const QString onboarded = corvalen::Settings::keyOf(corvalen::Settings::Name::introductionSeen);
        const QString recentKey = corvalen::Settings::keyOf(corvalen::Settings::Name::recentFiles);
#ifdef Q_OS_WIN
        // The program's settings are in the registry, not in this test's home.
        ScopedProgramSettings settings;
        settings.set(onboarded, true);
        settings.set(recentKey, QVariant());
        const auto recentFiles = [&] { return settings.value(recentKey).toStringList(); };
#else
        const QString configFile = folders.filePath(QStringLiteral("config/Corvalen/Recipe Manager.conf"));
        QSettings(configFile, QSettings::IniFormat).setValue(onboarded, true);
        const auto recentFiles = [&] {
            return QSettings(configFile, QSettings::IniFormat).value(recentKey).toStringList();
        };
#endif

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
        const auto listening = [&] { return Connection().connectTo(name, QDeadlineTimer(100)); };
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

        // The first window opened it: it is the one recent file.
        const auto opened = [&] {
            return recentFiles() == QStringList{QFileInfo(recipes).absoluteFilePath()};
        };
        QVERIFY2(QTest::qWaitFor(opened, 60000), qPrintable(recentFiles().join(QChar(u'\n'))));
#ifdef Q_OS_WIN
        first.kill(); // offscreen windows have no native window that a close message could reach
#else
        first.terminate();
#endif
        QVERIFY(first.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
