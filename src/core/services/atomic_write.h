#pragma once

#include <QByteArray>
#include <QString>

namespace corvalen {

// Replaces the file at `path` with `bytes`, or leaves it exactly as it was: the bytes go
// to a temporary file beside it, which then takes its place. FileSystemError with the
// system's text when anything fails (no permission, disk full, missing folder), never
// "Unknown error"; the temporary file is gone and the target untouched.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace corvalen
