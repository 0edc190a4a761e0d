#pragma once

#include "cli.h"

#include <QStringList>

namespace corvalen::cli {

// Each takes its arguments without the command word (the program name first) and returns
// the exit code. They throw UsageError and Failure; run() turns these into messages.
int listCommand(const QStringList& arguments, Io& io);
int checkCommand(const QStringList& arguments, Io& io);
int exportCommand(const QStringList& arguments, Io& io);
int importCommand(const QStringList& arguments, Io& io);
int diffCommand(const QStringList& arguments, Io& io);
int mergeCommand(const QStringList& arguments, Io& io);

} // namespace corvalen::cli
