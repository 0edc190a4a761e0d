#pragma once

#include "support/readonly_folder.h"

// A tiny tmpfs holding one file and a filler that leaves too little room for another
// copy of it. Needs root to mount; ready() is false otherwise.
class FullFolder {
public:
    FullFolder(const QString& fileName, const QByteArray& content) {
        if (!runsAsRoot() || !runCommand({"mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", m_dir.path()})) {
            return;
        }
        m_mounted = true;
        m_filePath = m_dir.filePath(fileName);
        QFile f(m_filePath);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) {
            return;
        }
        f.close();
        // Fill what is left, one block at a time, until the file system refuses.
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        // Ready only when another copy of the file would not fit.
        QFile probe(m_dir.filePath(QStringLiteral("probe")));
        m_ready = probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                  probe.write(content) != content.size();
        probe.close();
        probe.remove();
    }
    ~FullFolder() {
        if (m_mounted) {
            runCommand({"umount", m_dir.path()});
        }
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool ready() const { return m_ready; }
    QString filePath() const { return m_filePath; }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
    QString m_filePath;
    bool m_mounted = false;
    bool m_ready = false;
};
