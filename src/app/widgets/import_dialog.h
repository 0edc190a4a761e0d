#pragma once

#include <optional>

class QWidget;

namespace corvalen {

enum class ImportChoice { add, replace };

// "Import N Recipes": asks whether to add the imported recipes or replace the list.
// Nothing when cancelled or closed otherwise.
std::optional<ImportChoice> askImportChoice(QWidget* parent, int count);

} // namespace corvalen
