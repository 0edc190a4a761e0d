#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvalen {

// The whole file when it holds at most `limit` bytes; nothing when it holds more, known
// from its size before it is opened, or from reading one byte past the limit when it
// grew meanwhile. So an outsized file costs neither time nor memory. FileSystemError
// with the system's text when it cannot be opened or read.
std::optional<QByteArray> readFileBounded(const QString& path, qint64 limit);

} // namespace corvalen
