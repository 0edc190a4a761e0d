#pragma once

#include <QString>

namespace corvalen {

// Reads a whole text as an integer: white space around it is ignored, a leading sign is taken
// and digits after "0x" are hexadecimal; any other text, the empty one included, reads as 0.
// Values beyond a billion saturate there, so that a range check still refuses them.
qint64 parseWholeNumber(const QString& text);

} // namespace corvalen
