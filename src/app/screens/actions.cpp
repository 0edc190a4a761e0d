/*
 * Builds the window's commands once and then keeps them in step with the program's state. The
 * constructor creates each action through make(), gives some of them keys through setShortcuts()
 * and registers those with the window. After that, update() takes an ActionState and enables,
 * renames and re-tips them. shortcutRows() reads the same actions back, so the shortcut table
 * follows the keys set here without a second list of them. Tooltips and table share keyText(),
 * which turns a key sequence into translated words.
 */
#include "actions.h"

#include "corvalen_theme.h"
#include "icons.h"
#include "services/file_service.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace corvalen {

namespace {

// The modifier of every command shortcut. Qt reports the Command key as Control on macOS, so
// this is Cmd there and Ctrl on Windows and Linux (where the Windows-key combinations are the
// system's).
constexpr Qt::KeyboardModifier kCommandModifier = Qt::ControlModifier;

// Looks the text up in the "Shortcuts" context. A literal meant for translation must be marked
// with QT_TRANSLATE_NOOP in that same context, or the translation tools do not collect it and the
// English shows.
QString translated(const char* text) {
    return QCoreApplication::translate("Shortcuts", text);
}

QKeySequence command(int key) {
    return QKeySequence(kCommandModifier | key);
}

// The keys as users read them, in their language: "Ctrl+Shift+N", "Alt+Up", "Enter",
// "Cmd+O" on macOS, "Strg+O" on German keyboards.
QString keyText(const QKeySequence& keys) {
    // The map holds source texts, not translations: it is built once, while translated() runs at
    // each call and so follows a language installed later.
    static const QHash<QString, const char*> names{
#ifdef Q_OS_MACOS
        {QStringLiteral("Ctrl"), "Cmd"},
#else
        {QStringLiteral("Ctrl"), QT_TRANSLATE_NOOP("Shortcuts", "Ctrl")},
#endif
        {QStringLiteral("Shift"), QT_TRANSLATE_NOOP("Shortcuts", "Shift")},
        {QStringLiteral("Up"), QT_TRANSLATE_NOOP("Shortcuts", "Up")},
        {QStringLiteral("Down"), QT_TRANSLATE_NOOP("Shortcuts", "Down")},
        {QStringLiteral("Return"), QT_TRANSLATE_NOOP("Shortcuts", "Enter")},
        {QStringLiteral("Del"), QT_TRANSLATE_NOOP("Shortcuts", "Delete")},
        {QStringLiteral("Backspace"), QT_TRANSLATE_NOOP("Shortcuts", "Backspace")},
        {QStringLiteral("Esc"), QT_TRANSLATE_NOOP("Shortcuts", "Escape")},
    };
    // PortableText uses English key names whatever the system's language, so the lookup finds
    // them. "Ctrl+Return" splits into "Ctrl" and "Return" and is joined again as "Ctrl+Enter"; a
    // part without an entry, such as "O", stays as it is.
    QStringList parts = keys.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
    for (QString& part : parts) {
        if (const auto name = names.constFind(part); name != names.cend()) {
            part = translated(*name);
        }
    }
    return parts.join(QLatin1Char('+'));
}

// "Open (Ctrl+O)": the first shortcut as users name it.
QString tooltipFor(const QString& text, const QKeySequence& key) {
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keyText(key));
}

// Every key of a list, "Delete or Backspace".
QString keysText(const QList<QKeySequence>& keys) {
    QString text;
    for (const QKeySequence& key : keys) {
        // Each round wraps the text so far: "Delete", then "Delete or Backspace". The whole phrase
        // is translated, so a language can order it its own way. An empty list gives an empty
        // text.
        text = text.isEmpty()
                   ? keyText(key)
                   : translated(QT_TRANSLATE_NOOP("Shortcuts", "%1 or %2")).arg(text, keyText(key));
    }
    return text;
}

// The command-key combinations among `keys`. Undo and Redo also answer the platform's own
// editing keys (F14 on Linux, Alt+Backspace on Windows), which the table does not list.
QList<QKeySequence> commandKeys(const QList<QKeySequence>& keys) {
    QList<QKeySequence> chosen;
    for (const QKeySequence& key : keys) {
        if (key[0].keyboardModifiers().testFlag(kCommandModifier)) {
            chosen << key;
        }
    }
    return chosen;
}

void setShortcuts(QAction* action, const QList<QKeySequence>& keys) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Built from the text and first key of this moment, so the text must be set before. A later
    // setText() does not change it; update() rebuilds it for Undo and Redo.
    action->setToolTip(tooltipFor(action->text(), action->shortcut()));
}

// Redo as the platform knows it, and Ctrl+Shift+Z everywhere, first.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence shiftZ(kCommandModifier | Qt::ShiftModifier | Qt::Key_Z);
    // The platform may list Ctrl+Shift+Z already. Removing it before prepending leaves it in the
    // list once, and in front, where action->shortcut() picks it up for the tooltip.
    keys.removeAll(shiftZ);
    keys.prepend(shiftZ);
    return keys;
}

} // namespace

Actions::Actions(QWidget* window) : QObject(window) {
    open = make("open", tr("Open"), icons::folderOpen);
    setShortcuts(open, {command(Qt::Key_O)});
    saveAs = make("saveAs", tr("Save As"), icons::save);
    setShortcuts(saveAs, {command(Qt::Key_S)});
    add = make("add", tr("Add"), icons::add);
    setShortcuts(add, {command(Qt::Key_N)});
    wizard = make("wizard", tr("Wizard"), icons::wand);
    setShortcuts(wizard, {QKeySequence(kCommandModifier | Qt::ShiftModifier | Qt::Key_N)});
    edit = make("edit", tr("Edit"), icons::edit);
    setShortcuts(edit, {QKeySequence(Qt::Key_Return)}); // the keypad's Enter is not it
    duplicate = make("duplicate", tr("Copy"), icons::copy);
    setShortcuts(duplicate, {command(Qt::Key_D)});
    remove = make("remove", tr("Delete"), icons::deleteBin);
    // Both keys work, but the tooltip names only the first, Delete; shortcutRows() lists both.
    setShortcuts(remove, {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    moveUp = make("moveUp", tr("Move Up"));
    setShortcuts(moveUp, {QKeySequence(Qt::AltModifier | Qt::Key_Up)});
    moveDown = make("moveDown", tr("Move Down"));
    setShortcuts(moveDown, {QKeySequence(Qt::AltModifier | Qt::Key_Down)});
    undo = make("undo", tr("Undo"), icons::undo);
    setShortcuts(undo, QKeySequence::keyBindings(QKeySequence::Undo));
    redo = make("redo", tr("Redo"), icons::redo);
    setShortcuts(redo, redoKeys());
    backupHistory = make("backupHistory", tr("Backup History"), icons::history);
    setShortcuts(backupHistory, {command(Qt::Key_B)});
    exportCsv = make("exportCsv", tr("Export to CSV"), icons::download);
    exportJson = make("exportJson", tr("Export to JSON"), icons::download);
    exportSelectedCsv = make("exportSelectedCsv", tr("Export Selected to CSV…"), icons::download);
    exportSelectedJson = make("exportSelectedJson", tr("Export Selected to JSON…"), icons::download);
    importCsv = make("importCsv", tr("Import from CSV"), icons::upload);
    importJson = make("importJson", tr("Import from JSON"), icons::upload);
    mergeFile = make("mergeFile", tr("Merge from File…"), icons::upload);
    setShortcuts(mergeFile, {QKeySequence(kCommandModifier | Qt::ShiftModifier | Qt::Key_O)});
    clearRecent = make("clearRecent", tr("Clear Recent"));
    about = make("about", tr("About Recipe Manager"), icons::info);
    highContrast = make("highContrast", tr("High Contrast"));
    highContrast->setCheckable(true);

    fahrenheit = make("fahrenheit", tr("°F"));
    celsius = make("celsius", tr("°C"));
    // The group is exclusive by default: checking one unit unchecks the other, and one stays
    // checked once fahrenheit is set below.
    auto* units = new QActionGroup(this);
    for (QAction* unit : {fahrenheit, celsius}) {
        unit->setCheckable(true);
        units->addAction(unit);
    }
    fahrenheit->setChecked(true);
    unitMenu = new QMenu(tr("Temperature Unit"), window);
    unitMenu->setObjectName(QStringLiteral("unitMenu"));
    unitMenu->setIcon(glyphIcon(icons::thermostat, colors().secondaryText));
    unitMenu->addActions({fahrenheit, celsius});

    // These are plain key sequences that nothing in this constructor binds. shortcutRows() reads
    // them so that the table shows them beside the actions.
    findKeys = command(Qt::Key_F);
    previousKeys = QKeySequence(Qt::Key_Up);
    nextKeys = QKeySequence(Qt::Key_Down);
    clearKeys = QKeySequence(Qt::Key_Escape);
    extendUpKeys = QKeySequence(Qt::ShiftModifier | Qt::Key_Up);
    extendDownKeys = QKeySequence(Qt::ShiftModifier | Qt::Key_Down);
    selectAllKeys = command(Qt::Key_A);

    recentMenu = new QMenu(tr("Open Recent"), window);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    recentMenu->setIcon(glyphIcon(icons::schedule, colors().secondaryText));
    // Shortcuts work in the whole window, whichever widget has focus.
    window->addActions(
        {open, saveAs, add, wizard, edit, duplicate, remove, moveUp, moveDown, undo, redo, backupHistory});
    // A window shortcut fires only once its action is added to a widget, so a new action with keys
    // must be added here too.
    window->addAction(mergeFile);
}

QList<ShortcutRow> Actions::shortcutRows() const {
    const auto row = [](QAction* action, const char* text, bool commandOnly = false) {
        const QList<QKeySequence> keys = commandOnly ? commandKeys(action->shortcuts()) : action->shortcuts();
        // The id is the object name without its suffix: "openAction" loses 6 characters and
        // becomes "open". This relies on make() adding that suffix to each name.
        return ShortcutRow{action->objectName().chopped(int(qstrlen("Action"))), keysText(keys),
                           translated(text)};
    };
    const auto pair = [](const QString& first, const QString& second) {
        return QStringLiteral("%1 / %2").arg(first, second);
    };
    // The rows are built anew at each call, so they show the keys and the language in force then.
    // Rows for a pair of commands or for bare key sequences are spelled out, and two of them carry
    // an empty id.
    return {
        row(open, QT_TRANSLATE_NOOP("Shortcuts", "Open a recipe file")),
        row(saveAs, QT_TRANSLATE_NOOP("Shortcuts", "Save As")),
        row(add, QT_TRANSLATE_NOOP("Shortcuts", "Add a recipe")),
        row(wizard, QT_TRANSLATE_NOOP("Shortcuts", "Recipe wizard")),
        row(undo, QT_TRANSLATE_NOOP("Shortcuts", "Undo"), true),
        row(redo, QT_TRANSLATE_NOOP("Shortcuts", "Redo"), true),
        row(duplicate, QT_TRANSLATE_NOOP("Shortcuts", "Duplicate the selected recipe")),
        row(backupHistory, QT_TRANSLATE_NOOP("Shortcuts", "Backup history")),
        row(mergeFile, QT_TRANSLATE_NOOP("Shortcuts", "Merge recipes from another file")),
        {QStringLiteral("find"), keyText(findKeys), translated(QT_TRANSLATE_NOOP("Shortcuts", "Find"))},
        {QString(), pair(keyText(previousKeys), keyText(nextKeys)),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Previous / next recipe"))},
        {QStringLiteral("move"), pair(keysText(moveUp->shortcuts()), keysText(moveDown->shortcuts())),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Move the selected recipe up / down"))},
        row(edit, QT_TRANSLATE_NOOP("Shortcuts", "Edit the selected recipe")),
        row(remove, QT_TRANSLATE_NOOP("Shortcuts", "Delete the selected recipe")),
        {QStringLiteral("extend"), pair(keyText(extendUpKeys), keyText(extendDownKeys)),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Select the previous / next recipe too"))},
        {QStringLiteral("selectAll"), keyText(selectAllKeys),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Select every recipe the list shows"))},
        {QString(), keyText(clearKeys),
         translated(QT_TRANSLATE_NOOP("Shortcuts", "Clear the search, category and sort"))},
    };
}

QAction* Actions::make(const char* name, const QString& text, char16_t glyph) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    action->setToolTip(text);
    if (glyph != 0) {
        action->setIcon(glyphIcon(glyph, colors().secondaryText));
    }
    return action;
}

// Works out each state afresh from one snapshot, so repeating a call with the same state changes
// nothing. An open dialog disables all the actions handled here; the unit and high-contrast
// actions are not touched.
void Actions::update(const ActionState& state) {
    const bool free = !state.dialogOpen;
    // Export stays enabled with no recipes: it says there is nothing to export.
    for (QAction* action : {open, backupHistory, exportCsv, exportJson, importCsv, importJson, about}) {
        action->setEnabled(free);
    }
    mergeFile->setEnabled(free);
    saveAs->setEnabled(free && state.hasRecipes);
    for (QAction* action : {edit, remove}) {
        action->setEnabled(free && state.hasSelection);
    }
    // A recipe more than the file holds would only be left out at the next save.
    add->setEnabled(free && !state.isFull);
    wizard->setEnabled(free && !state.isFull);
    // Copies of every selected recipe must fit too.
    const bool copiesFit = state.recipeCount + std::max(1, state.selectedCount) <= FileService::kMaxRecipes;
    // At least one copy is counted, even if selectedCount is 0. With three recipes selected and
    // room for two, Copy is disabled while Add stays enabled.
    duplicate->setEnabled(free && state.hasSelection && !state.isFull && copiesFit);
    for (QAction* action : {add, wizard, duplicate}) {
        const QString tip = tooltipFor(action->text(), action->shortcut());
        // Duplicate can be blocked before the file is full, so it gets the explanation on its own
        // condition too. The plain tooltip comes back with the first call after there is room
        // again.
        const bool full = state.isFull || (action == duplicate && !copiesFit);
        action->setToolTip(
            full ? tr("%1: the cooktop file holds at most %2 recipes").arg(tip).arg(FileService::kMaxRecipes)
                 : tip);
    }
    for (QAction* action : {exportSelectedCsv, exportSelectedJson}) {
        action->setEnabled(free && state.hasSelection);
    }
    moveUp->setEnabled(free && state.canMoveUp);
    moveDown->setEnabled(free && state.canMoveDown);
    undo->setEnabled(free && state.canUndo);
    redo->setEnabled(free && state.canRedo);
    // With undoText "Add" the entry reads "Undo Add"; with nothing to undo, the bare word returns
    // and no old name lingers.
    undo->setText(state.canUndo ? tr("Undo %1").arg(state.undoText) : tr("Undo"));
    redo->setText(state.canRedo ? tr("Redo %1").arg(state.redoText) : tr("Redo"));
    for (QAction* action : {undo, redo}) {
        // setText() leaves a tooltip that was set explicitly alone, so it is rebuilt from the new
        // text, for example "Undo Add (Ctrl+Z)".
        action->setToolTip(tooltipFor(action->text(), action->shortcut()));
    }
    // An empty recent list greys out the submenu itself, not just the entry that clears it.
    recentMenu->setEnabled(free && state.hasRecent);
    clearRecent->setEnabled(free && state.hasRecent);
}

} // namespace corvalen
