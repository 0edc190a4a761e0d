#pragma once

#include "models/recipe.h"

#include <QList>
#include <QString>
#include <vector>

namespace corvalen {

// One setting of a recipe that two lists hold differently. OtherBytes is everything else the
// file stores of the settings: bytes 0-1, the unused bit 4 of the control byte, and a field
// whose bytes differ while it reads the same (a timer of 60m against 1h 0m).
enum class DiffField { Temperature, Intensity, TimerStart, TimerEnd, TimerDuration, OtherBytes };

// The exchange key: "temperature", "intensity", "timerStart", "timerEnd", "timer", "otherBytes".
QString diffFieldKey(DiffField f);

// The fields in which two recipes' stored settings (bytes 0-6; byte 7 is the record's checksum
// and not stored) differ, in enumeration order, each once. Empty when the file would store the
// same settings for both.
QList<DiffField> diffFields(const Recipe& a, const Recipe& b);

// What turns list A into list B. Recipes match by stored name (Recipe::storedName(): exact, case
// and accents count); the n-th occurrence of a name in A matches the n-th in B.
// "Moved": a matched recipe with the same settings that is out of order among the matched ones.
// The longest run of matched recipes whose order both lists share stays put (a longest increasing
// subsequence); only the others are moved, so one recipe inserted at the top moves nothing.
// Names are the recipes' own names: from B for "added", from A otherwise. Each list is ordered by
// position: added by its position in B, the others by their position in A.
struct RecipeDiff {
    struct Added {
        QString name;
        int position; // 0-based, in B
    };
    struct Removed {
        QString name;
        int position; // 0-based, in A
    };
    struct Changed {
        QString name;
        int positionA;
        int positionB;
        QList<DiffField> fields;
    };
    struct Moved {
        QString name;
        int from; // 0-based, in A
        int to;   // 0-based, in B
    };

    QList<Added> added;
    QList<Removed> removed;
    QList<Changed> changed;
    QList<Moved> moved;

    bool isEmpty() const;

    static RecipeDiff compare(const std::vector<Recipe>& a, const std::vector<Recipe>& b);
};

// A's recipes in A's order (those also in B with other settings take B's settings when `theirs`,
// keeping A's name), then B's recipes that A does not have, in B's order.
std::vector<Recipe> mergeRecipes(const std::vector<Recipe>& a, const std::vector<Recipe>& b, bool theirs);

} // namespace corvalen
