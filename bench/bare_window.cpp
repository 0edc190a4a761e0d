// The yardstick for start-up figures: a bare Qt Widgets window the size of ours.
#include "first_frame_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    const corvalen::FirstFrameProbe probe;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setMinimumSize(960, 640);
    window.resize(1280, 820);
    window.show();
    probe.watch(&window);
    return QApplication::exec();
}
