#pragma once

class QButtonGroup;
class QWidget;

namespace corvalen {

// The keyboard rules every window keeps, installed once on the application (safe to call again):
// - Enter (main or keypad) presses the focused button, before any window shortcut sees it;
//   Space does already.
// - A focused control that moves by arrow keys (drop-down, slider, number or text field, chip
//   group) gets them before any screen shortcut. A text field that should leave them to the
//   screen says so with setArrowKeysStepList(). Alt with an arrow stays with a drop-down too.
// - Every focused control shows the focus ring (focus_ring.h).
void installKeyboardRules();

// Up and Down in `field` stay with the screen's shortcuts (the search field steps the list).
void setArrowKeysStepList(QWidget* field);

// Makes an exclusive group of chips one Tab stop, the chosen chip, whose arrow keys choose the
// previous or next chip (wrapping), as radio buttons do; assistive technology meets them as
// radio buttons.
void makeRadioGroup(QButtonGroup* group);

} // namespace corvalen
