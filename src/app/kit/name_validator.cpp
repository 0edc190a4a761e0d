/*
 * Checks a name character by character against the storable ones plus a set gathered once from the
 * starting name.
 */
#include "name_validator.h"

#include "models/recipe.h"

namespace corvalen {

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {}

NameValidator::NameValidator(const QString& startingName, QObject* parent) : QValidator(parent) {
    for (QChar c : startingName) {
        if (!isStorableNameCharacter(c) && !m_kept.contains(c)) {
            m_kept += c;
        }
    }
}

// Invalid, unlike Intermediate, makes a line edit refuse the change at once. Empty input is
// Acceptable.
QValidator::State NameValidator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (!isStorableNameCharacter(c) && !m_kept.contains(c)) {
            return Invalid;
        }
    }
    return Acceptable;
}

} // namespace corvalen
