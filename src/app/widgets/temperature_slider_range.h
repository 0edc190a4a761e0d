#pragma once

#include "models/recipe.h"

namespace corvalen {

// The temperatures the cooktop can be set to, which the dialogs' sliders offer. A record may
// hold more (up to kMaxTemperature); such a value is shown as it is until the slider moves.
inline constexpr int kSliderMinTemperature = kMinTemperature;
inline constexpr int kSliderMaxTemperature = 482;

} // namespace corvalen
