#pragma once

#include <optional>

class QWidget;

namespace corvalen {

enum class ImportChoice { add, replace };

// "Import N Recipes": asks whether to add the imported recipes or replace the list.
// Nothing when cancelled, on Escape or on a click outside.
std::optional<ImportChoice> getImportChoice(QWidget* parent, int count);

} // namespace corvalen
