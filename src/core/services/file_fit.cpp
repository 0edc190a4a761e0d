/*
 * Tells beforehand what a list of recipes would lose in the cooktop file. fitInFile compares each
 * name with its stored form and counts what does not fit; FileFit::description turns that result
 * into lines for the user, and gives none when everything fits.
 */
#include "services/file_fit.h"

#include "services/file_service.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvalen {

FileFit fitInFile(const std::vector<Recipe>& recipes) {
    FileFit fit;
    fit.total = int(recipes.size());
    fit.leftOut = std::max(0, fit.total - FileService::kMaxRecipes);
    // Recipes past the limit are already counted as left out, so their names are not looked at and
    // no recipe is reported twice.
    const std::size_t stored = std::min<std::size_t>(recipes.size(), FileService::kMaxRecipes);
    for (std::size_t i = 0; i < stored; ++i) {
        const QString& name = recipes[i].name();
        const QString back = recipes[i].storedName();
        // Tested before the comparison, so a name of which nothing can be stored counts as empty
        // rather than as changed to a blank.
        if (back.isEmpty()) {
            ++fit.emptyNames;
        } else if (back != name) {
            fit.changedNames.append({name, back});
        }
    }
    return fit;
}

QStringList FileFit::description(const std::function<QString(const QString&)>& shown, int listed) const {
    QStringList lines;
    if (leftOut > 0) {
        lines << QCoreApplication::translate(
                     "FileFit", "The cooktop file holds at most %1 recipes: the last %2 will be left out.")
                     .arg(FileService::kMaxRecipes)
                     .arg(leftOut);
    }
    if (emptyNames > 0) {
        lines << (emptyNames == 1 ? QCoreApplication::translate(
                                        "FileFit", "1 recipe has an empty name and will not be kept.")
                                  : QCoreApplication::translate(
                                        "FileFit", "%1 recipes have empty names and will not be kept.")
                                        .arg(emptyNames));
    }
    if (!changedNames.isEmpty()) {
        lines << QCoreApplication::translate(
            "FileFit",
            "These names are too long or hold characters the cooktop cannot store, and will be cut or "
            "changed:");
        // A negative `listed` shows every name. With 10 changed names and `listed` 3, three pairs
        // are followed by "… and 7 more".
        const qsizetype shownCount =
            listed < 0 ? changedNames.size() : std::min<qsizetype>(listed, changedNames.size());
        for (qsizetype i = 0; i < shownCount; ++i) {
            // Both names go into one arg call, so a "%2" inside the first is not taken for a
            // placeholder.
            lines << QStringLiteral("  • %1  →  %2")
                         .arg(shown(changedNames[i].first), shown(changedNames[i].second));
        }
        if (shownCount < changedNames.size()) {
            lines << QCoreApplication::translate("FileFit", "  … and %1 more")
                         .arg(changedNames.size() - shownCount);
        }
    }
    return lines;
}

} // namespace corvalen
