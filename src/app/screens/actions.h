#pragma once

#include "shortcut_row.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace corvalen {

// What decides which commands can run.
struct ActionState {
    bool hasRecipes = false;
    bool hasSelection = false;
    int recipeCount = 0;
    int selectedCount = 0;  // the current recipe and every other one selected with it
    bool canMoveUp = false; // the selected recipe can move up in the list's own order
    bool canMoveDown = false;
    bool isFull = false; // the list holds as many recipes as the cooktop file can
    bool canUndo = false;
    bool canRedo = false;
    QString undoText; // the command undo would take back, e.g. "Delete "Tea""
    QString redoText;
    bool hasRecent = false;
    bool dialogOpen = false; // while a dialog is open over the window, no command starts
};

// Every command of the window as one action, with its text, shortcut and tooltip. Buttons
// and menus show these very actions; update() is the one place that enables them. Each
// action's object name is its command's name plus "Action" (e.g. "saveAsAction").
class Actions : public QObject {
    Q_OBJECT
public:
    explicit Actions(QWidget* window);

    void update(const ActionState& state);

    // Every shortcut as the About box and the introduction list them, in that order; the keys
    // are written here only.
    QList<ShortcutRow> shortcutRows() const;

    QAction* open;
    QAction* saveAs;
    QAction* add;
    QAction* wizard;
    QAction* edit;
    QAction* duplicate;
    QAction* remove;
    QAction* moveUp;
    QAction* moveDown;
    QAction* undo;
    QAction* redo;
    QAction* backupHistory;
    QAction* exportCsv;
    QAction* exportJson;
    QAction* exportSelectedCsv;
    QAction* exportSelectedJson;
    QAction* importCsv;
    QAction* importJson;
    QAction* mergeFile; // "Merge from File…": takes chosen recipes of another file
    QAction* clearRecent;
    QAction* about;
    QAction* highContrast; // checkable: the high-contrast colours
    // The unit temperatures are shown in; one of the two is checked.
    QAction* fahrenheit;
    QAction* celsius;
    QMenu* unitMenu;
    // Filled with one action per recent file by whoever keeps the list.
    QMenu* recentMenu;

    // Keys of the home screen that are no command of their own.
    QKeySequence findKeys;
    QKeySequence previousKeys;
    QKeySequence nextKeys;
    QKeySequence clearKeys;
    // The list's own selection keys, while it has the keyboard.
    QKeySequence extendUpKeys;
    QKeySequence extendDownKeys;
    QKeySequence selectAllKeys;

private:
    QAction* make(const char* name, const QString& text, char16_t glyph = 0);
};

} // namespace corvalen
