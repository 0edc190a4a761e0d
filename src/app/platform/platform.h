#pragma once

#include "title_bar.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QWidget;

namespace corvalen {

// Native open/save dialogs. Both return a path, or nothing when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // `extensions` without dots, e.g. {"FA1", "fa1"}.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                            const QStringList& extensions) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& extension,
                                            const QString& suggestedName) = 0;
};

// Per-user key-value preferences (booleans).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // False when the stored preferences could not be read: every value is then unknown.
    virtual bool isReadable() const { return true; }
    virtual bool boolValue(const QString& key, bool defaultValue) const = 0;
    virtual void setBoolValue(const QString& key, bool value) = 0;
    virtual QStringList stringList(const QString& key) const = 0;
    virtual void setStringList(const QString& key, const QStringList& value) = 0;
};

// Opens a web address in the default browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// A mounted removable drive (a USB stick) whose top folder holds a cooktop file.
struct CooktopDrive {
    QString name;     // as the system shows it: the volume label, else its mount point
    QString filePath; // its "Recipes.FA1"
};

// How a drive is named to the user: its volume label, else the folder it is mounted on
// ("COOKTOP" for /media/me/COOKTOP), else its drive letter ("E:").
QString driveDisplayName(const QString& label, const QString& rootPath);

// Finds plugged-in removable drives that carry the cooktop's file. Asked at start and when
// the window becomes active; never polls.
class DriveScanner {
public:
    virtual ~DriveScanner() = default;
    virtual std::optional<CooktopDrive> findCooktopDrive() = 0;
};

// The answers a question of the file flow can get; each is one button.
enum class Answer {
    cancel,
    ok,
    save,
    discard,
    saveAnyway,
    overwrite,
    saveAs,
    reload,
    keep,
    retry,
    add,
    replace,
    saveWithoutBackup,
    recover,
    later,
    showDifferences, // shows how the file on disk differs from the list; the question then returns
    remove,          // "Delete"
    copy,
    restore,
    clearAll
};

// How a question is put to the user.
enum class QuestionKind {
    // Must be answered with a button: a click outside answers nothing. The default answer is
    // filled, the others outlined.
    decision,
    // Cancel, as plain text, and the other answer, filled; a click outside cancels. The
    // keyboard starts on Cancel.
    confirmation,
    // The same for an answer that destroys something: it is red and Enter presses Cancel.
    destructiveConfirmation
};

// A question for the user: the buttons are its answers, left to right.
struct Question {
    QString id; // names the dialog for tests and accessibility tools ("unsavedChangesDialog")
    QString title;
    QString text;
    QString detail;
    QList<Answer> answers;
    Answer defaultAnswer = Answer::cancel; // pressed by Enter; never a destructive one
    QuestionKind kind = QuestionKind::decision;
};

// A question answered with a line of text, as a name: one field, pre-filled and selected,
// Cancel and `accept`. Enter in the field does not close it; a click outside cancels.
struct TextQuestion {
    QString id;
    QString title;
    QString fieldLabel;
    QString initialText;
    Answer accept = Answer::ok;
};

// What the confirmation after a save reports.
struct SaveReport {
    QString path;          // the full path written
    QString note;          // what the file could not hold, empty when it holds the list exactly
    QString backupFailure; // why no backup of the replaced file could be made, empty otherwise
};

// The questions and confirmations of the file flow. Tests hand a fake its next answers.
class Prompts {
public:
    virtual ~Prompts() = default;
    // The answer pressed; Answer::cancel on Escape.
    virtual Answer ask(QWidget* parent, const Question& question) = 0;
    // The text when accepted; nothing when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const TextQuestion& question) = 0;
    // How to take `count` imported recipes: Answer::add, Answer::replace or Answer::cancel.
    virtual Answer askImport(QWidget* parent, int count) = 0;
    // "File Saved!" with what was written; `launcher` serves its donation button.
    virtual void confirmSaved(QWidget* parent, const SaveReport& report, UrlLauncher* launcher) = 0;
};

// The seams the main window is built with. Every seam is set: the program passes the real
// ones (createPlatform()), tests pass fakes, and no user of a seam checks it for null.
struct Platform {
    std::shared_ptr<FileDialogs> fileDialogs;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<DriveScanner> drives;
    std::shared_ptr<Prompts> prompts;
    // Where the recovery journals of unsaved work are kept: the per-user data folder, never
    // beside a recipe file. Empty: none is kept (tests that do not look at them).
    QString recoveryFolder{};
    // Asked for the dark title bar of the main window.
    std::shared_ptr<WindowAttributes> windowAttributes = systemWindowAttributes();

    bool isComplete() const {
        return fileDialogs && preferences && urlLauncher && drives && prompts && windowAttributes;
    }
};

// Whether the system asks programs for high contrast. Qt 6.4 does not tell; Windows is asked
// itself (its high-contrast setting), elsewhere the answer is no.
bool systemAsksForHighContrast();

// The real implementations around `prompts` (the program's own dialogs, which live above this
// layer), every seam set. A seam that cannot be set up is replaced by an inert one and
// reported in one debug line; the start goes on.
Platform createPlatform(std::shared_ptr<Prompts> prompts);

} // namespace corvalen
