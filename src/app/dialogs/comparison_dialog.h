#pragma once

#include "models/recipe.h"
#include "overlay_dialog.h"
#include "temperature_unit.h"

#include <vector>

class QPushButton;

namespace corvalen {

class ComparisonList;

// Shows, read-only, what turns one list of recipes into another: what a restore would change,
// or how the file on disk differs from the list. It may offer to go ahead ("Restore"); Close,
// Escape and a click outside answer no. Temperatures show in `unit`.
class ComparisonDialog : public OverlayDialog {
    Q_OBJECT
public:
    // Modal. True when `acceptText`'s button was pressed; without one, the view only shows.
    static bool compare(QWidget* parent, const QString& title, const QString& intro,
                        const std::vector<Recipe>& before, const std::vector<Recipe>& after,
                        TemperatureUnit unit, const QString& acceptText = {});

    ComparisonDialog(QWidget* parent, const QString& title, const QString& intro,
                     const std::vector<Recipe>& before, const std::vector<Recipe>& after,
                     TemperatureUnit unit, const QString& acceptText = {});

    ComparisonList* list() const { return m_list; }

protected:
    QWidget* firstFocus() const override;

private:
    ComparisonList* m_list = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace corvalen
