#include "services/file_stamp.h"

#include "errors.h"
#include "services/bounded_read.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace corvalen {

FileStamp FileStamp::of(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    return FileStamp{path, content.size(), info.lastModified(),
                     QCryptographicHash::hash(content, QCryptographicHash::Sha256)};
}

std::optional<FileStamp> FileStamp::changedOnDisk() const {
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    if (info.size() == size && info.lastModified() == modified) {
        return std::nullopt;
    }
    FileStamp now{path, info.size(), info.lastModified(), {}};
    try {
        if (const std::optional<QByteArray> bytes = readFileBounded(path, kMaxCompared)) {
            now = of(path, *bytes);
        }
    } catch (const FileSystemError&) {
        // Unreadable: its content is unknown, so it is taken as changed.
    }
    // Only touched (the same bytes under a new time): nothing to ask about.
    if (now.size == size && now.hash == hash) {
        return std::nullopt;
    }
    return now;
}

} // namespace corvalen
