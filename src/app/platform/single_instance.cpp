#include "single_instance.h"

#include "instance_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtEndian>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace corvalen {

namespace {

constexpr char kMagic[] = "CRVL";
constexpr qint64 kMagicBytes = 4;
constexpr char kAccepted = 1;
// A socket path must fit sockaddr_un (108 bytes on Linux, 104 on macOS).
constexpr qsizetype kMaxSocketPathBytes = 100;

// Where the other start is: the user's private runtime folder on Linux, where no other user can
// take the name; the user's own pipe namespace on Windows.
QString socketFolder() {
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QStringList sessionParts() {
#ifdef Q_OS_WIN
    QStringList parts;
    wchar_t user[257] = {};
    DWORD length = 257;
    if (GetUserNameW(user, &length) && length > 0) {
        parts << QString::fromWCharArray(user, int(length) - 1);
    }
    DWORD session = 0;
    if (ProcessIdToSessionId(GetCurrentProcessId(), &session)) {
        parts << QString::number(session);
    }
    return parts;
#else
    return {socketFolder(), qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
#endif
}

} // namespace

QString SingleInstance::serverName() {
    // The backup folder's home, the settings and the data folder: separate test homes never meet.
    const QString home = qEnvironmentVariableIsSet("HOME") ? qEnvironmentVariable("HOME")
                                                           : qEnvironmentVariable("USERPROFILE");
    return serverNameFor({home, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                          QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)});
}

QString SingleInstance::serverNameFor(const QStringList& folders) {
    const QStringList parts =
        QStringList{QStringLiteral("corvalen-recipe-manager")} + sessionParts() + folders;
    const QByteArray hash =
        QCryptographicHash::hash(parts.join(QChar(u'\n')).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = QStringLiteral("corvalen-") + QString::fromLatin1(hash);
    const QString folder = socketFolder();
    if (!folder.isEmpty()) {
        const QString path = QDir(folder).filePath(name);
        if (QFile::encodeName(path).size() <= kMaxSocketPathBytes) {
            return path;
        }
    }
    return name; // in the temporary folder (Unix) or the pipe namespace (Windows)
}

std::optional<QByteArray> SingleInstance::request(const QString& absolutePath) {
    const QByteArray path = absolutePath.toUtf8();
    if (path.size() > kMaxPathBytes) {
        return std::nullopt;
    }
    QByteArray message(kMagic, kMagicBytes);
    message.append(char(kVersion));
    char length[4];
    qToBigEndian(quint32(path.size()), length);
    message.append(length, 4);
    message.append(path);
    return message;
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

QStringList SingleInstance::takeWaiting() {
    return std::exchange(m_waiting, {});
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::start(const QString& absolutePath) {
    const std::optional<QByteArray> message = request(absolutePath);
    if (!message) {
        // Names no file; this start opens its own window, which says so, and leaves the name alone.
        qWarning("The file name is too long to hand to a running copy of the program");
        return Outcome::alone;
    }
    // Two starts at once (two files opened together) must not both become the running copy:
    // one decides at a time. A lock left by a crash is stale once its process is gone.
    const QString lockPath =
        (QDir::isAbsolutePath(m_name) ? m_name : QDir::temp().filePath(m_name)) + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    // A start that hangs while it decides is waited for no longer than one that hangs later.
    lock.tryLock(kAnswerTimeoutMs + 1000);
    if (handOver(*message)) {
        return Outcome::handedOver;
    }
    return listen() ? Outcome::running : Outcome::alone;
}

bool SingleInstance::handOver(const QByteArray& message) {
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    instance_channel::Connection connection;
    if (!connection.connectTo(m_name, deadline)) {
        return false; // nobody listens: none runs, or the name is left from a crash
    }
#ifdef Q_OS_WIN
    // The running copy may come to the front: the user just started this one.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    const QByteArray accepted = instance_channel::acceptedAnswer();
    // A copy that hangs, or dropped the message, does not answer in time.
    return connection.write(message, deadline) && connection.read(accepted.size(), deadline) == accepted;
}

bool SingleInstance::listen() {
    QString error;
    const auto taken = [this](const QString& path) { take(path); };
    m_server = instance_channel::listen(m_name, taken, &error);
    if (!m_server) {
        qWarning("Later starts of the program open their own window: %s", qPrintable(error));
    }
    return m_server != nullptr;
}

void SingleInstance::take(const QString& path) {
    if (isSignalConnected(QMetaMethod::fromSignal(&SingleInstance::openRequested))) {
        emit openRequested(path);
    } else {
        m_waiting << path;
    }
}

namespace instance_channel {

Reading readRequest(QByteArrayView received) {
    const QByteArrayView magic(kMagic, kMagicBytes);
    if (!magic.startsWith(received.first(qMin(received.size(), kMagicBytes))) ||
        (received.size() > kMagicBytes && quint8(received.at(kMagicBytes)) != SingleInstance::kVersion)) {
        return {Reading::bad, {}};
    }
    if (received.size() < kHeaderBytes) {
        return {}; // more to come
    }
    const quint32 length = qFromBigEndian<quint32>(received.data() + kMagicBytes + 1);
    if (length > SingleInstance::kMaxPathBytes || received.size() > kHeaderBytes + qint64(length)) {
        return {Reading::bad, {}};
    }
    if (received.size() < kHeaderBytes + qint64(length)) {
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = utf8.decode(received.sliced(kHeaderBytes));
    if (utf8.hasError() || path.contains(QChar(u'\0')) || (!path.isEmpty() && !QDir::isAbsolutePath(path))) {
        return {Reading::bad, {}};
    }
    return {Reading::request, path};
}

QByteArray acceptedAnswer() {
    return QByteArray(kMagic, kMagicBytes) + kAccepted;
}

} // namespace instance_channel

} // namespace corvalen
