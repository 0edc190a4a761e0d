#pragma once

#include "actions.h"

#include <QWidget>

// The window's shortcut table, as the About box and the introduction receive it.
inline QList<corvalen::ShortcutRow> windowShortcuts() {
    QWidget window;
    const corvalen::Actions actions(&window);
    return actions.shortcutRows();
}
