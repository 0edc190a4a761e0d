#pragma once

#include <QIODevice>
#include <QStringDecoder>
#include <functional>
#include <memory>

namespace corvalen::cli {

// Text written as UTF-8 bytes, handed on as whole characters. A Windows console shows
// bytes in its own code page, so accented names would print as "CrÃ¨me"; through this
// device they go to the console as UTF-16 instead. A character split across two writes
// is held until its last byte arrives.
class ConsoleTextDevice : public QIODevice {
public:
    using Sink = std::function<bool(const QString&)>;
    explicit ConsoleTextDevice(Sink sink);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    Sink m_sink;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// The console behind a standard stream (1 output, 2 error) when there is one; nothing when
// the stream goes to a file or a pipe, where bytes pass unchanged.
std::unique_ptr<QIODevice> consoleFor(int stream);

} // namespace corvalen::cli
