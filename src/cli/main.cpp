// corvalen-recipes: the recipe file on the command line. QtCore only, so it starts at once
// and needs no display.
#include "cli.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // Exported bytes must leave unchanged: no \n to \r\n on the way out, nor back on the way in.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    corvalen::cli::Io io{in, out, err};
    return corvalen::cli::run(QCoreApplication::arguments(), io);
}
