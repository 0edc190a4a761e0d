#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace corvalen {

// What a file held when this program last read or wrote it: enough to tell, before a save
// and while idle, whether another program has changed it since.
struct FileStamp {
    // Larger files are not read to compare them: a recipe file is 8192 bytes.
    static constexpr qint64 kMaxCompared = 1024 * 1024;

    QString path;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash; // SHA-256 of the content

    // The stamp of `content`, just read from or written to `path`.
    static FileStamp of(const QString& path, const QByteArray& content);
    // The file as it is now, when it differs in content from this stamp; nothing when it is
    // the same, or gone (there is nothing on disk to lose then). Size and time alike are
    // taken as the same without reading; a file that cannot be read counts as changed.
    std::optional<FileStamp> changedOnDisk() const;
};

} // namespace corvalen
