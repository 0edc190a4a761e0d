// The channel over a named pipe (Windows). The running copy serves it with overlapped I/O on
// its main thread, so a copy whose main thread hangs answers nobody and is taken over.
#include "instance_channel.h"

#include <QTimer>
#include <QWinEventNotifier>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace corvalen::instance_channel {

namespace {

constexpr DWORD kChunkBytes = 64 * 1024;

std::wstring pipePath(const QString& name) {
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

DWORD millisecondsLeft(QDeadlineTimer deadline) {
    const qint64 left = deadline.remainingTime();
    return left < 0 ? INFINITE : DWORD(left);
}

// One overlapped operation at a time on a pipe, with the manual-reset event that tells its end.
class Operation {
public:
    Operation() { m_overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Operation() { CloseHandle(m_overlapped.hEvent); }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    HANDLE event() const { return m_overlapped.hEvent; }
    bool pending() const { return m_pending; }

    // For the call that starts the next operation.
    OVERLAPPED* next() {
        const HANDLE event = m_overlapped.hEvent;
        m_overlapped = {};
        m_overlapped.hEvent = event;
        return &m_overlapped;
    }
    // Whether the call (its result given) started it; false when it failed at once.
    bool started(BOOL result) {
        m_pending = result || GetLastError() == ERROR_IO_PENDING;
        return m_pending;
    }
    // The bytes it moved once it ended. Nothing when it failed (GetLastError tells why) or, with
    // `wait` false, has not ended yet (then it is still pending).
    std::optional<DWORD> result(HANDLE pipe, bool wait) {
        DWORD moved = 0;
        if (GetOverlappedResult(pipe, &m_overlapped, &moved, wait)) {
            m_pending = false;
            return moved;
        }
        m_pending = GetLastError() == ERROR_IO_INCOMPLETE;
        return std::nullopt;
    }
    // Ends it at once; its buffer may go only after this.
    void cancel(HANDLE pipe) {
        if (m_pending) {
            CancelIoEx(pipe, &m_overlapped);
            DWORD moved = 0;
            GetOverlappedResult(pipe, &m_overlapped, &moved, TRUE);
            m_pending = false;
        }
    }

private:
    OVERLAPPED m_overlapped{};
    bool m_pending = false;
};

// Lets the current user alone open the pipe and add instances to it (FILE_GENERIC_WRITE holds
// FILE_CREATE_PIPE_INSTANCE): what QLocalServer::UserAccessOption gives.
class UserOnlyAccess {
public:
    bool make(QString* error) {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            *error = qt_error_string();
            return false;
        }
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        m_user.resize(size);
        const bool known = size > 0 && GetTokenInformation(token, TokenUser, m_user.data(), size, &size);
        *error = qt_error_string();
        CloseHandle(token);
        if (!known) {
            return false;
        }
        const PSID sid = reinterpret_cast<TOKEN_USER*>(m_user.data())->User.Sid;
        m_acl.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid));
        const auto acl = reinterpret_cast<PACL>(m_acl.data());
        if (!InitializeAcl(acl, DWORD(m_acl.size()), ACL_REVISION) ||
            !AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ | FILE_GENERIC_WRITE, sid) ||
            !InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&m_descriptor, TRUE, acl, FALSE)) {
            *error = qt_error_string();
            return false;
        }
        m_attributes = {sizeof(SECURITY_ATTRIBUTES), &m_descriptor, FALSE};
        return true;
    }
    SECURITY_ATTRIBUTES* attributes() { return &m_attributes; }

private:
    std::vector<BYTE> m_user;
    std::vector<BYTE> m_acl;
    SECURITY_DESCRIPTOR m_descriptor{};
    SECURITY_ATTRIBUTES m_attributes{};
};

// One later start on its own pipe instance: its request is read and answered, and the pipe is
// closed once the sender closed its end (so it has read the answer), or stalled too long.
class PipeClient final : public QObject {
public:
    PipeClient(HANDLE pipe, std::function<void(const QString&)> take, QObject* parent)
        : QObject(parent), m_pipe(pipe), m_take(std::move(take)), m_readDone(m_read.event()),
          m_chunk(kChunkBytes, Qt::Uninitialized) {
        QObject::connect(&m_readDone, &QWinEventNotifier::activated, this, [this] { readDone(); });
        m_stall.setSingleShot(true);
        QObject::connect(&m_stall, &QTimer::timeout, this, [this] { drop(); });
        m_stall.start(2 * SingleInstance::kAnswerTimeoutMs);
        readMore();
    }
    ~PipeClient() override { closePipe(); }

private:
    void readMore() {
        // Past the request nothing is kept: the read only waits for the sender to close.
        const DWORD room =
            m_answered ? kChunkBytes : DWORD(qMin<qint64>(kChunkBytes, kMaxReadBytes - m_received.size()));
        if (!m_read.started(ReadFile(m_pipe, m_chunk.data(), room, nullptr, m_read.next()))) {
            drop(); // the sender went, or the pipe failed
        }
    }

    void readDone() {
        ResetEvent(m_read.event());
        if (m_pipe == INVALID_HANDLE_VALUE || !m_read.pending()) {
            return;
        }
        const std::optional<DWORD> moved = m_read.result(m_pipe, false);
        if (!moved) {
            if (!m_read.pending()) {
                drop(); // the sender closed its end: after the answer, or before its whole request
            }
            return;
        }
        if (m_answered) {
            readMore();
            return;
        }
        m_received.append(m_chunk.constData(), qsizetype(*moved));
        const Reading reading = readRequest(m_received);
        if (reading.kind == Reading::bad) {
            drop();
            return;
        }
        if (reading.kind == Reading::more) {
            readMore();
            return;
        }
        // Answered before the path is taken, which may take longer than the sender waits.
        m_answered = true;
        m_answer = acceptedAnswer();
        m_write.started(
            WriteFile(m_pipe, m_answer.constData(), DWORD(m_answer.size()), nullptr, m_write.next()));
        readMore();
        m_take(reading.path);
    }

    void drop() {
        if (m_pipe == INVALID_HANDLE_VALUE) {
            return;
        }
        m_stall.stop();
        m_readDone.setEnabled(false);
        closePipe();
        deleteLater();
    }

    void closePipe() {
        if (m_pipe == INVALID_HANDLE_VALUE) {
            return;
        }
        m_read.cancel(m_pipe);
        m_write.cancel(m_pipe);
        DisconnectNamedPipe(m_pipe);
        CloseHandle(m_pipe);
        m_pipe = INVALID_HANDLE_VALUE;
    }

    HANDLE m_pipe;
    std::function<void(const QString&)> m_take;
    Operation m_read;
    Operation m_write;
    QWinEventNotifier m_readDone; // after m_read: goes before its event
    QTimer m_stall;
    QByteArray m_chunk;
    QByteArray m_received;
    QByteArray m_answer;
    bool m_answered = false;
};

// Keeps one pipe instance waiting for the next later start; each start that connects gets that
// instance, and a new one waits.
class PipeServer final : public QObject, public Server {
public:
    PipeServer(const QString& name, std::function<void(const QString&)> take)
        : m_path(pipePath(name)), m_take(std::move(take)), m_connected(m_connect.event()) {
        QObject::connect(&m_connected, &QWinEventNotifier::activated, this, [this] { connected(); });
    }
    ~PipeServer() override {
        m_connected.setEnabled(false);
        closeWaiting();
    }

    bool listen(QString* error) { return m_access.make(error) && waitForNext(error); }

private:
    bool waitForNext(QString* error) {
        // Another instance beside those of a copy that did not answer (PIPE_UNLIMITED_INSTANCES).
        m_waiting =
            CreateNamedPipeW(m_path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                             PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                             PIPE_UNLIMITED_INSTANCES, kChunkBytes, kChunkBytes, 0, m_access.attributes());
        if (m_waiting == INVALID_HANDLE_VALUE) {
            *error = qt_error_string();
            return false;
        }
        if (m_connect.started(ConnectNamedPipe(m_waiting, m_connect.next()))) {
            return true;
        }
        if (GetLastError() == ERROR_PIPE_CONNECTED) {
            SetEvent(m_connect.event()); // a start was there first
            return true;
        }
        *error = qt_error_string();
        CloseHandle(std::exchange(m_waiting, INVALID_HANDLE_VALUE));
        return false;
    }

    void connected() {
        ResetEvent(m_connect.event());
        if (m_waiting == INVALID_HANDLE_VALUE) {
            return;
        }
        bool taken = true; // when nothing is pending, the start was there before the wait began
        if (m_connect.pending()) {
            taken = m_connect.result(m_waiting, false).has_value();
            if (m_connect.pending()) {
                return; // not yet
            }
        }
        const HANDLE pipe = std::exchange(m_waiting, INVALID_HANDLE_VALUE);
        if (taken) {
            new PipeClient(pipe, m_take, this);
        } else {
            CloseHandle(pipe);
        }
        QString error;
        if (!waitForNext(&error)) {
            qWarning("Later starts of the program open their own window: %s", qPrintable(error));
        }
    }

    void closeWaiting() {
        if (m_waiting != INVALID_HANDLE_VALUE) {
            m_connect.cancel(m_waiting);
            CloseHandle(std::exchange(m_waiting, INVALID_HANDLE_VALUE));
        }
    }

    std::wstring m_path;
    std::function<void(const QString&)> m_take;
    UserOnlyAccess m_access;
    HANDLE m_waiting = INVALID_HANDLE_VALUE;
    Operation m_connect;
    QWinEventNotifier m_connected; // after m_connect: goes before its event
};

} // namespace

struct Connection::Private {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    Operation io;
    bool closedByPeer = false;

    // Runs the read or write that `begun` started to its end, or cancels it at the deadline.
    std::optional<DWORD> run(BOOL begun, QDeadlineTimer deadline) {
        if (!io.started(begun)) {
            noteError();
            return std::nullopt;
        }
        if (WaitForSingleObject(io.event(), millisecondsLeft(deadline)) != WAIT_OBJECT_0) {
            io.cancel(pipe);
            return std::nullopt;
        }
        const std::optional<DWORD> moved = io.result(pipe, true);
        if (!moved) {
            noteError();
        }
        return moved;
    }

    void noteError() {
        const DWORD error = GetLastError();
        closedByPeer = closedByPeer || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED ||
                       error == ERROR_NO_DATA;
    }
};

Connection::Connection() : d(std::make_unique<Private>()) {}

Connection::~Connection() {
    close();
}

bool Connection::connectTo(const QString& name, QDeadlineTimer deadline) {
    const std::wstring path = pipePath(name);
    for (;;) {
        // At the identification level only: the running copy may not act as this user.
        d->pipe =
            CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (d->pipe != INVALID_HANDLE_VALUE) {
            return true;
        }
        // ERROR_FILE_NOT_FOUND: nobody listens. Busy: every instance is taken; wait for one.
        if (GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired()) {
            return false;
        }
        if (!WaitNamedPipeW(path.c_str(), qMax<DWORD>(1, millisecondsLeft(deadline)))) {
            return false;
        }
    }
}

bool Connection::write(const QByteArray& bytes, QDeadlineTimer deadline) {
    qsizetype written = 0;
    while (written < bytes.size() && d->pipe != INVALID_HANDLE_VALUE) {
        const std::optional<DWORD> moved =
            d->run(WriteFile(d->pipe, bytes.constData() + written, DWORD(bytes.size() - written), nullptr,
                             d->io.next()),
                   deadline);
        if (!moved) {
            return false;
        }
        written += qsizetype(*moved);
    }
    return written == bytes.size();
}

QByteArray Connection::read(qint64 size, QDeadlineTimer deadline) {
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size && d->pipe != INVALID_HANDLE_VALUE && !deadline.hasExpired()) {
        const std::optional<DWORD> moved =
            d->run(ReadFile(d->pipe, bytes.data() + got, DWORD(size - got), nullptr, d->io.next()), deadline);
        if (!moved) {
            break;
        }
        got += *moved;
    }
    bytes.truncate(got);
    return bytes;
}

bool Connection::closedByPeer() const {
    return d->closedByPeer;
}

void Connection::close() {
    if (d->pipe != INVALID_HANDLE_VALUE) {
        d->io.cancel(d->pipe);
        CloseHandle(std::exchange(d->pipe, INVALID_HANDLE_VALUE));
    }
}

std::unique_ptr<Server> listen(const QString& name, std::function<void(const QString&)> take,
                               QString* error) {
    auto server = std::make_unique<PipeServer>(name, std::move(take));
    if (!server->listen(error)) {
        return nullptr;
    }
    return server;
}

} // namespace corvalen::instance_channel
