#include "services/atomic_write.h"

#include "errors.h"

#include <QSaveFile>

namespace corvalen {

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a full disk fails the write itself: a buffered write that only fails
    // while committing can leave an empty file reported as saved.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileSystemError(file.errorString(), path);
    }
    if (file.write(bytes) != bytes.size()) {
        const QString message = file.errorString();
        file.cancelWriting();
        throw FileSystemError(message, path);
    }
    if (!file.commit()) {
        throw FileSystemError(file.errorString(), path);
    }
}

} // namespace corvalen
