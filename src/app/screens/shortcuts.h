#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace corvalen {

// The modifier of every command shortcut. Qt reports the Command key as Control on
// macOS, so this is Cmd there and Ctrl on Windows and Linux (where the Windows-key
// combinations are reserved by the system).
inline constexpr Qt::KeyboardModifier kCommandModifier = Qt::ControlModifier;

// The command key as users know it on this platform.
inline QString commandKeyName() {
#ifdef Q_OS_MACOS
    return QStringLiteral("Cmd");
#else
    // Keyboards name it in their language ("Strg" on German ones).
    return QCoreApplication::translate("Shortcuts", "Ctrl");
#endif
}

// The Shift key as the keyboard names it ("Umschalt" on German ones).
inline QString shiftKeyName() {
    return QCoreApplication::translate("Shortcuts", "Shift");
}

// "Open (Ctrl+O)" on Windows and Linux, "Open (Cmd+O)" on macOS.
inline QString withShortcut(const QString& action, const QString& key) {
    return QStringLiteral("%1 (%2+%3)").arg(action, commandKeyName(), key);
}

// One line of the shortcut table: the keys as users read them and what they do.
struct ShortcutRow {
    QString keys;
    QString action;
};

// Whether this platform's Redo keys include Ctrl+Y (Windows does, Linux and macOS do not).
inline bool redoHasCtrlY() {
    return QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(kCommandModifier | Qt::Key_Y));
}

// Every keyboard shortcut, in the order the about box and the README list them. Kept here so
// that the texts follow the platform's command key and Redo keys.
inline QList<ShortcutRow> shortcutTable() {
    const QString cmd = commandKeyName();
    const auto translated = [](const char* text) { return QCoreApplication::translate("Shortcuts", text); };
    const QString redoKeys = redoHasCtrlY()
                                 ? translated(QT_TRANSLATE_NOOP("Shortcuts", "%1+Shift+Z or %1+Y")).arg(cmd)
                                 : QStringLiteral("%1+Shift+Z").arg(cmd);
    return {
        {QStringLiteral("%1+O").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Open a recipe file"))},
        {QStringLiteral("%1+S").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Save As"))},
        {QStringLiteral("%1+N").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Add a recipe"))},
        {QStringLiteral("%1+Shift+N").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Recipe wizard"))},
        {QStringLiteral("%1+Z").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Undo"))},
        {redoKeys, translated(QT_TRANSLATE_NOOP("Shortcuts", "Redo"))},
        {QStringLiteral("%1+D").arg(cmd),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Duplicate the selected recipe"))},
        {QStringLiteral("%1+B").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Backup history"))},
        {QStringLiteral("%1+F").arg(cmd), translated(QT_TRANSLATE_NOOP("Shortcuts", "Find"))},
        {translated(QT_TRANSLATE_NOOP("Shortcuts", "Up / Down")),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Previous / next recipe"))},
        {translated(QT_TRANSLATE_NOOP("Shortcuts", "Alt+Up / Alt+Down")),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Move the selected recipe up / down"))},
        {translated(QT_TRANSLATE_NOOP("Shortcuts", "Enter")),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Edit the selected recipe"))},
        {translated(QT_TRANSLATE_NOOP("Shortcuts", "Delete or Backspace")),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Delete the selected recipe"))},
        {translated(QT_TRANSLATE_NOOP("Shortcuts", "Escape")),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Clear the search, category and sort"))},
    };
}

} // namespace corvalen
