/*
 * Ties the system's notices that the program must end to the window's keepUnsavedWork().
 * keepWorkWhenSessionEnds() connects the session manager's request, then adds a native event
 * filter on Windows or a SIGTERM watch elsewhere. Only the session manager's route may ask the
 * user; the other two just write. The SIGTERM route passes from the signal handler to the event
 * loop through g_termPipe, which is process-wide and so serves one window.
 */
#include "session_end.h"

#include "file_flow.h"
#include "main_window.h"

#include <QGuiApplication>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#else
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace corvalen {

namespace {

#ifdef Q_OS_WIN
// Windows ends the process soon after WM_ENDSESSION returns: the journal is written first.
// Lives as long as its window.
class EndSessionFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit EndSessionFilter(MainWindow* window) : QObject(window), m_window(window) {
        qApp->installNativeEventFilter(this);
    }
    ~EndSessionFilter() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        // A zero wParam means that the session is not ending after all, so nothing is written
        // then.
        if (type == "windows_generic_MSG" && msg->message == WM_ENDSESSION && msg->wParam != 0) {
            m_window->keepUnsavedWork();
        }
        // False lets Qt go on handling the message.
        return false;
    }

private:
    MainWindow* m_window;
};
#else
// The handler only writes one byte; the event loop does the work (a signal handler may not).
int g_termPipe[2] = {-1, -1};

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_termPipe[0], &byte, 1);
}

void watchTerminate(MainWindow* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_termPipe) != 0) {
        qWarning("SIGTERM cannot be watched: unsaved work is kept only by the journal's timer");
        return;
    }
    auto* notifier = new QSocketNotifier(g_termPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        // Off first, so that a further SIGTERM does not activate this again on the way out.
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_termPipe[1], &byte, 1);
        window->keepUnsavedWork();
        QCoreApplication::exit(0);
    });
    // Installed last, so that the handler finds the sockets open. SA_RESTART resumes restartable
    // system calls that the signal interrupts.
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}
#endif

} // namespace

bool commitWorkBeforeSessionEnds(MainWindow* window, bool mayAsk) {
    // Written before the question, so that the work is kept even if the process is ended while the
    // dialog waits.
    window->keepUnsavedWork();
    // Saved or discarded: the session may end; Cancel keeps it going.
    return !mayAsk || window->fileFlow().confirmDiscardChanges();
}

void keepWorkWhenSessionEnds(MainWindow* window) {
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, [window](QSessionManager& manager) {
        // An unmodified document short-circuits the test, so the session manager is not asked for
        // interaction without need.
        const bool mayAsk = window->document().isModified() && manager.allowsInteraction();
        if (!commitWorkBeforeSessionEnds(window, mayAsk)) {
            manager.cancel();
        }
        if (mayAsk) {
            // Hands back the permission to interact, so that the session manager can go on; done
            // after a cancel too.
            manager.release();
        }
    });
#endif
#ifdef Q_OS_WIN
    new EndSessionFilter(window);
#else
    watchTerminate(window);
#endif
}

} // namespace corvalen
