#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvalen {

// What a look at the bytes of a recipe file finds.
struct FileCheck {
    int recipes = 0;      // recipes the app lists
    QStringList findings; // one sentence each, in file order

    // What the next save would not keep as it is, counted by kind. The findings describe
    // each place; these say how much is at stake.
    int damagedMarkerAt = -1;   // offset of the first block marker that holds a record, or -1
    int recordsAfterDamage = 0; // slots in the layout after that marker that hold data
    int wrongChecksums = 0;     // records whose checksum byte a save rewrites
    int unnamedRecords = 0;     // records the app skips, so a save drops them
    int nameTails = 0;          // names with bytes after their end, which a save clears
    int leftBehind = 0;         // slots, markers or end bytes after the list that hold data

    // True when a save would not write back every byte as it is: bad checksums, a damaged
    // block marker, unnamed records, bytes after a name's end, data after the list. Names
    // the app would not take are kept byte for byte and do not count.
    bool losesData() const;
    // One sentence for the user; empty when nothing would be lost.
    QString summary() const;
};

// Walks an 8192-byte image the way FileService::parseRecipes reads it and reports what
// the app silently skips or takes as it is: wrong checksums, a record where a block
// marker belongs, names the app's name field would not take, unnamed records, bytes after
// a name's end, and data after the first empty slot.
FileCheck checkRecipeImage(const QByteArray& image);

// True for characters the app's name field takes: printable Latin-1.
bool isAcceptedNameCharacter(QChar c);

// The name as one line of text: characters that would move the cursor or switch a
// terminal's mode are shown as the replacement character.
QString printableName(const QString& name);

} // namespace corvalen
