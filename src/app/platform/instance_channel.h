#pragma once

#include "single_instance.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>
#include <functional>
#include <memory>

// How a later start reaches the running copy: a local socket (QtNetwork) on Unix, a named pipe
// in the user's session on Windows. The message itself is the same on both.
namespace corvalen::instance_channel {

// Magic, version and length.
constexpr qint64 kHeaderBytes = 4 + 1 + 4;
// The most read from one sender: one byte past the longest message tells that it sent too much.
constexpr qint64 kMaxReadBytes = kHeaderBytes + SingleInstance::kMaxPathBytes + 1;

// What a sender sent so far: not all of it yet, a whole request, or anything else.
struct Reading {
    enum Kind { more, request, bad };
    Kind kind = more;
    QString path; // of a request
};
Reading readRequest(QByteArrayView received);

// The running copy's answer once it took a path.
QByteArray acceptedAnswer();

// The asking end. Each call blocks until its deadline at most.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // False when nobody listens as `name`, or no listener is free before the deadline.
    bool connectTo(const QString& name, QDeadlineTimer deadline);
    // False unless all of `bytes` went out.
    bool write(const QByteArray& bytes, QDeadlineTimer deadline);
    // Up to `size` bytes: fewer when the other end closes first or the deadline passes.
    QByteArray read(qint64 size, QDeadlineTimer deadline);
    // Whether the other end closed the connection (found by a read or write).
    bool closedByPeer() const;
    void close();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The listening end: while it lives, each well-formed request is answered and its path goes to
// the function given to listen().
class Server {
public:
    virtual ~Server() = default;
};

// Listens as `name`, ahead of a copy that holds the name and did not answer. Nothing, and the
// reason in `error`, when it cannot.
std::unique_ptr<Server> listen(const QString& name, std::function<void(const QString&)> take, QString* error);

} // namespace corvalen::instance_channel
