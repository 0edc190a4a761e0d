#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#endif

namespace corvalen {

namespace {

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Nanoseconds since the kernel started this process, or -1 where unknown. The kernel keeps the
// start in whole clock ticks (10 ms here); taking the middle of the tick removes the bias.
qint64 nsSinceProcessStart() {
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; fields after its closing parenthesis are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeField = 22 - 3; // field 22, counted from field 3
    if (fields.size() <= kStartTimeField) {
        return -1;
    }
    const qint64 startTicks = fields[kStartTimeField].toLongLong();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    const qint64 tickNs = 1'000'000'000 / sysconf(_SC_CLK_TCK);
    return nowNs - startTicks * tickNs - tickNs / 2;
#else
    return -1;
#endif
}

// Waits for the window's first paint, then lets that frame finish before it reports.
class FirstPaintFilter final : public QObject {
public:
    FirstPaintFilter(qint64 mainEnteredNs, QWidget* window)
        : QObject(window), m_mainEnteredNs(mainEnteredNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued: runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstPaintFilter::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report() {
        const double sinceMainMs = double(steadyNs() - m_mainEnteredNs) / 1e6;
        const double sinceStartMs = double(nsSinceProcessStart()) / 1e6;
        std::printf("first-frame since_process_start_ms=%.1f since_main_ms=%.1f "
                    "(process start: /proc/self/stat, 10 ms ticks; main: steady clock)\n",
                    sinceStartMs, sinceMainMs);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    qint64 m_mainEnteredNs;
    bool m_painted = false;
};

} // namespace

FirstFrameProbe::FirstFrameProbe()
    : m_enabled(qEnvironmentVariableIntValue("CORVALEN_FIRST_FRAME_EXIT") == 1) {
    if (m_enabled) {
        m_mainEnteredNs = steadyNs();
    }
}

void FirstFrameProbe::watch(QWidget* window) const {
    if (m_enabled && window != nullptr) {
        window->installEventFilter(new FirstPaintFilter(m_mainEnteredNs, window));
    }
}

} // namespace corvalen
