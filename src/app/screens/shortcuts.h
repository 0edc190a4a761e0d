#pragma once

#include <QKeySequence>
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
    return QStringLiteral("Ctrl");
#endif
}

// "Open (Ctrl+O)" on Windows and Linux, "Open (Cmd+O)" on macOS.
inline QString withShortcut(const QString& action, const QString& key) {
    return QStringLiteral("%1 (%2+%3)").arg(action, commandKeyName(), key);
}

} // namespace corvalen
