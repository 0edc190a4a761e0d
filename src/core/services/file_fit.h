#pragma once

#include "models/recipe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace corvalen {

// How a list fits in the cooktop file: what a save keeps, and what it leaves out or changes.
// The one rule the window, "import" and "merge" save by.
struct FileFit {
    int total = 0;
    int leftOut = 0;    // past the file's last slot
    int emptyNames = 0; // stored without a name, so never read back
    // Names the file cuts or changes, each with what it stores instead, in list order.
    QList<std::pair<QString, QString>> changedNames;

    int lost() const { return leftOut + emptyNames; }
    int stored() const { return total - lost(); }
    bool exact() const { return lost() == 0 && changedNames.isEmpty(); }

    // The sentences that say what will not be kept as it is, one a line, in the user's
    // language: how many recipes are left out, how many have empty names, then the changed
    // names ("  • old  →  stored", each name as `shown` gives it), at most `listed` of them
    // with a line for the rest (-1: all). Empty when the fit is exact.
    QStringList description(const std::function<QString(const QString&)>& shown, int listed = -1) const;
};

// How `recipes` fit in the file.
FileFit fitInFile(const std::vector<Recipe>& recipes);

} // namespace corvalen
