/*
 * Shows the stored backups as rows below a bar with their count and size, and lets the user
 * compare, restore or delete them. Listing is asynchronous: loadBackups() switches to the spinner
 * and queues a reading, applyBackups() stores its result, rebuildEntries() makes the rows and
 * refresh() picks the page. Once confirmed, deleting one backup or clearing them all ends in a new
 * reading, so rows are not patched in place. Restoring only stores the path in m_restorePath and
 * accepts the dialog; getRestorePath() then hands it to the caller. The confirmation handlers hold
 * a QPointer because the dialog may be destroyed while a question is open.
 */
#include "backup_history_dialog.h"

#include "errors.h"

#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "spinner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace corvalen {

namespace {

// The values double as indexes in m_pages: the constructor inserts the pages in this order and
// refresh() passes a value to setCurrentIndex(). A new page needs its place in both.
enum Page { LoadingPage, EmptyPage, ListPage };

// A one-line label that shows "…" where the text does not fit (at the end, or in the middle
// for a folder), instead of widening the row and pushing the entry's buttons out of sight.
// text() stays the full text.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(const QString& text, QWidget* parent, Qt::TextElideMode mode = Qt::ElideRight)
        : QLabel(text, parent), m_mode(mode) {}
    // Zero width in both hints means the text never asks for room; the row's layout stretches the
    // label into what the tile and buttons leave. The height still comes from QLabel, so it
    // follows the font.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

protected:
    // Replaces QLabel's own painting, which would draw the full text and cut it off at the edge.
    // Drawn this way the text is plain, whatever the label's text format.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), int(alignment()), shownText());
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // The tooltip carries the full text only while something is elided. Checking on resize is
        // enough here because these labels get their text once, in the constructor, and only the
        // width changes later.
        setToolTip(shownText() == text() ? QString() : text());
    }

private:
    QString shownText() const { return fontMetrics().elidedText(text(), m_mode, contentsRect().width()); }

    Qt::TextElideMode m_mode;
};

// "12 recipes • 8.0 KB" after the time to the second; the count only when it is known.
QString entryDetails(const BackupInfo& backup) {
    QStringList parts{backup.formattedDateTime()};
    // A negative count means unknown and leaves the part out, while 0 is a real count and reads "0
    // recipes". %L1 groups digits by locale: 1200 becomes "1,200 recipes" in English.
    if (backup.recipeCount >= 0) {
        parts << (backup.recipeCount == 1 ? BackupHistoryDialog::tr("1 recipe")
                                          : BackupHistoryDialog::tr("%L1 recipes").arg(backup.recipeCount));
    }
    parts << backup.formattedSize();
    return parts.join(QStringLiteral(" • "));
}

// Names shared by backups of different files (another folder, or a folder not recorded):
// their rows name the folder too. Compared without case, as Windows does.
QSet<QString> namesOfDifferentFiles(const std::vector<BackupInfo>& backups) {
    // Maps each lower-cased name to the distinct paths it was saved from. Ten backups of one file
    // give a single path, so the name is not shared; "Menu" from one folder and "menu" from
    // another give two paths under "menu", so it is. An unrecorded path is the empty string and
    // counts as one path of its own.
    QHash<QString, QSet<QString>> paths;
    for (const BackupInfo& backup : backups) {
        paths[backup.originalName.toLower()].insert(backup.originalPath);
    }
    QSet<QString> shared;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        if (it.value().size() > 1) {
            shared.insert(it.key());
        }
    }
    // The names come back in lower case, so a lookup has to lower-case its name as well, as
    // rebuildEntries() does.
    return shared;
}

// originalPath includes the file name, which absolutePath() drops: "C:/Lab/menu.dat" gives
// "C:\Lab" on Windows. The empty case is caught first, because QFileInfo would resolve an empty
// path against the working directory.
QString folderOf(const BackupInfo& backup) {
    return backup.originalPath.isEmpty()
               ? BackupHistoryDialog::tr("Folder not recorded")
               : QDir::toNativeSeparators(QFileInfo(backup.originalPath).absolutePath());
}

} // namespace

// Builds all the widgets first, then starts the first reading. The shelf and the prompts are kept
// by reference and must outlive the dialog. The reading waits for the event loop, so isLoading()
// is still true when the constructor returns.
BackupHistoryDialog::BackupHistoryDialog(QWidget* parent, BackupShelf& shelf, Prompts& prompts,
                                         Comparer compare)
    : OverlayDialog(parent, tr("Backup History"), QSize(500, 500), ClickOutside::closes), m_shelf(shelf),
      m_prompts(prompts), m_compare(std::move(compare)) {
    setObjectName(QStringLiteral("backupHistoryDialog"));
    // Holds focus itself when no control should look selected.
    setFocusPolicy(Qt::ClickFocus);

    auto* layout = new QVBoxLayout(card());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(buildHeader());
    layout->addWidget(buildSummary());

    m_errorLabel = new QLabel(card());
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    // Error messages can contain paths or system text; plain format shows them literally instead
    // of letting QLabel guess at markup.
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setProperty("role", "errorText");
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);

    m_pages = new QStackedWidget(card());
    auto* loading = new QWidget(m_pages);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new Spinner(loading), 0, Qt::AlignCenter);
    m_pages->insertWidget(LoadingPage, loading);
    m_pages->insertWidget(EmptyPage, buildEmptyState());

    auto* scroll = new QScrollArea(m_pages);
    scroll->setObjectName(QStringLiteral("backupList"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the width of the viewport. With the horizontal bar off, a narrow window
    // makes the labels elide instead of moving the buttons out of reach.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setProperty("role", "plain");
    m_entries = new QWidget(scroll);
    m_entriesLayout = new QVBoxLayout(m_entries);
    m_entriesLayout->setContentsMargins(0, 0, 0, 0);
    m_entriesLayout->setSpacing(0);
    // Keeps a short list at the top. It must stay the last item, since rebuildEntries() inserts
    // the rows just before it.
    m_entriesLayout->addStretch();
    scroll->setWidget(m_entries);
    m_pages->insertWidget(ListPage, scroll);
    layout->addWidget(m_pages, 1);

    layout->addWidget(buildFooter());

    // Needs the summary bar, the error label and all three pages to exist, so it cannot move
    // further up.
    refresh();
    loadBackups();
}

QWidget* BackupHistoryDialog::buildHeader() {
    auto* header = new QWidget(card());
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = makeGlyphLabel(icons::history, 26, "accent", header);
    icon->setFixedSize(26, 26); // the glyph's square: the icon font's line is taller
    row->addWidget(icon);
    auto* title = makeRoleLabel(tr("Backup History"), "dialogHeadline", header);
    title->setAccessibleName(title->text());
    row->addWidget(title);
    row->addStretch();
    m_closeButton = makeIconButton(icons::close, 22, tr("Close"), header, colors().secondaryText);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::reject);
    row->addWidget(m_closeButton);
    return header;
}

QWidget* BackupHistoryDialog::buildSummary() {
    auto* bar = new QFrame(card());
    bar->setObjectName(QStringLiteral("summaryBar"));
    bar->setProperty("role", "panel");
    bar->setFixedHeight(48);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 0, 6, 0);
    row->setSpacing(16);
    // refresh() reaches the bar through this label's parentWidget() to give the bar an accessible
    // name. Putting the label inside another container would move that name to the container.
    m_countLabel = makeRoleLabel(QString(), "secondary", bar);
    m_countLabel->setObjectName(QStringLiteral("backupCount"));
    m_sizeLabel = makeRoleLabel(QString(), "secondary", bar);
    m_sizeLabel->setObjectName(QStringLiteral("totalSize"));
    row->addWidget(m_countLabel);
    row->addWidget(m_sizeLabel);
    row->addStretch();

    m_clearAllButton = new QPushButton(glyphIcon(icons::sweep, colors().error, 18), tr("Clear All"), bar);
    m_clearAllButton->setObjectName(QStringLiteral("clearAllButton"));
    m_clearAllButton->setProperty("variant", "dangerText");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press this
    // one without the user having aimed at it.
    m_clearAllButton->setAutoDefault(false);
    m_clearAllButton->setCursor(Qt::PointingHandCursor);
    m_clearAllButton->setAccessibleName(tr("Clear All"));

    connect(m_clearAllButton, &QPushButton::clicked, this, &BackupHistoryDialog::clearAllBackups);
    row->addWidget(m_clearAllButton);
    return bar;
}

QWidget* BackupHistoryDialog::buildEmptyState() {
    auto* page = new QWidget(card());
    auto* column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addStretch();
    auto* icon = makeGlyphLabel(icons::archive, 64, "dim", page);
    icon->setFixedHeight(64);
    column->addWidget(icon);
    column->addSpacing(8);
    auto* title = makeRoleLabel(tr("No backups yet"), "emptyHeading", page);
    title->setObjectName(QStringLiteral("emptyTitle"));
    // Kept as a member, like the hint below, because refresh() hides both when the listing failed:
    // "No backups yet" would then be untrue.
    m_emptyTitle = title;
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* hint = makeRoleLabel(tr("Backups are created automatically when you save"), "smallHint", page);
    hint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint = hint;
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addStretch();
    return page;
}

QWidget* BackupHistoryDialog::buildFooter() {
    auto* box = new QFrame(card());
    box->setObjectName(QStringLiteral("footerBox"));
    box->setProperty("role", "panel");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    auto* icon = makeGlyphLabel(icons::info, 16, "dim", box);
    icon->setFixedSize(16, 16);
    row->addWidget(icon);
    auto* text = makeRoleLabel(tr("Up to 10 backups per file are kept automatically."), "smallHint", box);
    text->setObjectName(QStringLiteral("footerText"));
    text->setWordWrap(true); // two lines when the system's text is larger
    row->addWidget(text, 1);
    return box;
}

QWidget* BackupHistoryDialog::buildEntry(const BackupInfo& backup, bool showFolder) {
    auto* entry = new QWidget(m_entries);
    entry->setObjectName(QStringLiteral("backupEntry"));
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(4, 10, 0, 10);
    row->setSpacing(14);

    // The icon as a picture: the tile's role gives the background, the glyph keeps its accent.
    auto* tile = new QLabel(entry);
    // The pixmap is rendered for the screen's scale: at a ratio of 2 it holds 44 by 44 pixels and
    // still takes up 22 by 22 units, so the glyph stays sharp.
    tile->setPixmap(
        glyphIcon(icons::floppy, colors().accent, 22).pixmap(QSize(22, 22), qApp->devicePixelRatio()));
    tile->setAlignment(Qt::AlignCenter);
    tile->setFixedSize(40, 40);
    tile->setProperty("role", "tile");
    row->addWidget(tile);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ElidedLabel(backup.originalName, entry);
    title->setProperty("role", "entryTitle");
    title->setObjectName(QStringLiteral("entryTitle"));
    // The label paints plain text anyway, but its height comes from QLabel, which would measure a
    // name that looks like markup as rich text.
    title->setTextFormat(Qt::PlainText);
    texts->addWidget(title);
    if (showFolder) {
        auto* folder = new ElidedLabel(folderOf(backup), entry, Qt::ElideMiddle);
        folder->setProperty("role", "entrySubtitle");
        folder->setObjectName(QStringLiteral("entryFolder"));
        folder->setTextFormat(Qt::PlainText);
        texts->addWidget(folder);
    }
    auto* subtitle = new ElidedLabel(entryDetails(backup), entry);
    subtitle->setProperty("role", "entrySubtitle");
    subtitle->setObjectName(QStringLiteral("entrySubtitle"));
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);

    // Icon-only buttons: the accessible description says which backup they act on, to the
    // second and with its folder when that is what tells it apart.
    const QString which =
        showFolder ? tr("%1 in %2").arg(backup.originalName, folderOf(backup)) : backup.originalName;
    const QString when = backup.formattedDateTime();

    // Without a comparer the row has no such button, so code that looks for "compareButton" must
    // accept a null result.
    if (m_compare) {
        auto* compare = makeIconButton(icons::search, 22, tr("Compare"), entry, colors().secondaryText);
        compare->setObjectName(QStringLiteral("compareButton"));
        // The two-argument arg() fills both places in one pass, so a file name that itself
        // contains "%2" is left as it is. Two chained calls would put the date into the name.
        compare->setAccessibleDescription(tr("Show what restoring %1 from %2 would change").arg(which, when));
        row->addWidget(compare);
        connect(compare, &QToolButton::clicked, this, [this, backup] { compareBackup(backup); });
    }
    auto* restore = makeIconButton(icons::restore, 22, tr("Restore"), entry, colors().accent);
    restore->setObjectName(QStringLiteral("restoreButton"));
    restore->setAccessibleDescription(tr("Restore %1 from %2").arg(which, when));
    auto* remove = makeIconButton(icons::deleteBin, 22, tr("Delete"), entry, colors().secondaryText);
    remove->setObjectName(QStringLiteral("deleteButton"));
    remove->setAccessibleDescription(tr("Delete backup of %1 from %2").arg(which, when));
    row->addWidget(restore);
    row->addWidget(remove);
    // The handlers capture a copy of the backup. A reference into m_backups would dangle once the
    // next reading replaces the vector, while an old row can still be inside its handler.
    connect(restore, &QToolButton::clicked, this, [this, backup] { restoreBackup(backup); });
    connect(remove, &QToolButton::clicked, this, [this, backup] { deleteBackup(backup); });
    return entry;
}

void BackupHistoryDialog::loadBackups() {
    m_isLoading = true;
    // Shows the spinner page, which also takes the old rows out of reach. m_backups is left alone
    // until the new reading arrives, so the bar keeps its previous count and size.
    refresh();
    // Read once the loading state is on screen; a reading superseded by a newer one,
    // or arriving after the dialog is gone, is dropped.
    const quint64 reading = ++m_reading;
    QTimer::singleShot(0, this, [this, reading] {
        // Example: two calls in a row queue readings 1 and 2 and leave m_reading at 2. The first
        // callback sees 1, returns without touching the shelf, and only the second fills the list.
        if (reading != m_reading) {
            return;
        }
        BackupShelf::Listing listing;
        try {
            listing = m_shelf.list();
            // Clears the error only if the previous listing failed. A message from deleteBackup()
            // or clearAllBackups() is set just before they ask for this reading and has to survive
            // it.
            if (std::exchange(m_listingFailed, false)) {
                showError(QString());
            }
        } catch (const CorvalenError& e) {
            // Not "no backups": the folder could not be read, and the user must know.
            m_listingFailed = true;
            showError(tr("Could not read the backup folder: %1").arg(e.message()));
        } catch (...) {
            // Nothing may escape from here: the callback is run by Qt's event loop, which does not
            // support exceptions passing through it.
            m_listingFailed = true;
            showError(tr("Could not read the backup folder"));
        }
        // Also reached after a failure, with no backups in the listing. That ends the loading
        // state, and the error label above the pages explains the blank one.
        applyBackups(std::move(listing.backups), listing.totalSize);
    });
}

void BackupHistoryDialog::applyBackups(std::vector<BackupInfo> backups, qint64 totalSize) {
    m_backups = std::move(backups);
    m_totalSize = totalSize;
    m_isLoading = false;
    // The rows come before refresh(), which chooses the page from the new m_backups and
    // m_isLoading and then checks the focus, by which time the old rows are hidden.
    rebuildEntries();
    refresh();
}

void BackupHistoryDialog::deleteBackup(const BackupInfo& backup) {
    const QPointer<BackupHistoryDialog> self(this);
    const bool confirmed =
        confirm(QStringLiteral("deleteBackupDialog"), tr("Delete Backup"),
                tr("Delete backup from %1?").arg(backup.formattedTimestamp()), Answer::remove);
    if (!confirmed || self.isNull()) {
        return;
    }
    // Success passes an empty text, which hides an earlier error. The list is read again after a
    // failure too, so the rows show what the shelf holds now.
    showError(m_shelf.remove(backup) ? QString() : tr("Could not delete the backup"));
    loadBackups();
}

bool BackupHistoryDialog::confirm(const QString& id, const QString& title, const QString& text,
                                  Answer answer) {
    // Only restoring keeps every file: the others delete for good.
    const QuestionKind kind =
        answer == Answer::restore ? QuestionKind::confirmation : QuestionKind::destructiveConfirmation;
    // For a restore, the default is the restore itself; for the destructive questions it is
    // Cancel, so a hasty Enter deletes nothing. A result other than `answer` counts as a refusal.
    const Answer byDefault = kind == QuestionKind::confirmation ? answer : Answer::cancel;
    return m_prompts.ask(this, Question{id, title, text, {}, {Answer::cancel, answer}, byDefault, kind}) ==
           answer;
}

void BackupHistoryDialog::restoreBackup(const BackupInfo& backup) {
    const QPointer<BackupHistoryDialog> self(this);
    const QString text = tr("Restore \"%1\" from %2?").arg(backup.originalName, backup.formattedTimestamp()) +
                         QStringLiteral("\n\n") +
                         tr("This will open the backup file. Save it to replace your current file.");
    const bool confirmed =
        confirm(QStringLiteral("restoreBackupDialog"), tr("Restore Backup"), text, Answer::restore);
    // Besides being destroyed, the dialog may have been closed while the question was open.
    // Accepting it then would report a restore after the user had already left.
    if (!confirmed || self.isNull() || !isVisible()) {
        return;
    }
    m_restorePath = backup.path;
    accept();
}

void BackupHistoryDialog::compareBackup(const BackupInfo& backup) {
    const QPointer<BackupHistoryDialog> self(this);
    bool restore = false;
    try {
        // The comparison runs inside this call and can stay open for a while. Its failures become
        // a message in this dialog, which stays open so another backup can be tried.
        restore = m_compare(this, backup);
    } catch (const CorvalenError& e) {
        showError(tr("Could not read the backup: %1").arg(e.message()));
        return;
    } catch (...) {
        showError(tr("Could not read the backup"));
        return;
    }
    // Restore pressed in the comparison: the same path as a confirmed restore.
    if (restore && !self.isNull() && isVisible()) {
        m_restorePath = backup.path;
        accept();
    }
}

void BackupHistoryDialog::clearAllBackups() {
    const QPointer<BackupHistoryDialog> self(this);
    const bool confirmed = confirm(QStringLiteral("clearBackupsDialog"), tr("Clear All Backups"),
                                   tr("Delete all backup files? This cannot be undone."), Answer::clearAll);
    if (!confirmed || self.isNull()) {
        return;
    }
    // Files deleted before a failure stay deleted; the fresh list shows what remains.
    try {
        m_shelf.clear();
        showError(QString());
    } catch (const CorvalenError& e) {
        showError(tr("Could not delete all backups: %1").arg(e.message()));
    } catch (...) {
        showError(tr("Could not delete all backups"));
    }
    // Runs after success and failure alike; the error set above stays visible, since a successful
    // reading leaves such messages alone.
    loadBackups();
}

void BackupHistoryDialog::rebuildEntries() {
    // Entries are replaced whole; the old ones may still be inside their click handler.
    for (QWidget* old : m_entries->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Deletion waits for the event loop, so the old widgets remain children of m_entries for
        // now. Taking them out of the layout and hiding them keeps them from sharing the space
        // with the new rows.
        m_entriesLayout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    // Tab goes from "Clear All" through the rows from top to bottom, and within a row from Compare
    // to Restore to Delete. Each button is chained to the one before it.
    QWidget* previous = m_clearAllButton;
    const QSet<QString> shared = namesOfDifferentFiles(m_backups);
    for (std::size_t i = 0; i < m_backups.size(); ++i) {
        if (i > 0) {
            // count() - 1 is the place just before the stretch. With two backups the layout grows
            // from the stretch alone to entry, divider, entry, stretch, so no divider comes first
            // or last.
            m_entriesLayout->insertWidget(m_entriesLayout->count() - 1, makeDivider(m_entries));
        }
        QWidget* entry = buildEntry(m_backups[i], shared.contains(m_backups[i].originalName.toLower()));
        m_entriesLayout->insertWidget(m_entriesLayout->count() - 1, entry);
        for (QWidget* button :
             {static_cast<QWidget*>(entry->findChild<QToolButton*>(QStringLiteral("compareButton"))),
              static_cast<QWidget*>(entry->findChild<QToolButton*>(QStringLiteral("restoreButton"))),
              static_cast<QWidget*>(entry->findChild<QToolButton*>(QStringLiteral("deleteButton")))}) {
            if (button == nullptr) {
                continue;
            }
            setTabOrder(previous, button);
            previous = button;
        }
    }
}

QString BackupHistoryDialog::errorText() const {
    return m_errorLabel->text();
}

void BackupHistoryDialog::showError(const QString& text) {
    m_errorLabel->setText(text);
    m_errorLabel->setAccessibleName(text);
    m_errorLabel->setVisible(!text.isEmpty());
}

void BackupHistoryDialog::refresh() {
    // "1 backup" in English; other languages have their plural forms.
    const QString count =
        m_backups.size() == 1 ? tr("1 backup") : tr("%n backups", nullptr, int(m_backups.size()));
    const QString size = BackupService::formattedSize(m_totalSize);
    m_countLabel->setText(count);
    m_sizeLabel->setText(size);
    // Gives the bar one name, such as "3 backups, 8.0 KB", so that assistive tools can read both
    // values together.
    m_countLabel->parentWidget()->setAccessibleName(count + QStringLiteral(", ") + size);
    m_clearAllButton->setVisible(!m_backups.empty());

    // Loading wins over the other two pages, so a reload shows the spinner even while m_backups
    // still holds the previous list.
    const int page = m_isLoading ? LoadingPage : (m_backups.empty() ? EmptyPage : ListPage);
    m_pages->setCurrentIndex(page);
    m_emptyTitle->setVisible(!m_listingFailed);
    m_emptyHint->setVisible(!m_listingFailed);
    // Focus must not stay on a control that just disappeared; the dialog itself holds
    // it then (no control looks selected, Tab goes on from the top).
    QWidget* focus = focusWidget();
    // isVisibleTo() asks whether the control would show if the dialog did. isVisible() would be
    // false for all of them when the constructor calls this, before the dialog is on screen.
    if (focus == nullptr || !focus->isVisibleTo(this)) {
        setFocus();
    }
}

std::optional<QString> BackupHistoryDialog::getRestorePath(QWidget* parent, BackupShelf& shelf,
                                                           Prompts& prompts, Comparer compare) {
    // On the heap: the parent may go away while the dialog runs.
    QPointer<BackupHistoryDialog> dialog =
        new BackupHistoryDialog(parent, shelf, prompts, std::move(compare));
    dialog->run();
    // restorePath() is the only sign of a confirmed restore; closing the dialog in another way
    // leaves it empty. If the parent took the dialog with it, the pointer is null and the delete
    // does nothing.
    if (dialog.isNull() || !dialog->restorePath()) {
        delete dialog.data();
        return std::nullopt;
    }
    // Copied out first, because the path lives inside the dialog that the next line deletes.
    const QString path = *dialog->restorePath();
    delete dialog.data();
    return path;
}

} // namespace corvalen
