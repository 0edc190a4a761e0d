#pragma once

#include <QList>
#include <QString>

namespace corvalen {

// One line of the shortcut table: the keys as users read them and what they do. `command`
// names the window's command ("open", "saveAs"), empty for keys that are no command.
struct ShortcutRow {
    QString command;
    QString keys;
    QString action;
};

// The keys of `command` in `table`, empty when it has none.
inline QString shortcutKeys(const QList<ShortcutRow>& table, const QString& command) {
    for (const ShortcutRow& row : table) {
        if (row.command == command) {
            return row.keys;
        }
    }
    return {};
}

} // namespace corvalen
