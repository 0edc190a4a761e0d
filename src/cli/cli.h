#pragma once

#include <QIODevice>
#include <QStringList>

namespace corvalen::cli {

// What the program reads and writes besides the files it is given.
struct Io {
    QIODevice& in;
    QIODevice& out;
    QIODevice& err;
};

enum ExitCode : int {
    kSuccess = 0,
    kDataProblem = 1, // unreadable, invalid or refused input; nothing was written
    kUsageError = 2,  // unknown command or option, missing argument, bad --format
};

// Runs one command line (the program name first) and returns the exit code. Never throws:
// every failure ends as a line on `io.err`.
int run(const QStringList& arguments, Io& io);

} // namespace corvalen::cli
