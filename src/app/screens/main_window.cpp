#include "main_window.h"

#include "about_dialog.h"
#include "accessibility.h"
#include "actions.h"
#include "add_recipe_dialog.h"
#include "corvalen_theme.h"
#include "edit_recipe_dialog.h"
#include "file_flow.h"
#include "home_screen.h"
#include "keyboard.h"
#include "onboarding_dialog.h"
#include "recipe_wizard_dialog.h"
#include "recovery_flow.h"
#include "recovery_journal.h"
#include "services/file_service.h"
#include "settings.h"
#include "temperature_unit.h"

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

namespace corvalen {

// Gives a path for exactly one local file whose name ends in .fa1 in any case, so "Recipes.FA1"
// passes while two files, a web address or plain text do not. It goes by the name alone and does
// not open the file.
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
    renewAccessibleInterface(this); // hides what a sheet covers
    installKeyboardRules();
    // The unit comes first: the home screen shows temperatures in it.
    Q_ASSERT(m_platform.isComplete());
    m_settings = new Settings(*m_platform.preferences, this);
    const TemperatureUnit unit = m_settings->temperatureUnit();
    (unit == TemperatureUnit::celsius ? m_actions->celsius : m_actions->fahrenheit)->setChecked(true);
    m_home = new HomeScreen(m_document, m_actions, unit, this);
    setCentralWidget(m_home);
    setAcceptDrops(true);
    m_flow = new FileFlow(m_document, m_platform, this);
    connect(m_flow, &FileFlow::dialogOpened, this, &MainWindow::dialogOpened);
    connect(m_flow, &FileFlow::dialogClosed, this, &MainWindow::dialogClosed);
    connect(m_flow, &FileFlow::notice, m_home, &HomeScreen::showNotice);
    connect(m_flow, &FileFlow::recentFilesChanged, this, &MainWindow::rebuildRecentMenu);
    // Once the command that brought the list in has given the keyboard back.
    connect(m_flow, &FileFlow::listTaken, m_home,
            [home = m_home] { QTimer::singleShot(0, home, &HomeScreen::focusList); });
    m_journal = new JournalKeeper(m_document, m_platform.recoveryFolder, this);
    connect(m_flow, &FileFlow::changesDiscarded, m_journal, &JournalKeeper::discard);
    connect(m_journal, &JournalKeeper::failed, m_home, [this](const QString& reason) {
        m_home->showNotice(tr("Unsaved changes cannot be kept for recovery: %1").arg(reason));
    });
    m_recovery = new RecoveryFlow(m_flow, m_journal, m_platform, this);
    connect(m_recovery, &RecoveryFlow::dialogOpened, this, &MainWindow::dialogOpened);
    connect(m_recovery, &RecoveryFlow::dialogClosed, this, &MainWindow::dialogClosed);
    connect(m_recovery, &RecoveryFlow::notice, m_home, &HomeScreen::showNotice);
    connectActions();
    connect(m_document, &RecipeDocument::recipesChanged, this, &MainWindow::updateActions);
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this, &MainWindow::updateActions);
    connect(m_document, &RecipeDocument::currentRecipeChanged, this, &MainWindow::updateActions);
    connect(m_document, &RecipeDocument::selectionChanged, this, &MainWindow::updateActions);
    connect(m_home, &HomeScreen::listOrderShownChanged, this, &MainWindow::updateActions);
    connect(m_home, &HomeScreen::driveOfferChosen, this, [this] {
        if (m_drive) {
            m_flow->openPath(m_drive->filePath);
        }
    });
    rebuildRecentMenu();
    updateActions();
    followHighContrast();
}

void MainWindow::followHighContrast() {
    // The user's choice when made, else what the system asks for.
    const bool on = m_settings->highContrast(systemAsksForHighContrast());
    m_actions->highContrast->setChecked(on);
    setHighContrast(on);
    connect(m_actions->highContrast, &QAction::toggled, m_settings, &Settings::setHighContrast);
    // The theme and the views follow the settings, whoever changes them.
    connect(m_settings, &Settings::changed, this, [this](Settings::Name name) {
        if (name == Settings::Name::highContrast) {
            setHighContrast(m_settings->highContrast(false));
        } else if (name == Settings::Name::temperatureUnit) {
            m_home->setTemperatureUnit(m_settings->temperatureUnit());
        }
    });
}

// QObject deletes children after this class's part of the window is gone, and signals sent during
// that time would reach slots of an object already taken apart.
MainWindow::~MainWindow() {
    // The children go after this object; nothing of theirs may call back into it.
    m_document->undoStack()->disconnect(this);
    m_document->disconnect(this);
    m_home->disconnect(this);
    m_flow->disconnect(this);
    m_recovery->disconnect(this);
    // The journal listens to the document as well, and must not take the document's end for a
    // change worth recording.
    m_document->undoStack()->disconnect(m_journal);
    m_document->disconnect(m_journal);
    // Deleted by hand while the document and the actions still exist: the home screen keeps plain
    // pointers to both, and as mere children they could go first.
    delete m_home;
}

void MainWindow::connectActions() {
    // Each command gives the keyboard back where it was, or to the list when that went away.
    const auto bind = [this](QAction* action, auto&& command) {
        connect(action, &QAction::triggered, this, [this, command] {
            const QPointer<QWidget> focus = QApplication::focusWidget();
            command();
            m_home->restoreFocus(focus);
        });
    };
    // Every file comes in and goes out through the flow.
    bind(m_actions->open, [this] { m_flow->openFile(); });
    bind(m_actions->saveAs, [this] { m_flow->saveFileAs(); });
    bind(m_actions->add, [this] { addRecipe(); });
    bind(m_actions->wizard, [this] { openRecipeWizard(); });
    bind(m_actions->edit, [this] { editRecipe(); });
    bind(m_actions->duplicate, [this] { duplicateRecipe(); });
    bind(m_actions->remove, [this] { deleteRecipe(); });
    bind(m_actions->moveUp, [this] { moveRecipe(-1); });
    bind(m_actions->moveDown, [this] { moveRecipe(1); });
    bind(m_actions->undo, [this] { m_document->undoStack()->undo(); });
    bind(m_actions->redo, [this] { m_document->undoStack()->redo(); });
    bind(m_actions->backupHistory, [this] { m_flow->showBackupHistory(); });
    using Format = ExchangeFormat;
    bind(m_actions->exportCsv, [this] { m_flow->exportTo(Format::csv); });
    bind(m_actions->exportJson, [this] { m_flow->exportTo(Format::json); });
    bind(m_actions->exportSelectedCsv,
         [this] { m_flow->exportSelected(Format::csv, m_document->selectedRecipes()); });
    bind(m_actions->exportSelectedJson,
         [this] { m_flow->exportSelected(Format::json, m_document->selectedRecipes()); });
    bind(m_actions->importCsv, [this] { m_flow->importFrom(Format::csv); });
    bind(m_actions->importJson, [this] { m_flow->importFrom(Format::json); });
    bind(m_actions->mergeFile, [this] { m_flow->mergeFromFile(); });
    bind(m_actions->about, [this] { showAboutDialog(); });
    connect(m_actions->clearRecent, &QAction::triggered, m_flow, &FileFlow::clearRecent);
    connect(m_actions->fahrenheit, &QAction::triggered, m_settings,
            [this] { m_settings->setTemperatureUnit(TemperatureUnit::fahrenheit); });
    connect(m_actions->celsius, &QAction::triggered, m_settings,
            [this] { m_settings->setTemperatureUnit(TemperatureUnit::celsius); });
}

// Builds the whole state anew on each call and keeps nothing from the last one, so any change may
// call it, in any order or twice over.
void MainWindow::updateActions() {
    const QUndoStack* stack = m_document->undoStack();
    ActionState state;
    state.hasRecipes = !m_document->isEmpty();
    state.hasSelection = m_document->currentRecipe() != nullptr;
    state.recipeCount = int(m_document->recipes().size());
    state.selectedCount = m_document->selectedCount();
    // Moves follow the list's own order, which the list shows only unfiltered and unsorted; the
    // selected recipes move together, as far as the first and the last can go.
    const RecipeList selected = m_document->selectedRecipes();
    // The test for an empty selection comes first, since front() and back() below need at least
    // one recipe.
    const bool inListOrder = !selected.empty() && m_home->showsListOrder();
    // With 10 recipes and those at 0 and 4 selected, up is off because the first is at the top,
    // and down is on because 4 + 1 is less than 10.
    state.canMoveUp = inListOrder && m_document->indexOf(selected.front().get()) > 0;
    state.canMoveDown = inListOrder && m_document->indexOf(selected.back().get()) + 1 < state.recipeCount;
    state.isFull = m_document->recipes().size() >= std::size_t(FileService::kMaxRecipes);
    state.canUndo = stack->canUndo();
    state.canRedo = stack->canRedo();
    state.undoText = stack->undoText();
    state.redoText = stack->redoText();
    state.hasRecent = !recentFiles().isEmpty();
    state.dialogOpen = m_dialogDepth > 0;
    m_actions->update(state);
    // The file flow gets the same answer as the actions, so both agree on whether a dialog is
    // open.
    m_flow->setDialogOpen(m_dialogDepth > 0);
}

void MainWindow::dialogOpened() {
    // A count and not a flag, as one dialog can open over another: closing the upper one takes 2
    // to 1, and the commands stay asleep.
    ++m_dialogDepth;
    updateActions();
}

// Each call must match one dialogOpened(). The depth falls first, because updateActions() and
// openPendingHandOvers() both read it.
void MainWindow::dialogClosed() {
    --m_dialogDepth;
    updateActions();
    m_home->takeFocusBack();
    openPendingHandOvers();
}

// Counts a dialog as open for as long as `run` takes and returns what it returns. The local
// object's destructor does the closing, so it happens on every way out, also by an exception, and
// before the caller gets to use the result.
template <typename Run> auto MainWindow::withDialog(Run run) {
    dialogOpened();
    struct Done {
        MainWindow* window;
        ~Done() { window->dialogClosed(); }
    } done{this};
    return run();
}

// ---- The file flow's commands ---------------------------------------------------

void MainWindow::openAtStart(const QString& path) {
    // While the recovery question is still to come, the file is kept for offerRecovery(). There is
    // room for one path: a second call replaces the first.
    if (m_recoveryPending) {
        m_startFile = path;
    } else {
        m_flow->openPath(path);
    }
}

void MainWindow::keepUnsavedWork() {
    m_journal->writeNow();
}

// ---- Recipe commands -----------------------------------------------------------

void MainWindow::addRecipe() {
    std::optional<Recipe> added = withDialog([this] {
        return AddRecipeDialog::getRecipe(this, m_document->snapshot(), m_settings->temperatureUnit());
    });
    if (added) {
        m_document->addRecipe(std::move(*added));
    }
}

void MainWindow::openRecipeWizard() {
    if (std::optional<Recipe> created = withDialog(
            [this] { return RecipeWizardDialog::getRecipe(this, m_settings->temperatureUnit()); })) {
        m_document->addRecipe(std::move(*created));
    }
}

void MainWindow::editRecipe() {
    const RecipePtr edited = m_document->currentRecipe();
    if (!edited) {
        return;
    }
    std::optional<Recipe> result = withDialog([&] {
        return EditRecipeDialog::getRecipe(this, *edited, m_document->snapshot(),
                                           m_settings->temperatureUnit());
    });
    // Nothing changed: nothing to save, nothing to undo.
    if (result) {
        m_document->editRecipe(edited, std::move(*result));
    }
}

void MainWindow::duplicateRecipe() {
    const RecipePtr source = m_document->currentRecipe();
    if (!source) {
        return;
    }
    if (m_document->selectedCount() > 1) {
        duplicateSelected();
        return;
    }
    const TextQuestion question{QStringLiteral("copyRecipeDialog"), tr("Copy Recipe"), tr("New recipe name"),
                                source->name() + tr(" Copy"), Answer::copy};
    const std::optional<QString> name =
        withDialog([&] { return m_platform.prompts->askText(this, question); });
    // Any non-empty text is taken as typed; the file decides what it can store.
    if (name && !name->isEmpty()) {
        m_document->duplicateRecipe(source, *name);
    }
}

// Were the limit 100, three copies on top of 98 recipes would make 101, so nothing is added, not
// even the two that fit.
void MainWindow::duplicateSelected() {
    const RecipeList sources = m_document->selectedRecipes();
    // The copies must all fit, or none is made.
    if (m_document->recipes().size() + sources.size() > std::size_t(FileService::kMaxRecipes)) {
        return;
    }
    m_document->duplicateRecipes(sources, tr(" Copy"));
}

void MainWindow::moveRecipe(int step) {
    // Steps count in the list's own order; under a filter or sort the recipe would move past
    // neighbours the user does not see.
    if (!m_home->showsListOrder()) {
        return;
    }
    m_document->moveRecipes(m_document->selectedRecipes(), step);
}

void MainWindow::deleteRecipe() {
    const RecipePtr target = m_document->currentRecipe();
    if (!target) {
        return;
    }
    if (m_document->selectedCount() > 1) {
        deleteSelected();
        return;
    }
    const QString text = tr("Are you sure you want to delete \"%1\"?").arg(target->name());
    if (confirmDeletion(QStringLiteral("deleteRecipeDialog"), tr("Delete Recipe"), text)) {
        m_document->deleteRecipe(target);
    }
}

void MainWindow::deleteSelected() {
    const RecipeList targets = m_document->selectedRecipes();
    const QString text = tr("Delete %n recipes?", nullptr, int(targets.size()));
    if (confirmDeletion(QStringLiteral("deleteRecipesDialog"), tr("Delete Recipes"), text)) {
        m_document->deleteRecipes(targets);
    }
}

bool MainWindow::confirmDeletion(const QString& id, const QString& title, const QString& text) {
    const Question question{id,
                            title,
                            text,
                            {},
                            {Answer::cancel, Answer::remove},
                            Answer::cancel,
                            QuestionKind::destructiveConfirmation};
    return withDialog([&] { return m_platform.prompts->ask(this, question); }) == Answer::remove;
}

// ---- The window ------------------------------------------------------------------

void MainWindow::showAboutDialog() {
    withDialog([this] { AboutDialog::about(this, m_platform.urlLauncher.get(), m_actions->shortcutRows()); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // False means the changes are to be kept, and the ignored event leaves the window open.
    if (m_flow->confirmDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Both palettes are dark: so is the title bar, where the system draws it on request.
        askForDarkTitleBar(*m_platform.windowAttributes, quintptr(winId()));
        offerDriveFile();
        if (m_recovery->collect()) {
            // Asked once the window is up; the introduction and a start file wait for it.
            m_recoveryPending = true;
            QTimer::singleShot(0, this, &MainWindow::offerRecovery);
            return;
        }
        // Once per user, the introduction opens with the window's first frame.
        showIntroductionIfNew();
    }
}

void MainWindow::offerRecovery() {
    m_recovery->offer();
    // Cleared after offer() returns, so a path that reaches openAtStart() while the question is up
    // is still kept and opened below.
    m_recoveryPending = false;
    showIntroductionIfNew();
    if (m_startFile) {
        // The path is copied into the timer's function, as m_startFile is emptied before that
        // runs.
        QTimer::singleShot(0, this, [this, file = *m_startFile] { m_flow->openPath(file); });
        m_startFile.reset();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A stick plugged in while the window was in the background is offered on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        offerDriveFile();
        // Another program may have written the file meanwhile; a stick may not report it.
        m_flow->checkDisk();
    }
}

void MainWindow::showIntroductionIfNew() {
    if (!OnboardingDialog::shouldShow(*m_platform.preferences)) {
        return;
    }
    // Opened as the window shows, so that its first frame already holds it and the home screen
    // is drawn once. Not run to its end here; the commands sleep until it closes.
    ++m_dialogDepth;
    // Counted by hand instead of through withDialog(): open() returns at once, so that helper
    // would count the dialog as closed while it is still on screen.
    updateActions();
    auto* introduction = new OnboardingDialog(*m_platform.preferences, m_actions->shortcutRows(), this);
    introduction->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes whether the dialog is accepted or rejected, so the depth falls again either
    // way. The steps are those of dialogClosed().
    connect(introduction, &QDialog::finished, this, [this] {
        --m_dialogDepth;
        updateActions();
        m_home->takeFocusBack();
        openPendingHandOvers();
    });
    introduction->open();
}

void MainWindow::offerDriveFile() {
    // Asked anew each time, so a drive that was pulled out also takes its offer away: no drive
    // gives an empty name, which hides the button.
    m_drive = m_platform.drives->findCooktopDrive();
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
    // Checked again at the drop, as a dialog may have opened since the drag entered the window.
    if (m_dialogDepth > 0 || !path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drag is over: the question about unsaved changes must not run inside it.
    QTimer::singleShot(0, this, [this, file = *path] { m_flow->openPath(file); });
}

void MainWindow::openFromAnotherStart(const QString& path) {
    // Takes away the minimized state and leaves the others: a window that was maximized before it
    // was minimized comes back maximized. An empty path just brings the window to the front.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (!path.isEmpty()) {
        m_handedOver.append(path);
        openPendingHandOvers();
    }
}

// Opens waiting files one by one, oldest first. With a dialog open it does nothing, and the files
// are not lost: closing the dialog calls this again.
void MainWindow::openPendingHandOvers() {
    if (m_dialogDepth > 0 || m_handedOver.isEmpty()) {
        return; // the open dialog's work comes first
    }
    // Later, not now: this may run as a dialog closes. One file at a time, each asking about
    // unsaved changes as a dropped file does.
    QTimer::singleShot(0, this, [this] {
        // Checked again when the timer fires: a dialog may have opened since, or another timer
        // started by a second call may have taken the last file.
        if (m_dialogDepth == 0 && !m_handedOver.isEmpty()) {
            m_flow->openPath(m_handedOver.takeFirst());
            // Starts the next round once this file has been dealt with, so a second file waits for
            // the questions of the first.
            openPendingHandOvers();
        }
    });
}

// ---- Recent files ------------------------------------------------------------------

QStringList MainWindow::recentFiles() const {
    return m_flow->recentFiles();
}

// Rebuilds the menu from the stored list: old entries out, one entry per path in, then a separator
// and the clear command. It also updates the actions, as hasRecent may have changed.
void MainWindow::rebuildRecentMenu() {
    QMenu* menu = m_actions->recentMenu;
    // Later, not now: this may run inside the very entry's click.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        // The clear command belongs to Actions and is added again below. Entries and separator
        // were made for the menu, and removeAction() does not delete them.
        if (old != m_actions->clearRecent) {
            old->deleteLater();
        }
    }
    const QStringList recent = recentFiles();
    for (const QString& path : recent) {
        // The folder beside the name: two sticks both hold a "Recipes.FA1".
        const QFileInfo file(path);
        // Both parts go into one arg() call, so a file name that happens to contain %2 is not
        // taken for a placeholder.
        auto* entry = new QAction(
            tr("%1  —  %2").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())), menu);
        entry->setObjectName(QStringLiteral("recentFileAction"));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setData(path);
        // The path is copied into the function, so the entry does not depend on the list it was
        // built from.
        connect(entry, &QAction::triggered, m_flow, [this, path] { m_flow->openRecent(path); });
        menu->addAction(entry);
    }
    menu->addSeparator();
    menu->addAction(m_actions->clearRecent);
    updateActions();
}

} // namespace corvalen
