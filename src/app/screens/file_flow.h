#pragma once

#include "platform.h"
#include "recipe_document.h"
#include "recovery_journal.h"
#include "services/export_service.h"
#include "services/file_check.h"
#include "services/file_fit.h"
#include "settings.h"

#include <QObject>
#include <QStringList>
#include <optional>

class QFileSystemWatcher;
class QWidget;

namespace corvalen {

// The way recipes come in and go out: opening, saving, importing, exporting, restoring a
// backup and the recent files, with every question these ask. It reads and writes the files;
// the window only starts its commands and shows what it reports. Its questions go through the
// platform's prompts, so tests answer them by name.
class FileFlow : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 8;

    // `window` is the parent of every dialog.
    FileFlow(RecipeDocument* document, Platform platform, QWidget* window);

    // The files that opened, newest first (at most kRecentLimit).
    QStringList recentFiles() const;

    // Asks what to do with unsaved changes. True when it is fine to go on (saved, discarded
    // or nothing to lose).
    bool confirmDiscardChanges();

    // Asks for a file, then opens it (after asking about unsaved changes).
    void openFile();
    // Opens this file (after asking about unsaved changes). True when it opened.
    bool openPath(const QString& path);
    // Opens an entry of the recent list; one that is gone is said so and forgotten.
    void openRecent(const QString& path);
    void clearRecent();
    // True when the file was written.
    bool saveFileAs();
    void exportTo(ExchangeFormat format);
    // Exports only `recipes` (the selected ones, in list order).
    void exportSelected(ExchangeFormat format, const RecipeList& recipes);
    void importFrom(ExchangeFormat format);
    // Asks for a .FA1, .json or .csv file and lets the user choose which of its recipes to take:
    // new ones go to the end, changed ones take its settings; one undoable step.
    void mergeFromFile();
    // Opens the backup history and restores the backup chosen there.
    void showBackupHistory();
    // Loads a backup copy as the working list (after asking about unsaved changes).
    void restoreBackup(const QString& backupPath);
    // Shows a recovered list as unsaved, with its file as the current file and the stamp that
    // file had when it was read, so that a save asks when another program wrote it since.
    void takeRecovered(JournalContent content);

    // Looks whether another program changed the current file, and asks once per change: to
    // reload it when nothing is unsaved, else tells that saving will ask. Runs when the file
    // watcher reports a change and when the window becomes active (removable drives may not
    // report changes); waits while a dialog is open.
    void checkDisk();
    // The window has a dialog open (questions wait until it closes).
    void setDialogOpen(bool open);

signals:
    // A dialog of the flow opens or closes: the window's commands sleep meanwhile.
    void dialogOpened();
    void dialogClosed();
    // A short message for the window's notice.
    void notice(const QString& text);
    void recentFilesChanged();
    // The user chose to throw the unsaved changes away.
    void changesDiscarded();
    // A list came in: a file opened, a backup restored, recipes imported or unsaved work recovered.
    void listTaken();

private:
    template <typename Run> auto withDialog(Run run);
    void exportRecipes(ExchangeFormat format, const std::vector<Recipe>& recipes, const QString& title);
    Answer ask(const Question& question);
    bool loadFile(const QString& path);
    // Tells what the opened file holds that this program will not keep.
    void tellWhatIsNotKept(const QString& path, const QByteArray& image);
    // Asks about it, and only asks: for a file the list does not come to belong to (a backup).
    FileCheck askAboutWhatIsNotKept(const QString& path, const QByteArray& image);
    bool confirmDataLoss(const FileFit& fit);
    // Where to save when the loaded file's folder is gone: a suggested path, or nothing.
    std::optional<QString> askWhenFolderIsGone(const QString& loaded);
    // Before replacing `target`: overwrite, save as or cancel when another program changed it.
    Answer confirmReplacingChangedFile(const QString& target);
    // Asks `question`; "Show Differences" shows the list against `path` on disk, then asks again.
    Answer askShowingDifferences(const Question& question, const QString& path);
    void showDiskDifferences(const QString& path);
    // The recipes of a file to merge, read by its extension as open and import read them.
    std::vector<Recipe> readRecipesToMerge(const QString& path, ImportReport* report);
    void watchCurrentFile();
    void rememberRecent(const QString& path);

    RecipeDocument* m_document;
    Platform m_platform;
    Settings m_settings; // over m_platform.preferences
    QWidget* m_window;
    QFileSystemWatcher* m_watcher;
    // What the opened file holds that a save would not keep, and which file it is.
    QString m_checkedPath;
    QStringList m_notKept;
    bool m_dialogOpen = false;
    bool m_checkPending = false;
    std::optional<FileStamp> m_noticed; // the change on disk already asked about
};

} // namespace corvalen
