#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <utility>

#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
// after windows.h, whose types it uses
#include <psapi.h>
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
#elif defined(Q_OS_WIN)
    // Creation time and now, both in 100 ns steps of the system clock.
    FILETIME created{}, exited{}, kernel{}, user{}, now{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return -1;
    }
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) { return (qint64(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return (ticks(now) - ticks(created)) * 100;
#else
    return -1;
#endif
}

// Waits for the first paint of the window that counts, then lets that frame finish before it reports.
class FirstPaintFilter final : public QObject {
public:
    FirstPaintFilter(qint64 mainEnteredNs, QWidget* window, QString targetName)
        : QObject(window), m_mainEnteredNs(mainEnteredNs), m_window(window),
          m_targetName(std::move(targetName)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_painted) {
            return QObject::eventFilter(watched, event);
        }
        if (watched == m_window && m_windowPaintNs == 0) {
            m_windowPaintNs = steadyNs();
        }
        if (isTarget(watched)) {
            m_painted = true;
            // Queued: runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstPaintFilter::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isTarget(QObject* watched) const {
        if (m_targetName.isEmpty()) {
            return watched == m_window;
        }
        // The named widget or anything inside it: a window of its own, or a sheet in one.
        for (auto* w = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr; w != nullptr;
             w = w->parentWidget()) {
            if (w->objectName() == m_targetName) {
                return true;
            }
        }
        return false;
    }

    void report() {
        const double sinceMainMs = double(steadyNs() - m_mainEnteredNs) / 1e6;
        const double sinceStartMs = double(nsSinceProcessStart()) / 1e6;
        QByteArray also;
        if (!m_targetName.isEmpty()) {
            // When the watched window got its first paint event (a grab of it counts too), for comparison.
            also = QByteArray(" window=") + m_targetName.toUtf8() + " watched_window_paint_since_main_ms=" +
                   (m_windowPaintNs == 0
                        ? QByteArray("-1")
                        : QByteArray::number(double(m_windowPaintNs - m_mainEnteredNs) / 1e6, 'f', 1));
        }
#ifdef Q_OS_WIN
        const char* startSource = "GetProcessTimes";
        // Windows has no GNU time: the peak working set so far, which is the peak, since the
        // program ends with this frame.
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory))) {
            also +=
                " peak_working_set_kb=" + QByteArray::number(qulonglong(memory.PeakWorkingSetSize / 1024));
        }
#else
        const char* startSource = "/proc/self/stat, 10 ms ticks";
#endif
        std::printf("first-frame since_process_start_ms=%.1f since_main_ms=%.1f%s "
                    "(process start: %s; main: steady clock)\n",
                    sinceStartMs, sinceMainMs, also.constData(), startSource);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    qint64 m_mainEnteredNs;
    QWidget* m_window;
    QString m_targetName;
    qint64 m_windowPaintNs = 0;
    bool m_painted = false;
};

} // namespace

FirstFrameProbe::FirstFrameProbe()
    : m_enabled(qEnvironmentVariableIntValue("CORVALEN_FIRST_FRAME_EXIT") == 1) {
    if (m_enabled) {
        m_mainEnteredNs = steadyNs();
        m_windowName = qEnvironmentVariable("CORVALEN_FIRST_FRAME_WINDOW");
    }
}

void FirstFrameProbe::watch(QWidget* window) const {
    if (m_enabled && window != nullptr) {
        auto* filter = new FirstPaintFilter(m_mainEnteredNs, window, m_windowName);
        if (m_windowName.isEmpty()) {
            window->installEventFilter(filter);
        } else {
            // The named window does not exist yet: watch every paint, the watched window's too.
            QCoreApplication::instance()->installEventFilter(filter);
        }
    }
}

} // namespace corvalen
