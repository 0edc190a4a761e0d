#pragma once

#include <QString>
#include <stdexcept>

namespace corvalen {

// Base of every error the core raises; what() holds the user-facing message (UTF-8).
class CorvalenError : public std::runtime_error {
public:
    explicit CorvalenError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A value outside its allowed range (recipe setters).
class RangeError : public CorvalenError {
public:
    using CorvalenError::CorvalenError;
};

// A malformed argument (a record of the wrong length).
class ArgumentError : public CorvalenError {
public:
    using CorvalenError::CorvalenError;
};

// Data that does not have the expected shape (wrong file size, bad JSON).
class FormatError : public CorvalenError {
public:
    using CorvalenError::CorvalenError;
};

// A failed file-system operation; carries the path it concerned.
class FileSystemError : public CorvalenError {
public:
    FileSystemError(const QString& message, const QString& path) : CorvalenError(message), m_path(path) {}
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// The reason to show for the exception being handled (call it inside a catch block): ours
// carry a text for the user; anything else gets a plain reason, never a library's own text.
QString currentErrorText();

} // namespace corvalen
