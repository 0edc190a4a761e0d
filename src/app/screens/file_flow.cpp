#include "file_flow.h"

#include "backup_history_dialog.h"
#include "comparison_dialog.h"
#include "errors.h"
#include "merge_dialog.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_check.h"
#include "services/file_fit.h"
#include "services/file_service.h"
#include "services/recipe_diff.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>

namespace corvalen {

namespace {

const QString kDefaultFileName = QStringLiteral("Recipes.FA1");
// The most findings or names a question lists, so that it fits on a small screen.
constexpr int kListed = 5;

// A name as one short line for a message: control characters made visible, long ones cut.
QString shortName(const QString& name) {
    constexpr qsizetype kShown = 40;
    QString text = name.left(kShown + 1);
    for (QChar& c : text) {
        if (c.unicode() < 0x20) {
            c = QChar::ReplacementCharacter; // shown where the name holds a control character
        }
    }
    return text.size() > kShown ? text.left(kShown - 1) + QChar(0x2026) : text;
}

// The folder of the loaded file joined with `name`; `name` alone when nothing is loaded.
QString besideLoadedFile(const std::optional<QString>& loaded, const QString& name) {
    return loaded ? QFileInfo(*loaded).dir().filePath(name) : name;
}

// Two paths name the same file (links resolved where the file exists).
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString left = first.exists() ? first.canonicalFilePath() : first.absoluteFilePath();
    const QString right = second.exists() ? second.canonicalFilePath() : second.absoluteFilePath();
#ifdef Q_OS_WIN
    return left.compare(right, Qt::CaseInsensitive) == 0;
#else
    return left == right;
#endif
}

} // namespace

FileFlow::FileFlow(RecipeDocument* document, Platform platform, QWidget* window)
    : QObject(window), m_document(document), m_platform(std::move(platform)),
      m_settings(*m_platform.preferences), m_window(window), m_watcher(new QFileSystemWatcher(this)) {
    Q_ASSERT(m_platform.isComplete());
    // Queued: a save of ours reports too, and is known by then. The folder is watched as well:
    // a file deleted or renamed away drops out of the watch, and its return shows there.
    const auto queueCheck = [this] { QTimer::singleShot(0, this, &FileFlow::checkDisk); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, queueCheck);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, queueCheck);
}

template <typename Run> auto FileFlow::withDialog(Run run) {
    emit dialogOpened();
    struct Done {
        FileFlow* flow;
        ~Done() { emit flow->dialogClosed(); }
    } done{this};
    return run();
}

Answer FileFlow::ask(const Question& question) {
    return withDialog([&] { return m_platform.prompts->ask(m_window, question); });
}

// ---- Open and save -----------------------------------------------------------

bool FileFlow::confirmDiscardChanges() {
    if (!m_document->isModified()) {
        return true;
    }
    // An empty list cannot be saved, so it is not offered.
    const bool canSave = !m_document->isEmpty();
    Question question{QStringLiteral("unsavedChangesDialog"),
                      tr("Unsaved Changes"),
                      tr("Your recipes have unsaved changes."),
                      QString(),
                      canSave ? QList<Answer>{Answer::discard, Answer::cancel, Answer::save}
                              : QList<Answer>{Answer::discard, Answer::cancel},
                      canSave ? Answer::save : Answer::cancel};
    switch (ask(question)) {
    case Answer::save:
        return saveFileAs();
    case Answer::discard:
        emit changesDiscarded();
        return true;
    default:
        return false;
    }
}

void FileFlow::openFile() {
    if (!confirmDiscardChanges()) {
        return;
    }
    const std::optional<QString> path = withDialog([this] {
        return m_platform.fileDialogs->openFile(m_window, tr("Open Recipe File"),
                                                {QStringLiteral("FA1"), QStringLiteral("fa1")});
    });
    if (path) {
        loadFile(*path);
    }
}

bool FileFlow::openPath(const QString& path) {
    return confirmDiscardChanges() && loadFile(path);
}

bool FileFlow::loadFile(const QString& path) {
    QByteArray image;
    try {
        image = FileService::readImage(path);
        std::vector<Recipe> recipes = FileService::parseRecipes(image);
        m_document->load(std::move(recipes), path);
        m_document->setDiskStamp(FileStamp::of(path, image));
    } catch (...) {
        emit notice(tr("Error loading file: ") + currentErrorText());
        return false;
    }
    m_noticed.reset();
    watchCurrentFile();
    rememberRecent(path);
    tellWhatIsNotKept(path, image);
    emit listTaken();
    return true;
}

void FileFlow::tellWhatIsNotKept(const QString& path, const QByteArray& image) {
    const FileCheck check = askAboutWhatIsNotKept(path, image);
    m_checkedPath.clear();
    m_notKept.clear();
    if (check.losesData()) {
        m_checkedPath = path;
        m_notKept << check.summary();
    }
}

FileCheck FileFlow::askAboutWhatIsNotKept(const QString& path, const QByteArray& image) {
    const FileCheck check = checkRecipeImage(image);
    if (!check.losesData()) {
        return check;
    }
    QStringList detail = check.findings.mid(0, kListed);
    if (check.findings.size() > kListed) {
        detail << tr("… and %1 more").arg(check.findings.size() - kListed);
    }
    ask(Question{QStringLiteral("notKeptDialog"),
                 tr("Some Data Will Not Be Kept"),
                 QFileInfo(path).fileName() + QLatin1String(": ") + check.summary(),
                 detail.join(QLatin1Char('\n')),
                 {Answer::ok},
                 Answer::ok});
    return check;
}

bool FileFlow::confirmDataLoss(const FileFit& fit) {
    // The opened file's unreadable data goes with a save over it; said again before each one.
    const std::optional<QString>& current = m_document->filePath();
    const bool losesFileData = !m_notKept.isEmpty() && current && sameFile(*current, m_checkedPath);
    if (fit.exact() && !losesFileData) {
        return true;
    }
    QStringList lines;
    if (losesFileData) {
        lines << QFileInfo(m_checkedPath).fileName() + QLatin1String(": ") + m_notKept.join(QLatin1Char(' '));
    }
    lines << fit.description(shortName, kListed);
    // Every recipe may fit while the file's unreadable data still goes: say only what is true.
    const Question question{QStringLiteral("dataLossDialog"),
                            fit.exact() ? tr("Some Data Will Not Be Kept") : tr("Some Recipes Will Change"),
                            fit.exact() ? tr("Data the program could not read will not be kept.")
                                        : tr("Not everything fits in the cooktop file."),
                            lines.join(QLatin1Char('\n')),
                            {Answer::cancel, Answer::saveAnyway},
                            Answer::cancel};
    return ask(question) == Answer::saveAnyway;
}

namespace {

// The save confirmation's note on a file that could not hold the list exactly.
QString fitNote(const FileFit& fit) {
    QStringList lines;
    if (fit.lost() > 0) {
        lines << (fit.lost() == 1
                      ? FileFlow::tr("Saved %1 of %2 recipes; 1 was left out and is only in this window.")
                            .arg(fit.total - 1)
                            .arg(fit.total)
                      : FileFlow::tr("Saved %1 of %2 recipes; %3 were left out and are only in this window.")
                            .arg(fit.total - fit.lost())
                            .arg(fit.total)
                            .arg(fit.lost()));
    }
    if (!fit.changedNames.isEmpty()) {
        lines << (fit.changedNames.size() == 1
                      ? FileFlow::tr(
                            "1 name was cut or changed to fit; the full name is only in this window.")
                      : FileFlow::tr("%1 names were cut or changed to fit; the full names are only in this "
                                     "window.")
                            .arg(fit.changedNames.size()));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::optional<QString> FileFlow::askWhenFolderIsGone(const QString& loaded) {
    const QFileInfo file(loaded);
    for (;;) {
        const Question question{
            QStringLiteral("folderGoneDialog"),
            tr("Folder Not Found"),
            tr("The folder of %1 is no longer there. Was the drive removed?").arg(file.fileName()),
            tr("%1\nPut the drive back and choose Try Again, or save the recipes somewhere else.")
                .arg(QDir::toNativeSeparators(file.absolutePath())),
            {Answer::cancel, Answer::saveAs, Answer::retry},
            Answer::retry};
        switch (ask(question)) {
        case Answer::retry:
            if (file.dir().exists()) {
                return loaded;
            }
            break;
        case Answer::saveAs:
            return file.fileName(); // the dialog chooses its folder; the user sees which
        default:
            return std::nullopt;
        }
    }
}

Answer FileFlow::confirmReplacingChangedFile(const QString& target) {
    const std::optional<FileStamp>& seen = m_document->diskStamp();
    if (!seen || !sameFile(seen->path, target) || !seen->changedOnDisk()) {
        return Answer::overwrite;
    }
    const Question question{
        QStringLiteral("changedOnDiskDialog"),
        tr("File Changed"),
        tr("%1 was changed by another program since you opened it.").arg(QFileInfo(target).fileName()),
        tr("Overwrite replaces that version with yours (a backup of it is kept). "
           "Save As… keeps both."),
        {Answer::cancel, Answer::showDifferences, Answer::saveAs, Answer::overwrite},
        Answer::cancel};
    return askShowingDifferences(question, seen->path);
}

Answer FileFlow::askShowingDifferences(const Question& question, const QString& path) {
    for (;;) {
        const Answer answer = ask(question);
        if (answer != Answer::showDifferences) {
            return answer;
        }
        showDiskDifferences(path);
    }
}

void FileFlow::showDiskDifferences(const QString& path) {
    std::vector<Recipe> onDisk;
    try {
        onDisk = FileService::loadFile(path);
    } catch (...) {
        emit notice(tr("Error loading file: ") + currentErrorText());
        return;
    }
    const QString name = QFileInfo(path).fileName();
    withDialog([&] {
        ComparisonDialog::compare(
            m_window, tr("Differences"),
            tr("What turns the list shown here into %1 as it is on disk now:").arg(name),
            m_document->snapshot(), onDisk, m_settings.temperatureUnit());
    });
}

bool FileFlow::saveFileAs() {
    if (m_document->isEmpty()) {
        return false;
    }
    // The list cannot change while the save's dialogs are open: taken, and fitted, once.
    const std::vector<Recipe> recipes = m_document->snapshot();
    const FileFit fit = fitInFile(recipes);
    if (!confirmDataLoss(fit)) {
        return false;
    }
    // Starts where the file came from, so Enter puts it back in its place.
    const std::optional<QString> current = m_document->filePath();
    QString suggested = current.value_or(kDefaultFileName);
    // A pulled drive: the dialog would quietly start somewhere else.
    if (current && !QFileInfo(*current).dir().exists()) {
        const std::optional<QString> where = askWhenFolderIsGone(*current);
        if (!where) {
            return false;
        }
        suggested = *where;
    }
    std::optional<QString> path;
    for (;;) {
        path = withDialog([&] {
            return m_platform.fileDialogs->saveFile(m_window, tr("Save Recipe File"), QStringLiteral("FA1"),
                                                    suggested);
        });
        if (!path) {
            return false;
        }
        const Answer answer = confirmReplacingChangedFile(*path);
        if (answer == Answer::overwrite) {
            break;
        }
        if (answer != Answer::saveAs) {
            return false;
        }
        suggested = *path;
    }
    QByteArray written; // the image the file now holds
    BackupService::BackupOutcome outcome;
    try {
        // The file about to be replaced is backed up first, under its own name, and the loaded
        // file too when the list goes elsewhere (as it always was). When the replaced file
        // cannot be backed up, the user decides before anything is written; a failed backup of
        // the loaded file, which stays as it is, is told after the save.
        const auto write = [&] { written = FileService::saveFile(*path, recipes); };
        const auto withoutBackup = [&](const QString& reason) {
            return ask(Question{QStringLiteral("noBackupDialog"),
                                tr("No Backup"),
                                tr("No backup of %1 can be made: %2. Save without a backup?")
                                    .arg(QFileInfo(*path).fileName(), reason),
                                tr("Backups are kept in %1.").arg(BackupService::backupDirectory()),
                                {Answer::cancel, Answer::saveWithoutBackup},
                                Answer::cancel}) == Answer::saveWithoutBackup;
        };
        BackupService::BackupOutcome loaded;
        outcome = BackupService::saveWithBackup(
            *path,
            [&] {
                if (current && !sameFile(*current, *path)) {
                    loaded = BackupService::saveWithBackup(current, write);
                } else {
                    write();
                }
            },
            withoutBackup);
        if (!outcome.written) {
            return false;
        }
        if (outcome.failure.isEmpty()) {
            outcome.failure = loaded.failure;
        }
    } catch (...) {
        emit notice(tr("Error saving file: ") + currentErrorText());
        return false;
    }
    if (!m_checkedPath.isEmpty() && sameFile(*path, m_checkedPath)) {
        m_checkedPath.clear();
        m_notKept.clear(); // that file now holds only what the list wrote
    }
    m_document->setDiskStamp(FileStamp::of(*path, written));
    m_noticed.reset();
    // A file that lacks part of the list is no saved state of it.
    m_document->markSaved(*path, fit.exact());
    watchCurrentFile();
    withDialog([&] {
        m_platform.prompts->confirmSaved(m_window, SaveReport{*path, fitNote(fit), outcome.failure},
                                         m_platform.urlLauncher.get());
    });
    return true;
}

// ---- Changes by other programs ---------------------------------------------------

void FileFlow::setDialogOpen(bool open) {
    m_dialogOpen = open;
    if (!open && m_checkPending) {
        m_checkPending = false;
        QTimer::singleShot(0, this, &FileFlow::checkDisk);
    }
}

void FileFlow::watchCurrentFile() {
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty()) {
        m_watcher->removePaths(watched);
    }
    const std::optional<FileStamp>& seen = m_document->diskStamp();
    if (!seen) {
        return;
    }
    // A file replaced by renaming drops out of the watch; it is added again here.
    if (QFileInfo::exists(seen->path)) {
        m_watcher->addPath(seen->path);
    }
    const QString folder = QFileInfo(seen->path).absolutePath();
    if (QFileInfo(folder).isDir()) {
        m_watcher->addPath(folder);
    }
}

namespace {

// What m_noticed holds once the file was told gone: no file has a negative size.
FileStamp goneStamp(const QString& path) {
    return FileStamp{path, -1, {}, {}};
}

bool isGoneStamp(const std::optional<FileStamp>& stamp) {
    return stamp && stamp->size < 0;
}

} // namespace

void FileFlow::checkDisk() {
    const std::optional<FileStamp> seen = m_document->diskStamp();
    const std::optional<QString>& current = m_document->filePath();
    if (!seen || !current || !sameFile(*current, seen->path)) {
        return;
    }
    if (m_dialogOpen) {
        m_checkPending = true;
        return;
    }
    watchCurrentFile();
    const QFileInfo file(seen->path);
    const QString name = file.fileName();
    // Deleted or moved away while its folder stays: the list is the only copy left, so it
    // counts as unsaved and closing asks. A folder gone too is a drive taken out, which takes
    // the file with it; saving then asks where to.
    if (!file.exists()) {
        if (!isGoneStamp(m_noticed) && file.dir().exists()) {
            m_noticed = goneStamp(seen->path);
            m_document->markUnsaved();
            emit notice(
                tr("%1 was deleted or moved by another program. Its recipes are now only in this window.")
                    .arg(name));
        }
        return;
    }
    const std::optional<FileStamp> now = seen->changedOnDisk();
    if (!now && isGoneStamp(m_noticed)) {
        m_noticed.reset(); // back as it was: a later deletion is told again
    }
    // Asked once per change: the same bytes under the same time are the same change.
    if (!now || (m_noticed && m_noticed->hash == now->hash && m_noticed->size == now->size &&
                 m_noticed->modified == now->modified)) {
        return;
    }
    m_noticed = now;
    if (m_document->isModified()) {
        ask(Question{QStringLiteral("changedWhileEditingDialog"),
                     tr("File Changed"),
                     tr("%1 was changed by another program.").arg(name),
                     tr("Your unsaved changes are kept. When you save, you choose whether to overwrite "
                        "that version or save yours under another name."),
                     {Answer::ok},
                     Answer::ok});
        return;
    }
    const Answer answer = askShowingDifferences(
        Question{QStringLiteral("reloadDialog"),
                 tr("File Changed"),
                 tr("%1 was changed by another program.").arg(name),
                 tr("Reload it to see that version, or keep the recipes shown here (they then count as "
                    "unsaved, so nothing is lost on closing)."),
                 {Answer::showDifferences, Answer::keep, Answer::reload},
                 Answer::reload},
        seen->path);
    if (answer == Answer::reload) {
        loadFile(seen->path);
    } else {
        // The list shown is no longer what the file holds.
        m_document->markUnsaved();
    }
}

// ---- Import, export and restore ------------------------------------------------

void FileFlow::exportTo(ExchangeFormat format) {
    exportRecipes(format, m_document->snapshot(), tr("Export to %1").arg(ExportService::formatName(format)));
}

void FileFlow::exportSelected(ExchangeFormat format, const RecipeList& recipes) {
    std::vector<Recipe> copies;
    copies.reserve(recipes.size());
    for (const RecipePtr& r : recipes) {
        copies.push_back(*r);
    }
    exportRecipes(format, copies, tr("Export Selected to %1").arg(ExportService::formatName(format)));
}

void FileFlow::exportRecipes(ExchangeFormat format, const std::vector<Recipe>& recipes,
                             const QString& title) {
    if (recipes.empty()) {
        emit notice(tr("No recipes to export"));
        return;
    }
    const QString extension = ExportService::formatExtension(format);
    const std::optional<QString> path = withDialog([&] {
        return m_platform.fileDialogs->saveFile(
            m_window, title, extension,
            besideLoadedFile(m_document->filePath(), QStringLiteral("recipes.") + extension));
    });
    if (!path) {
        return;
    }
    try {
        ExportService::writeFile(*path, ExportService::toText(format, recipes));
    } catch (...) {
        emit notice(tr("Error exporting: ") + currentErrorText());
        return;
    }
    emit notice(tr("Exported %1 recipes to %2").arg(recipes.size()).arg(ExportService::formatName(format)));
}

void FileFlow::importFrom(ExchangeFormat format) {
    const std::optional<QString> path = withDialog([&] {
        return m_platform.fileDialogs->openFile(
            m_window, format == ExchangeFormat::json ? tr("Import from JSON") : tr("Import from CSV"),
            {ExportService::formatExtension(format)});
    });
    if (!path) {
        return;
    }
    std::vector<Recipe> imported;
    ImportReport report;
    try {
        const QString text = ExportService::readFile(*path);
        imported = ExportService::fromText(format, text, &report);
    } catch (...) {
        emit notice(tr("Error importing: ") + currentErrorText());
        return;
    }
    // Rows skipped and values adjusted are told with the outcome.
    const auto withReport = [&report](const QString& text) {
        return report.isClean() ? text : text + QLatin1String(". ") + report.summary();
    };
    if (imported.empty()) {
        emit notice(withReport(tr("No recipes found in file")));
        return;
    }
    const int count = int(imported.size());
    const Answer choice = withDialog([&] { return m_platform.prompts->askImport(m_window, count); });
    // Replacing throws the current list away: unsaved changes are asked about first.
    if (choice == Answer::add) {
        m_document->importRecipes(std::move(imported));
        emit notice(withReport(tr("Added %1 recipes").arg(count)));
        emit listTaken();
    } else if (choice == Answer::replace && confirmDiscardChanges()) {
        m_document->replaceRecipes(std::move(imported), tr("Replace All"));
        emit notice(withReport(tr("Replaced with %1 recipes").arg(count)));
        emit listTaken();
    }
}

std::vector<Recipe> FileFlow::readRecipesToMerge(const QString& path, ImportReport* report) {
    if (const std::optional<ExchangeFormat> format = ExportService::formatOfPath(path)) {
        return ExportService::fromText(*format, ExportService::readFile(path), report);
    }
    if (QFileInfo(path).suffix().compare(QLatin1String("fa1"), Qt::CaseInsensitive) == 0) {
        return FileService::loadFile(path);
    }
    throw FormatError(tr("%1 is not a .FA1, .json or .csv file").arg(QFileInfo(path).fileName()));
}

void FileFlow::mergeFromFile() {
    const std::optional<QString> path = withDialog([this] {
        return m_platform.fileDialogs->openFile(
            m_window, tr("Merge from File"),
            {QStringLiteral("FA1"), QStringLiteral("fa1"), QStringLiteral("json"), QStringLiteral("csv")});
    });
    if (!path) {
        return;
    }
    std::vector<Recipe> theirs;
    ImportReport report;
    try {
        theirs = readRecipesToMerge(*path, &report);
    } catch (...) {
        emit notice(tr("Error merging: ") + currentErrorText());
        return;
    }
    const auto withReport = [&report](const QString& text) {
        if (report.isClean()) {
            return text;
        }
        return text + (text.endsWith(QLatin1Char('.')) ? QLatin1String(" ") : QLatin1String(". ")) +
               report.summary();
    };
    if (theirs.empty()) {
        emit notice(withReport(tr("No recipes found in file")));
        return;
    }
    const QString name = QFileInfo(*path).fileName();
    const std::vector<Recipe> ours = m_document->snapshot();
    const RecipeDiff diff = RecipeDiff::compare(ours, theirs);
    if (diff.added.isEmpty() && diff.changed.isEmpty()) {
        emit notice(withReport(tr("Nothing to merge: every recipe in %1 is already in the list.").arg(name)));
        return;
    }
    const std::optional<MergeChoice> choice = withDialog([&] {
        return MergeDialog::getChoice(m_window, ours, theirs, diff, name, m_settings.temperatureUnit());
    });
    if (!choice) {
        return;
    }
    // The list has not changed meanwhile: the dialog was modal.
    const RecipeList& recipes = m_document->recipes();
    std::vector<std::pair<RecipePtr, Recipe>> changes;
    for (int i : choice->changed) {
        const RecipeDiff::Changed& changed = diff.changed[i];
        const RecipePtr& recipe = recipes[std::size_t(changed.positionA)];
        // Its settings; the name stays the list's (it may hold more than the file stores).
        changes.emplace_back(recipe,
                             Recipe(recipe->name(), theirs[std::size_t(changed.positionB)].settings()));
    }
    std::vector<Recipe> added;
    for (int i : choice->added) {
        added.push_back(theirs[std::size_t(diff.added[i].position)]);
    }
    const int count = int(changes.size() + added.size());
    const QString text = count == 1 ? tr("Merge 1 recipe from %1").arg(name)
                                    : tr("Merge %1 recipes from %2").arg(count).arg(name);
    m_document->mergeRecipes(std::move(changes), std::move(added), text);
    emit notice(withReport(count == 1 ? tr("Merged 1 recipe from %1").arg(name)
                                      : tr("Merged %1 recipes from %2").arg(count).arg(name)));
}

void FileFlow::showBackupHistory() {
    BackupFolder shelf;
    // Comparing reads the backup here: only the flow reads recipe files.
    const auto compare = [this](QWidget* over, const BackupInfo& backup) {
        const std::vector<Recipe> recipes = FileService::loadFile(backup.path);
        return ComparisonDialog::compare(over, tr("Compare with Backup"),
                                         tr("What restoring %1 from %2 would change in the list:")
                                             .arg(backup.originalName, backup.formattedDateTime()),
                                         m_document->snapshot(), recipes, m_settings.temperatureUnit(),
                                         tr("Restore"));
    };
    const std::optional<QString> path = withDialog(
        [&] { return BackupHistoryDialog::getRestorePath(m_window, shelf, *m_platform.prompts, compare); });
    if (path) {
        restoreBackup(*path);
    }
}

void FileFlow::restoreBackup(const QString& backupPath) {
    // The restored copy takes the list's place: unsaved changes are asked about first.
    if (!confirmDiscardChanges()) {
        return;
    }
    // A backup comes in as any file does: its bytes read and checked, and what will not be
    // kept of it told.
    QByteArray image;
    std::vector<Recipe> recipes;
    try {
        image = FileService::readImage(backupPath);
        recipes = FileService::parseRecipes(image);
    } catch (...) {
        emit notice(tr("Error loading backup: ") + currentErrorText());
        return;
    }
    // A restored list belongs to no file: the next save asks for a name.
    m_document->restoreRecipes(std::move(recipes));
    askAboutWhatIsNotKept(backupPath, image);
    emit notice(tr("Backup restored. Save to keep changes."));
    emit listTaken();
}

void FileFlow::takeRecovered(JournalContent content) {
    m_document->load(std::move(content.recipes), content.filePath);
    m_document->setDiskStamp(content.stamp);
    // Unsaved, with no state to undo back to: nothing reaches the file until a save.
    m_document->markUnsaved();
    m_checkedPath.clear();
    m_notKept.clear();
    // A change on disk was told with the recovery question; the save asks about it again.
    m_noticed = content.stamp ? content.stamp->changedOnDisk() : std::nullopt;
    watchCurrentFile();
    emit listTaken();
}

// ---- Recent files ------------------------------------------------------------------

QStringList FileFlow::recentFiles() const {
    return m_settings.recentFiles().mid(0, kRecentLimit);
}

void FileFlow::rememberRecent(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentFiles();
    recent.removeIf([&](const QString& entry) { return sameFile(entry, absolute); });
    recent.prepend(absolute);
    m_settings.setRecentFiles(recent.mid(0, kRecentLimit));
    emit recentFilesChanged();
}

void FileFlow::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        // Gone since it was opened: say so, and forget it.
        QStringList kept = recentFiles();
        kept.removeAll(path);
        m_settings.setRecentFiles(kept);
        emit recentFilesChanged();
        emit notice(tr("File not found: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    openPath(path);
}

void FileFlow::clearRecent() {
    m_settings.setRecentFiles({});
    emit recentFilesChanged();
}

} // namespace corvalen
