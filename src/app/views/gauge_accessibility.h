#pragma once

namespace corvalen {

// Lets screen readers read the painted gauges' values: the dial's temperature and the timer's
// length. Safe to call more than once.
void ensureGaugeAccessibility();

} // namespace corvalen
