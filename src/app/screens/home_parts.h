#pragma once

#include <QString>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace corvalen::home {

// The small pieces the home screen's parts (app bar, list panel, detail area) share.

// A one-pixel line between the screen's areas.
QFrame* divider(QWidget* parent, bool vertical);
// An icon-font glyph; `tone` is its colour role in the theme: "accent" or "dim".
QLabel* glyphLabel(char16_t codePoint, int size, const char* tone, QWidget* parent);
// A 40 x 40 button showing one glyph.
QToolButton* iconButton(char16_t codePoint, const QString& name, const QString& tooltip, QWidget* parent);
// `button` is enabled and described as `action` is.
void followAction(QAbstractButton* button, QAction* action);

} // namespace corvalen::home
