/*
 * Sends UTF-8 output to a Windows console as decoded text. consoleFor() returns a device when the
 * stream is a console and null otherwise; the device's writeData() decodes the bytes and passes
 * the text to a sink built on WriteConsoleW.
 */
#include "console_device.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace corvalen::cli {

ConsoleTextDevice::ConsoleTextDevice(Sink sink) : m_sink(std::move(sink)) {
    // Unbuffered, so that each write reaches writeData() at once.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ConsoleTextDevice::writeData(const char* data, qint64 size) {
    const QString text = m_decoder.decode(QByteArrayView(data, size));
    // Empty text can mean that a character is still incomplete. The decoder keeps its bytes, so
    // they count as written.
    if (!text.isEmpty() && !m_sink(text)) {
        return -1;
    }
    return size;
}

std::unique_ptr<QIODevice> consoleFor(int stream) {
#ifdef Q_OS_WIN
    HANDLE handle = GetStdHandle(stream == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which is how a redirected stream is recognised;
    // the mode itself is not used.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) {
        return nullptr;
    }
    return std::make_unique<ConsoleTextDevice>([handle](const QString& text) {
        const auto* chars = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            // One call may take fewer units than asked, hence the loop. Zero written counts as
            // failure, or the loop would not end.
            if (!WriteConsoleW(handle, chars, DWORD(left), &written, nullptr) || written == 0) {
                return false;
            }
            chars += written;
            left -= written;
        }
        return true;
    });
#else
    Q_UNUSED(stream);
    return nullptr;
#endif
}

} // namespace corvalen::cli
