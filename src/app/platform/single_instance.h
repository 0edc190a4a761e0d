#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace corvalen {

namespace instance_channel {
class Server;
}

// One running copy of the program per user, desktop session and settings folder. A later start
// hands its file (or nothing, to bring the window to the front) to the running copy over a local
// socket (a named pipe on Windows) and ends; when no copy answers in time (none runs, it hangs,
// or its name is left over from a crash), the later start becomes the running copy.
//
// The message: "CRVL", a version byte, the path's length in UTF-8 (4 bytes, big-endian) and the
// absolute path in UTF-8 (empty: only come to the front). The running copy answers "CRVL" and a
// 1 once it took the path; anything else it drops unanswered.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnswerTimeoutMs = 2000;
    // Longer than any path: 32767 UTF-16 units on Windows are at most 98301 bytes in UTF-8.
    static constexpr qint64 kMaxPathBytes = 128 * 1024;
    static constexpr quint8 kVersion = 1;

    enum class Outcome {
        handedOver, // a running copy took the file: this start ends
        running,    // this is the running copy and takes later starts' files
        alone,      // no copy answered, and this one cannot take later starts (told on stderr)
    };

    // The socket name for this user and desktop session and for the settings and data folders
    // the program uses here.
    static QString serverName();
    // The same for other folders in this session.
    static QString serverNameFor(const QStringList& folders);

    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands `absolutePath` (empty: nothing to open) to the running copy, or becomes it; a path
    // longer than any path is never handed over and takes no name (alone). Blocks for
    // at most kAnswerTimeoutMs while a running copy is asked (plus as long again for a start that
    // is deciding at the same moment).
    Outcome start(const QString& absolutePath);

    QString name() const { return m_name; }

    // The files handed over while nothing was connected to openRequested (the program was still
    // starting), oldest first; they are forgotten here.
    QStringList takeWaiting();

    // The message that hands over `absolutePath`; nothing when it is longer than any path.
    static std::optional<QByteArray> request(const QString& absolutePath);

signals:
    // A later start handed over this file (empty: only come to the front).
    void openRequested(const QString& absolutePath);

private:
    bool handOver(const QByteArray& message);
    bool listen();
    // A later start's path, from a well-formed request.
    void take(const QString& path);

    QString m_name;
    std::unique_ptr<instance_channel::Server> m_server;
    QStringList m_waiting;
};

} // namespace corvalen
