// corvalen-recipes: the recipe file on the command line. QtCore only, so it starts at once
// and needs no display.
#include "cli.h"
#include "console_device.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // Bytes leave unchanged: no \n to \r\n on the way out, nor back on the way in, and
    // messages end their lines as on every other system.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    // A console shows names in UTF-16; files and pipes get the UTF-8 bytes as they are.
    const std::unique_ptr<QIODevice> consoleOut = corvalen::cli::consoleFor(1);
    const std::unique_ptr<QIODevice> consoleErr = corvalen::cli::consoleFor(2);
    corvalen::cli::Io io{in, consoleOut ? *consoleOut : out, consoleErr ? *consoleErr : err};
    return corvalen::cli::run(QCoreApplication::arguments(), io);
}
