#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvalen::cli {

// What a look at the bytes of a recipe file finds.
struct FileCheck {
    int recipes = 0;      // recipes the app lists
    QStringList findings; // one sentence each, in file order
};

// Walks an 8192-byte image the way FileService::parseRecipes reads it and reports what
// the app silently skips or takes as it is: wrong checksums, a record where a block
// marker belongs, names the app's name field would not take, unnamed records, and data
// after the first empty slot.
FileCheck checkRecipeImage(const QByteArray& image);

// True for characters the app's name field takes: printable Latin-1.
bool isAcceptedNameCharacter(QChar c);

} // namespace corvalen::cli
