#pragma once

#include <QtGlobal>

class QWidget;

namespace corvalen {

// Start-up measurement. With CORVALEN_FIRST_FRAME_EXIT=1 in the environment, prints the time from
// process start to the first painted frame of a window on stdout and quits the application;
// otherwise it does nothing. Construct it first thing in main, watch the window once shown.
class FirstFrameProbe {
public:
    FirstFrameProbe();
    void watch(QWidget* window) const;

private:
    bool m_enabled = false;
    qint64 m_mainEnteredNs = 0; // on the steady clock
};

} // namespace corvalen
