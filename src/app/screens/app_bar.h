#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace corvalen {

class Actions;
class RecipeDocument;

// The home screen's top bar: the program's name, the open file and whether it has unsaved
// changes, and the buttons of the main commands with the menu of the others.
class AppBar : public QFrame {
    Q_OBJECT
public:
    AppBar(RecipeDocument* document, Actions* actions, QWidget* parent);

private:
    // Shows the document's file and unsaved state as they are now.
    void refresh();
    void addTitle(QHBoxLayout* row);
    void addFileState(QHBoxLayout* row);
    void addCommands(QHBoxLayout* row);
    QToolButton* buildMoreButton();

    RecipeDocument* m_document;
    Actions* m_actions;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_unsavedBadge = nullptr;
};

} // namespace corvalen
