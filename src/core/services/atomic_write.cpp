#include "services/atomic_write.h"

#include "errors.h"
#include "services/write_faults.h"

#include <QSaveFile>
#include <cerrno>
#include <system_error>

namespace corvalen {

namespace {

// The device's own text, else the errno text: a device that reports no error says
// "Unknown error", which tells the user nothing.
QString failureReason(const QIODevice& device, int error) {
    const QString text = device.errorString();
    if (!text.isEmpty() && text != QLatin1StringView("Unknown error")) {
        return text;
    }
    return QString::fromStdString(std::generic_category().message(error != 0 ? error : EIO));
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const std::unique_ptr<FaultyWriteDevice> faulty = FaultyWriteDevice::forPath(file, path);
    QIODevice& out = faulty ? static_cast<QIODevice&>(*faulty) : file;
    // Unbuffered, so a full disk fails the write itself: a buffered write that only fails
    // while committing can leave an empty file reported as saved.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileSystemError(failureReason(out, errno), path);
    }
    // A disk that fills up mid-write takes part of the bytes and reports no error; the
    // next write then fails with the reason. A write that takes nothing twice running
    // is a failure too, so this loop always ends.
    qint64 written = 0;
    int idle = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = out.write(bytes.constData() + written, bytes.size() - written);
        const int error = errno;
        if (n < 0 || (n == 0 && ++idle == 2)) {
            const QString reason = failureReason(out, error);
            file.cancelWriting();
            throw FileSystemError(reason, path);
        }
        if (n > 0) {
            idle = 0;
            written += n;
        }
    }
    errno = 0;
    if (!(faulty ? faulty->commit() : file.commit())) {
        throw FileSystemError(failureReason(out, errno), path);
    }
}

} // namespace corvalen
