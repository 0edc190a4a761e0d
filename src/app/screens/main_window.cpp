#include "screens/main_window.h"

#include "errors.h"
#include "screens/actions.h"
#include "screens/home_screen.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "widgets/about_dialog.h"
#include "widgets/add_recipe_dialog.h"
#include "widgets/backup_history_dialog.h"
#include "widgets/edit_recipe_dialog.h"
#include "widgets/import_dialog.h"
#include "widgets/onboarding_dialog.h"
#include "widgets/recipe_wizard_dialog.h"
#include "widgets/save_success_dialog.h"
#include "widgets/simple_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace corvalen {

namespace {

// Runs `then` once the first paint of `window` is done and flushed to the screen.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            watched->removeEventFilter(this);
            // Queued: it runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_then();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

void afterFirstFrame(QWidget* window, std::function<void()> then) {
    new FirstFrameWatch(window, std::move(then));
}

} // namespace

namespace {

const QString kDefaultFileName = QStringLiteral("Recipes.FA1");
const QString kRecentKey = QStringLiteral("recent_files");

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

} // namespace

std::optional<QString> droppedRecipeFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().constFirst();
    const QString path = url.toLocalFile();
    if (!url.isLocalFile() || !path.endsWith(QLatin1String(".fa1"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return path;
}

MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent), m_platform(std::move(platform)), m_document(new RecipeDocument(this)),
      m_actions(new Actions(this)) {
    m_home = new HomeScreen(m_document, m_actions, this);
    setCentralWidget(m_home);
    setAcceptDrops(true);
    connectActions();
    connect(m_document, &RecipeDocument::recipesChanged, this, &MainWindow::updateActions);
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this, &MainWindow::updateActions);
    connect(m_home, &HomeScreen::selectionChanged, this, &MainWindow::updateActions);
    connect(m_home, &HomeScreen::driveOfferChosen, this, [this] {
        if (m_drive) {
            openPath(m_drive->filePath);
        }
    });
    rebuildRecentMenu();
    updateActions();
}

MainWindow::~MainWindow() {
    // The children go after this object; nothing of theirs may call back into it.
    m_document->undoStack()->disconnect(this);
    m_document->disconnect(this);
    m_home->disconnect(this);
    delete m_home;
}

void MainWindow::connectActions() {
    connect(m_actions->open, &QAction::triggered, this, &MainWindow::openFile);
    connect(m_actions->saveAs, &QAction::triggered, this, &MainWindow::saveFileAs);
    connect(m_actions->add, &QAction::triggered, this, &MainWindow::addRecipe);
    connect(m_actions->wizard, &QAction::triggered, this, &MainWindow::openRecipeWizard);
    connect(m_actions->edit, &QAction::triggered, this, &MainWindow::editRecipe);
    connect(m_actions->duplicate, &QAction::triggered, this, &MainWindow::duplicateRecipe);
    connect(m_actions->remove, &QAction::triggered, this, &MainWindow::deleteRecipe);
    connect(m_actions->undo, &QAction::triggered, m_document->undoStack(), &QUndoStack::undo);
    connect(m_actions->redo, &QAction::triggered, m_document->undoStack(), &QUndoStack::redo);
    connect(m_actions->backupHistory, &QAction::triggered, this, &MainWindow::showBackupHistory);
    connect(m_actions->exportCsv, &QAction::triggered, this, [this] { exportTo(ExchangeFormat::csv); });
    connect(m_actions->exportJson, &QAction::triggered, this, [this] { exportTo(ExchangeFormat::json); });
    connect(m_actions->importCsv, &QAction::triggered, this, [this] { importFrom(ExchangeFormat::csv); });
    connect(m_actions->importJson, &QAction::triggered, this, [this] { importFrom(ExchangeFormat::json); });
    connect(m_actions->about, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(m_actions->clearRecent, &QAction::triggered, this, [this] {
        if (m_platform.preferences) {
            m_platform.preferences->setStringList(kRecentKey, {});
        }
        rebuildRecentMenu();
    });
}

void MainWindow::updateActions() {
    const QUndoStack* stack = m_document->undoStack();
    ActionState state;
    state.hasRecipes = !m_document->isEmpty();
    state.hasSelection = m_home->selectedRecipe() != nullptr;
    state.isFull = m_document->recipes().size() >= std::size_t(FileService::kMaxRecipes);
    state.canUndo = stack->canUndo();
    state.canRedo = stack->canRedo();
    state.undoText = stack->undoText();
    state.redoText = stack->redoText();
    state.hasRecent = !recentFiles().isEmpty();
    state.dialogOpen = m_dialogDepth > 0;
    m_actions->update(state);
}

template <typename Run> auto MainWindow::withDialog(Run run) {
    ++m_dialogDepth;
    updateActions();
    struct Done {
        MainWindow* window;
        ~Done() {
            --window->m_dialogDepth;
            window->updateActions();
            window->m_home->takeFocusBack();
        }
    } done{this};
    return run();
}

// ---- Open and save -----------------------------------------------------------

bool MainWindow::confirmDiscardChanges() {
    if (!m_document->isModified()) {
        return true;
    }
    // An empty list cannot be saved, so it is not offered.
    const bool canSave = !m_document->isEmpty();
    const QStringList buttons = canSave ? QStringList{tr("Discard"), tr("Cancel"), tr("Save")}
                                        : QStringList{tr("Discard"), tr("Cancel")};
    const std::optional<int> chosen = withDialog([&] {
        return choose(this, tr("Unsaved Changes"), tr("Your recipes have unsaved changes."), QString(),
                      buttons, canSave ? 2 : 1, QStringLiteral("unsavedChangesDialog"));
    });
    const int answer = !chosen ? 0 : (*chosen == 2 ? 1 : (*chosen == 0 ? 2 : 0));
    if (answer == 1) {
        return saveFileAs();
    }
    return answer == 2;
}

void MainWindow::openFile() {
    if (!confirmDiscardChanges()) {
        return;
    }
    const std::optional<QString> path = withDialog([this] {
        return m_platform.fileDialogs
                   ? m_platform.fileDialogs->openFile(this, tr("Open Recipe File"),
                                                      {QStringLiteral("FA1"), QStringLiteral("fa1")})
                   : std::nullopt;
    });
    if (path) {
        loadFile(*path);
    }
}

bool MainWindow::openPath(const QString& path) {
    return confirmDiscardChanges() && loadFile(path);
}

bool MainWindow::loadFile(const QString& path) {
    m_home->setLoading(true);
    try {
        std::vector<Recipe> recipes = FileService::loadFile(path);
        m_home->setLoading(false);
        m_document->load(std::move(recipes), path);
    } catch (...) {
        m_home->setLoading(false);
        m_home->showNotice(tr("Error loading file: ") + currentErrorText());
        return false;
    }
    rememberRecent(path);
    return true;
}

bool MainWindow::confirmDataLoss() {
    const RecipeList& recipes = m_document->recipes();
    const int leftOut = std::max(0, int(recipes.size()) - FileService::kMaxRecipes);
    QStringList changed;
    int dropped = 0;
    const std::size_t stored = std::min<std::size_t>(recipes.size(), FileService::kMaxRecipes);
    for (std::size_t i = 0; i < stored; ++i) {
        const QString& name = recipes[i]->name();
        const QString back = recipes[i]->storedName();
        if (back.isEmpty()) {
            ++dropped; // a record without a name is not read back
        } else if (back != name) {
            changed << QStringLiteral("  • %1  →  %2").arg(shortName(name), shortName(back));
        }
    }
    if (leftOut == 0 && dropped == 0 && changed.isEmpty()) {
        return true;
    }
    QStringList lines;
    if (leftOut > 0) {
        lines << tr("The cooktop file holds at most %1 recipes: the last %2 will be left out.")
                     .arg(FileService::kMaxRecipes)
                     .arg(leftOut);
    }
    if (dropped > 0) {
        lines << (dropped == 1 ? tr("1 recipe has an empty name and will not be kept.")
                               : tr("%1 recipes have empty names and will not be kept.").arg(dropped));
    }
    if (!changed.isEmpty()) {
        lines << tr(
            "These names are too long or hold characters the cooktop cannot store, and will be cut or "
            "changed:");
        constexpr int kListed = 5; // the dialog must fit on a small screen
        lines << changed.mid(0, kListed);
        if (changed.size() > kListed) {
            lines << tr("  … and %1 more").arg(changed.size() - kListed);
        }
    }
    const std::optional<int> chosen = withDialog([&] {
        return choose(this, tr("Some Recipes Will Change"), tr("Not everything fits in the cooktop file."),
                      lines.join(QLatin1Char('\n')), {tr("Cancel"), tr("Save Anyway")}, 0,
                      QStringLiteral("dataLossDialog"));
    });
    return chosen == 1;
}

bool MainWindow::saveFileAs() {
    if (m_document->isEmpty() || !confirmDataLoss()) {
        return false;
    }
    // Starts where the file came from, so Enter puts it back in its place.
    const std::optional<QString> current = m_document->filePath();
    const std::optional<QString> path = withDialog([&] {
        return m_platform.fileDialogs
                   ? m_platform.fileDialogs->saveFile(this, tr("Save Recipe File"), QStringLiteral("FA1"),
                                                      current.value_or(kDefaultFileName))
                   : std::nullopt;
    });
    if (!path) {
        return false;
    }
    BackupService::BackupOutcome outcome;
    try {
        // The loaded file is backed up first; a backup that fails never stops the save.
        const std::vector<Recipe> recipes = m_document->snapshot();
        outcome = BackupService::saveWithBackup(current, [&] { FileService::saveFile(*path, recipes); });
    } catch (...) {
        m_home->showNotice(tr("Error saving file: ") + currentErrorText());
        return false;
    }
    m_document->markSaved(*path);
    withDialog([&] { SaveSuccessDialog::inform(this, m_platform.urlLauncher.get(), outcome.failure); });
    return true;
}

// ---- Recipe commands -----------------------------------------------------------

void MainWindow::addRecipe() {
    std::optional<Recipe> added =
        withDialog([this] { return AddRecipeDialog::getRecipe(this, m_document->snapshot()); });
    if (added) {
        m_document->addRecipe(std::move(*added));
    }
}

void MainWindow::openRecipeWizard() {
    if (std::optional<Recipe> created = withDialog([this] { return RecipeWizardDialog::getRecipe(this); })) {
        m_document->addRecipe(std::move(*created));
    }
}

void MainWindow::editRecipe() {
    const RecipePtr edited = m_home->selectedRecipe();
    if (!edited) {
        return;
    }
    std::optional<Recipe> result =
        withDialog([&] { return EditRecipeDialog::getRecipe(this, *edited, m_document->snapshot()); });
    // Nothing changed: nothing to save, nothing to undo.
    if (result) {
        m_document->editRecipe(edited, std::move(*result));
    }
}

void MainWindow::duplicateRecipe() {
    const RecipePtr source = m_home->selectedRecipe();
    if (!source) {
        return;
    }
    const std::optional<QString> name = withDialog([&] {
        return getText(this, tr("Copy Recipe"), tr("New recipe name"), source->name() + tr(" Copy"),
                       tr("Copy"));
    });
    // Any non-empty text is taken as typed; the file decides what it can store.
    if (name && !name->isEmpty()) {
        m_document->duplicateRecipe(source, *name);
    }
}

void MainWindow::deleteRecipe() {
    const RecipePtr target = m_home->selectedRecipe();
    if (!target) {
        return;
    }
    const QString text = tr("Are you sure you want to delete \"%1\"?").arg(target->name());
    if (withDialog([&] { return question(this, tr("Delete Recipe"), text, tr("Delete")); })) {
        m_document->deleteRecipe(target);
    }
}

// ---- Import, export and restore ------------------------------------------------

void MainWindow::exportTo(ExchangeFormat format) {
    const bool json = format == ExchangeFormat::json;
    const QString name = json ? QStringLiteral("JSON") : QStringLiteral("CSV");
    if (m_document->isEmpty()) {
        m_home->showNotice(tr("No recipes to export"));
        return;
    }
    const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
    const std::optional<QString> path = withDialog([&] {
        return m_platform.fileDialogs
                   ? m_platform.fileDialogs->saveFile(
                         this, tr("Export to %1").arg(name), extension,
                         besideLoadedFile(m_document->filePath(), QStringLiteral("recipes.") + extension))
                   : std::nullopt;
    });
    if (!path) {
        return;
    }
    try {
        const std::vector<Recipe> recipes = m_document->snapshot();
        ExportService::writeFile(*path,
                                 json ? ExportService::toJSON(recipes) : ExportService::toCSV(recipes));
    } catch (...) {
        m_home->showNotice(tr("Error exporting: ") + currentErrorText());
        return;
    }
    m_home->showNotice(tr("Exported %1 recipes to %2").arg(m_document->recipes().size()).arg(name));
}

void MainWindow::importFrom(ExchangeFormat format) {
    const bool json = format == ExchangeFormat::json;
    const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
    const std::optional<QString> path = withDialog([&] {
        return m_platform.fileDialogs
                   ? m_platform.fileDialogs->openFile(
                         this, json ? tr("Import from JSON") : tr("Import from CSV"), {extension})
                   : std::nullopt;
    });
    if (!path) {
        return;
    }
    std::vector<Recipe> imported;
    try {
        const QString text = ExportService::readFile(*path);
        imported = json ? ExportService::fromJSON(text) : ExportService::fromCSV(text);
    } catch (...) {
        m_home->showNotice(tr("Error importing: ") + currentErrorText());
        return;
    }
    if (imported.empty()) {
        m_home->showNotice(tr("No recipes found in file"));
        return;
    }
    const int count = int(imported.size());
    const std::optional<ImportChoice> choice = withDialog([&] { return getImportChoice(this, count); });
    // Replacing throws the current list away: unsaved changes are asked about first.
    if (!choice || (*choice == ImportChoice::replace && !confirmDiscardChanges())) {
        return;
    }
    if (*choice == ImportChoice::add) {
        m_document->importRecipes(std::move(imported));
        m_home->showNotice(tr("Added %1 recipes").arg(count));
    } else {
        m_document->replaceRecipes(std::move(imported), tr("Replace All"));
        m_home->showNotice(tr("Replaced with %1 recipes").arg(count));
    }
}

void MainWindow::showBackupHistory() {
    const std::optional<QString> path =
        withDialog([this] { return BackupHistoryDialog::getRestorePath(this); });
    if (path) {
        restoreBackup(*path);
    }
}

void MainWindow::restoreBackup(const QString& backupPath) {
    // The restored copy takes the list's place: unsaved changes are asked about first.
    if (!confirmDiscardChanges()) {
        return;
    }
    m_home->setLoading(true);
    std::vector<Recipe> recipes;
    try {
        recipes = FileService::loadFile(backupPath);
    } catch (...) {
        m_home->setLoading(false);
        m_home->showNotice(tr("Error loading backup: ") + currentErrorText());
        return;
    }
    m_home->setLoading(false);
    // A restored list belongs to no file: the next save asks for a name and backs up nothing.
    m_document->restoreRecipes(std::move(recipes));
    m_home->showNotice(tr("Backup restored. Save to keep changes."));
}

void MainWindow::showAboutDialog() {
    withDialog([this] { AboutDialog::about(this, m_platform.urlLauncher.get()); });
}

// ---- The window ------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    if (confirmDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        checkDrives();
        // Once per user, the introduction opens over the window's first frame.
        checkOnboarding();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A stick plugged in while the window was in the background is offered on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        checkDrives();
    }
}

void MainWindow::checkOnboarding() {
    if (!m_platform.preferences || !OnboardingDialog::shouldShow(*m_platform.preferences)) {
        return;
    }
    // Opened right after the window's first frame is drawn, so that the home screen is there
    // behind it; the start does not wait for it. The commands sleep until it closes.
    ++m_dialogDepth;
    updateActions();
    afterFirstFrame(this, [this] {
        auto* introduction = new OnboardingDialog(*m_platform.preferences, this);
        introduction->setAttribute(Qt::WA_DeleteOnClose);
        connect(introduction, &QDialog::finished, this, [this] {
            --m_dialogDepth;
            updateActions();
            m_home->takeFocusBack();
        });
        introduction->open();
    });
}

void MainWindow::checkDrives() {
    m_drive = m_platform.drives ? m_platform.drives->findCooktopDrive() : std::nullopt;
    m_home->setDriveOffer(m_drive ? m_drive->name : QString());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only one cooktop file is taken; anything else keeps the "no drop" cursor.
    if (m_dialogDepth == 0 && droppedRecipeFile(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppedRecipeFile(event->mimeData());
    if (m_dialogDepth > 0 || !path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drag is over: the question about unsaved changes must not run inside it.
    QTimer::singleShot(0, this, [this, file = *path] { openPath(file); });
}

// ---- Recent files ------------------------------------------------------------------

QStringList MainWindow::recentFiles() const {
    return m_platform.preferences ? m_platform.preferences->stringList(kRecentKey).mid(0, kRecentLimit)
                                  : QStringList();
}

void MainWindow::rememberRecent(const QString& path) {
    if (!m_platform.preferences) {
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    m_platform.preferences->setStringList(kRecentKey, recent.mid(0, kRecentLimit));
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    QMenu* menu = m_actions->recentMenu;
    // Later, not now: this may run inside the very entry's click.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        if (old != m_actions->clearRecent) {
            old->deleteLater();
        }
    }
    const QStringList recent = recentFiles();
    for (const QString& path : recent) {
        auto* entry = new QAction(QFileInfo(path).fileName(), menu);
        entry->setObjectName(QStringLiteral("recentFileAction"));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] {
            if (!QFileInfo(path).isFile()) {
                // Gone since it was opened: say so, and forget it.
                QStringList kept = recentFiles();
                kept.removeAll(path);
                m_platform.preferences->setStringList(kRecentKey, kept);
                rebuildRecentMenu();
                m_home->showNotice(tr("File not found: %1").arg(QDir::toNativeSeparators(path)));
                return;
            }
            openPath(path);
        });
        menu->addAction(entry);
    }
    menu->addSeparator();
    menu->addAction(m_actions->clearRecent);
    updateActions();
}

} // namespace corvalen
