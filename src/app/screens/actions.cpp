#include "actions.h"

#include "shortcuts.h"
#include "services/file_service.h"
#include "corvalen_theme.h"
#include "icons.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

namespace corvalen {

namespace {

QKeySequence command(int key) {
    return QKeySequence(kCommandModifier | key);
}

// "Open (Ctrl+O)", "Open (Cmd+O)" on macOS: the first shortcut as users name it.
QString tooltipFor(const QString& text, const QKeySequence& key) {
    if (key.isEmpty()) {
        return text;
    }
    QString keys = key.toString(QKeySequence::PortableText);
    keys.replace(QLatin1String("Ctrl"), commandKeyName());
    keys.replace(QLatin1String("Shift"), shiftKeyName());
    // The arrow keys in the user's language, as the About box names them.
    static const QRegularExpression up(QStringLiteral("\\bUp\\b"));
    static const QRegularExpression down(QStringLiteral("\\bDown\\b"));
    keys.replace(up, QCoreApplication::translate("Shortcuts", "Up"));
    keys.replace(down, QCoreApplication::translate("Shortcuts", "Down"));
    return QStringLiteral("%1 (%2)").arg(text, keys);
}

void setShortcuts(QAction* action, const QList<QKeySequence>& keys) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tooltipFor(action->text(), action->shortcut()));
}

// Redo as the platform knows it, and Ctrl+Shift+Z everywhere.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence shiftZ(kCommandModifier | Qt::ShiftModifier | Qt::Key_Z);
    if (!keys.contains(shiftZ)) {
        keys.prepend(shiftZ);
    }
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
    importCsv = make("importCsv", tr("Import from CSV"), icons::upload);
    importJson = make("importJson", tr("Import from JSON"), icons::upload);
    clearRecent = make("clearRecent", tr("Clear Recent"));
    about = make("about", tr("About Recipe Manager"), icons::info);
    highContrast = make("highContrast", tr("High Contrast"));
    highContrast->setCheckable(true);

    fahrenheit = make("fahrenheit", tr("°F"));
    celsius = make("celsius", tr("°C"));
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

    recentMenu = new QMenu(tr("Open Recent"), window);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    recentMenu->setIcon(glyphIcon(icons::schedule, colors().secondaryText));
    // Shortcuts work in the whole window, whichever widget has focus.
    window->addActions(
        {open, saveAs, add, wizard, edit, duplicate, remove, moveUp, moveDown, undo, redo, backupHistory});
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

void Actions::update(const ActionState& state) {
    const bool free = !state.dialogOpen;
    // Export stays enabled with no recipes: it says there is nothing to export.
    for (QAction* action : {open, backupHistory, exportCsv, exportJson, importCsv, importJson, about}) {
        action->setEnabled(free);
    }
    saveAs->setEnabled(free && state.hasRecipes);
    for (QAction* action : {edit, remove}) {
        action->setEnabled(free && state.hasSelection);
    }
    // A recipe more than the file holds would only be left out at the next save.
    add->setEnabled(free && !state.isFull);
    wizard->setEnabled(free && !state.isFull);
    duplicate->setEnabled(free && state.hasSelection && !state.isFull);
    for (QAction* action : {add, wizard, duplicate}) {
        const QString tip = tooltipFor(action->text(), action->shortcut());
        action->setToolTip(
            state.isFull
                ? tr("%1: the cooktop file holds at most %2 recipes").arg(tip).arg(FileService::kMaxRecipes)
                : tip);
    }
    moveUp->setEnabled(free && state.canMoveUp);
    moveDown->setEnabled(free && state.canMoveDown);
    undo->setEnabled(free && state.canUndo);
    redo->setEnabled(free && state.canRedo);
    undo->setText(state.canUndo ? tr("Undo %1").arg(state.undoText) : tr("Undo"));
    redo->setText(state.canRedo ? tr("Redo %1").arg(state.redoText) : tr("Redo"));
    for (QAction* action : {undo, redo}) {
        action->setToolTip(tooltipFor(action->text(), action->shortcut()));
    }
    recentMenu->setEnabled(free && state.hasRecent);
    clearRecent->setEnabled(free && state.hasRecent);
}

} // namespace corvalen
