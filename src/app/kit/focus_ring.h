#pragma once

#include <QRect>

class QWidget;

namespace corvalen {

// Width of the ring's stroke and its gap to the control, in pixels.
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingGap = 1;

// Draws a ring in the theme's accent around whichever control has the keyboard focus, outside
// the control so that it stands against the surface the control sits on, whatever the control
// paints. Installed once by installKeyboardRules().
void installFocusRing();

// Where the ring goes around `focus`, in `focus`'s coordinates: the control, or the current tab
// of a tab bar, grown by the gap and the stroke.
QRect focusRingRect(const QWidget* focus);

} // namespace corvalen
