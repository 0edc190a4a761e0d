#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#if CORVALEN_LOCAL_SOCKET
#include <QLocalServer>
#include <QLocalSocket>
#endif
#include <QLockFile>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace corvalen {

namespace {

constexpr char kMagic[] = "CRVL";
constexpr qint64 kMagicBytes = 4;
constexpr qint64 kHeaderBytes = kMagicBytes + 1 + 4; // magic, version, length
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

#if CORVALEN_LOCAL_SOCKET
// Drops a connection that sent something other than a request.
void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}
#endif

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

#if CORVALEN_LOCAL_SOCKET
SingleInstance::~SingleInstance() {
    if (m_server) {
        m_server->close();
    }
}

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
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return false; // nobody listens: none runs, or the name is left from a crash
    }
#ifdef Q_OS_WIN
    // The running copy may come to the front: the user just started this one.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    socket.write(message);
    const QByteArray accepted = QByteArray(kMagic, kMagicBytes) + kAccepted;
    while (socket.bytesToWrite() > 0 || socket.bytesAvailable() < accepted.size()) {
        const int left = int(deadline.remainingTime());
        if (left <= 0) {
            return false;
        }
        const bool progressed =
            socket.bytesToWrite() > 0 ? socket.waitForBytesWritten(left) : socket.waitForReadyRead(left);
        if (!progressed) {
            return false; // it hangs, or dropped the message
        }
    }
    return socket.read(accepted.size()) == accepted;
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    // Only this user may hand over files (file mode on Unix, the pipe's access list on Windows).
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    // A copy that did not answer in time has lost the name: left over from a crash, or hung.
    QLocalServer::removeServer(m_name);
    if (m_server->listen(m_name)) {
        return true;
    }
    qWarning("Later starts of the program open their own window: %s", qPrintable(m_server->errorString()));
    delete m_server;
    m_server = nullptr;
    return false;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // One message at most is kept, and a sender that stalls is dropped.
        socket->setReadBufferSize(kHeaderBytes + kMaxPathBytes + 1);
        QTimer::singleShot(2 * kAnswerTimeoutMs, socket, [socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) {
            readRequest(socket);
        }
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    const QByteArray head = socket->peek(kHeaderBytes);
    if (!QByteArray(kMagic, kMagicBytes).startsWith(head.left(kMagicBytes)) ||
        (head.size() > kMagicBytes && quint8(head.at(kMagicBytes)) != kVersion)) {
        drop(socket);
        return;
    }
    if (head.size() < kHeaderBytes) {
        return; // more to come
    }
    const quint32 length = qFromBigEndian<quint32>(head.constData() + kMagicBytes + 1);
    if (length > kMaxPathBytes || socket->bytesAvailable() > kHeaderBytes + qint64(length)) {
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + qint64(length)) {
        return;
    }
    socket->skip(kHeaderBytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8.decode(socket->read(length));
    if (utf8.hasError() || path.contains(QChar(u'\0')) || (!path.isEmpty() && !QDir::isAbsolutePath(path))) {
        drop(socket);
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&SingleInstance::openRequested))) {
        emit openRequested(path);
    } else {
        m_waiting << path;
    }
    socket->write(QByteArray(kMagic, kMagicBytes) + kAccepted);
    socket->disconnectFromServer(); // after the answer is written
}

#else
// A Qt without local sockets (a cross build without its network module): every start is alone.
SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::start(const QString&) {
    return Outcome::alone;
}

bool SingleInstance::handOver(const QByteArray&) {
    return false;
}

bool SingleInstance::listen() {
    return false;
}

void SingleInstance::acceptConnections() {}

void SingleInstance::readRequest(QLocalSocket*) {}
#endif

} // namespace corvalen
