#pragma once

#include "file_flow.h"
#include "platform.h"
#include "recipe_document.h"
#include "temperature_unit.h"

#include <QMainWindow>
#include <optional>

class QMimeData;

namespace corvalen {

class Settings;

class Actions;
class HomeScreen;
class JournalKeeper;
class RecoveryFlow;

// The application window. Owns the document, the actions and their wiring; the file flow
// (open, save, import, export, restore, recent files) does the file work and asks its
// questions. The home screen in its middle shows the document and the selection.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = FileFlow::kRecentLimit;
    // The preference that keeps the High Contrast choice.

    explicit MainWindow(Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    RecipeDocument& document() { return *m_document; }
    HomeScreen& homeScreen() { return *m_home; }
    Actions& actions() { return *m_actions; }
    FileFlow& fileFlow() { return *m_flow; }
    // The files that opened, newest first (at most kRecentLimit).
    QStringList recentFiles() const;

    // Opens the file the program was started with, once the recovery question is answered.
    void openAtStart(const QString& path);
    // Writes the recovery journal now (the session ends, the program is told to stop).
    void keepUnsavedWork();

    // Another start of the program handed over this file (empty: none): the window comes to
    // the front and opens it as a dropped file, once no dialog is open.
    void openFromAnotherStart(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectActions();
    void updateActions();
    void followHighContrast();
    // Runs a dialog with every command switched off, and gives the keyboard back after.
    template <typename Run> auto withDialog(Run run);
    void dialogOpened();
    void dialogClosed();
    void addRecipe();
    void openRecipeWizard();
    void editRecipe();
    void duplicateRecipe();
    void deleteRecipe();
    // Several selected: copies of them all, named with " Copy", without asking.
    void duplicateSelected();
    // Several selected: one question for them all.
    void deleteSelected();
    // True when the user confirmed a deletion.
    bool confirmDeletion(const QString& id, const QString& title, const QString& text);
    // Moves the selected recipes one place up (-1) or down (1) in the list.
    void moveRecipe(int step);
    void showAboutDialog();
    void showIntroductionIfNew();
    // Asks about work left unsaved by an earlier run; the introduction and the start file wait.
    void offerRecovery();
    void rebuildRecentMenu();
    void offerDriveFile();
    void openPendingHandOvers();

    Platform m_platform;
    RecipeDocument* m_document;
    Actions* m_actions;
    HomeScreen* m_home;
    FileFlow* m_flow;
    JournalKeeper* m_journal;
    RecoveryFlow* m_recovery;
    bool m_recoveryPending = false;
    std::optional<QString> m_startFile;
    int m_dialogDepth = 0;
    bool m_shownOnce = false;
    Settings* m_settings = nullptr;
    std::optional<CooktopDrive> m_drive;
    QStringList m_handedOver; // files of other starts, waiting for a dialog to close
};

// The .FA1 file a drag carries, if it carries exactly one local file of that kind.
std::optional<QString> droppedRecipeFile(const QMimeData* data);

} // namespace corvalen
