#include "services/bounded_read.h"

#include "errors.h"

#include <QFile>
#include <QFileInfo>

namespace corvalen {

std::optional<QByteArray> readFileBounded(const QString& path, qint64 limit) {
    const qint64 size = QFileInfo(path).size();
    if (size > limit) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(file.errorString(), path);
    }
    // Sized by what the file holds, not by the limit; more only when it grew meanwhile.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size && bytes.size() <= limit) {
        bytes += file.read(limit + 1 - bytes.size());
    }
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemError(file.errorString(), path);
    }
    if (bytes.size() > limit) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace corvalen
