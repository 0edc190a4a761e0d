#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Root ignores permissions, so read-only needs a mount there. Windows has neither.
inline bool runsAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// Runs a system command (mount, umount); true when it exits with 0.
inline bool runCommand(const QStringList& command) {
    QProcess p;
    p.start(command.first(), command.mid(1));
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A folder holding one file that can then be made read-only: by permissions for
// ordinary users, by a read-only tmpfs mount for root (who ignores permissions).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& fileName, const QByteArray& content) {
        m_root = runsAsRoot();
        if (m_root) {
            m_mounted = runCommand({"mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", m_dir.path()});
        }
        m_filePath = m_dir.filePath(fileName);
        QFile f(m_filePath);
        m_ready = f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
        f.close();
        if (m_ready) {
            m_ready = m_root ? (m_mounted && runCommand({"mount", "-o", "remount,ro", m_dir.path()}))
                             : QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~ReadOnlyFolder() {
        if (m_mounted) {
            runCommand({"umount", m_dir.path()});
        } else {
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ready() const { return m_ready; }
    QString filePath() const { return m_filePath; }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
    QString m_filePath;
    bool m_root = false;
    bool m_mounted = false;
    bool m_ready = false;
};
