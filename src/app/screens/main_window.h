#pragma once

#include "document/recipe_document.h"
#include "platform/platform.h"

#include <QMainWindow>
#include <optional>

class QMimeData;

namespace corvalen {

class Actions;
class HomeScreen;

// The application window. Owns the document, the actions and the file flows: open, save,
// import, export, backup history and restore, with their questions and notices. The home
// screen in its middle shows the document and the selection.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 8;

    explicit MainWindow(Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    RecipeDocument& document() { return *m_document; }
    HomeScreen& homeScreen() { return *m_home; }
    Actions& actions() { return *m_actions; }
    // The files that opened, newest first (at most kRecentLimit).
    QStringList recentFiles() const;

    // Asks what to do with unsaved changes ("Save", "Discard", "Cancel").
    // True when it is fine to go on (saved, discarded or nothing to lose).
    bool confirmDiscardChanges();

public slots:
    // Asks for a file, then opens it (after asking about unsaved changes).
    void openFile();
    // Opens this file (after asking about unsaved changes): the command line, a drop, a
    // recent file, a drive. True when it opened.
    bool openPath(const QString& path);
    // True when the file was written.
    bool saveFileAs();
    // Loads a backup copy as the working list: no current file, marked unsaved. Asks about
    // unsaved changes first.
    void restoreBackup(const QString& backupPath);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class ExchangeFormat { json, csv };

    void connectActions();
    void updateActions();
    // Runs a dialog with every command switched off, and gives the keyboard back after.
    template <typename Run> auto withDialog(Run run);
    bool loadFile(const QString& path);
    bool confirmDataLoss();
    void addRecipe();
    void openRecipeWizard();
    void editRecipe();
    void duplicateRecipe();
    void deleteRecipe();
    void showBackupHistory();
    void exportTo(ExchangeFormat format);
    void importFrom(ExchangeFormat format);
    void showAboutDialog();
    void checkOnboarding();
    void rememberRecent(const QString& path);
    void rebuildRecentMenu();
    void checkDrives();

    Platform m_platform;
    RecipeDocument* m_document;
    Actions* m_actions;
    HomeScreen* m_home;
    int m_dialogDepth = 0;
    bool m_shownOnce = false;
    std::optional<CooktopDrive> m_drive;
};

// The .FA1 file a drag carries, if it carries exactly one local file of that kind.
std::optional<QString> droppedRecipeFile(const QMimeData* data);

} // namespace corvalen
