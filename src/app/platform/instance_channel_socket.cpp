// The channel over a local socket (Unix), or none where Qt has no network module.
#include "instance_channel.h"

#if CORVALEN_LOCAL_SOCKET
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#endif

namespace corvalen::instance_channel {

#if CORVALEN_LOCAL_SOCKET

namespace {

// Drops a connection that sent something other than a request.
void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

class SocketServer final : public Server {
public:
    explicit SocketServer(std::function<void(const QString&)> take) : m_take(std::move(take)) {
        // Only this user may hand over files.
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { accept(); });
    }

    bool listen(const QString& name, QString* error) {
        // A copy that did not answer in time has lost the name: left over from a crash, or hung.
        QLocalServer::removeServer(name);
        if (m_server.listen(name)) {
            return true;
        }
        *error = m_server.errorString();
        return false;
    }

private:
    void accept() {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            // One message at most is kept, and a sender that stalls is dropped.
            socket->setReadBufferSize(kMaxReadBytes);
            QTimer::singleShot(2 * SingleInstance::kAnswerTimeoutMs, socket, [socket] { drop(socket); });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (socket->bytesAvailable() > 0) {
                read(socket);
            }
        }
    }

    void read(QLocalSocket* socket) {
        const Reading reading = readRequest(socket->peek(socket->bytesAvailable()));
        if (reading.kind == Reading::more) {
            return;
        }
        if (reading.kind == Reading::bad) {
            drop(socket);
            return;
        }
        m_take(reading.path);
        socket->write(acceptedAnswer());
        socket->disconnectFromServer(); // after the answer is written
    }

    std::function<void(const QString&)> m_take;
    QLocalServer m_server;
};

} // namespace

struct Connection::Private {
    QLocalSocket socket;
};

Connection::Connection() : d(std::make_unique<Private>()) {}
Connection::~Connection() = default;

bool Connection::connectTo(const QString& name, QDeadlineTimer deadline) {
    d->socket.connectToServer(name);
    return d->socket.waitForConnected(int(deadline.remainingTime()));
}

bool Connection::write(const QByteArray& bytes, QDeadlineTimer deadline) {
    if (d->socket.write(bytes) != bytes.size()) {
        return false;
    }
    while (d->socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !d->socket.waitForBytesWritten(int(deadline.remainingTime()))) {
            return false;
        }
    }
    return true;
}

QByteArray Connection::read(qint64 size, QDeadlineTimer deadline) {
    while (d->socket.bytesAvailable() < size && !deadline.hasExpired()) {
        if (!d->socket.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
    }
    return d->socket.read(size);
}

bool Connection::closedByPeer() const {
    return d->socket.state() == QLocalSocket::UnconnectedState; // close() was not called
}

void Connection::close() {
    d->socket.abort();
}

std::unique_ptr<Server> listen(const QString& name, std::function<void(const QString&)> take,
                               QString* error) {
    auto server = std::make_unique<SocketServer>(std::move(take));
    if (!server->listen(name, error)) {
        return nullptr;
    }
    return server;
}

#else
// A Qt without local sockets: nobody is found, and no start can listen.
struct Connection::Private {};

Connection::Connection() = default;
Connection::~Connection() = default;

bool Connection::connectTo(const QString&, QDeadlineTimer) {
    return false;
}

bool Connection::write(const QByteArray&, QDeadlineTimer) {
    return false;
}

QByteArray Connection::read(qint64, QDeadlineTimer) {
    return {};
}

bool Connection::closedByPeer() const {
    return false;
}

void Connection::close() {}

std::unique_ptr<Server> listen(const QString&, std::function<void(const QString&)>, QString* error) {
    *error = QStringLiteral("this build of Qt has no local sockets");
    return nullptr;
}
#endif

} // namespace corvalen::instance_channel
