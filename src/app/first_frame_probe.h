#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace corvalen {

// Start-up measurement. With CORVALEN_FIRST_FRAME_EXIT=1 in the environment, prints the time from
// process start to the first painted frame of a window on stdout and quits the application;
// otherwise it does nothing. Construct it first thing in main, watch the window once shown.
// With CORVALEN_FIRST_FRAME_WINDOW=<object name> as well, the frame that counts is the first one
// painted into the widget of that name (a dialog or sheet opened over the watched window, say);
// the watched window's own first frame is then reported beside it.
class FirstFrameProbe {
public:
    FirstFrameProbe();
    void watch(QWidget* window) const;

private:
    bool m_enabled = false;
    qint64 m_mainEnteredNs = 0; // on the steady clock
    QString m_windowName;       // the widget whose first frame counts; empty: the watched window
};

} // namespace corvalen
