#pragma once

#include "services/backup_shelf.h"

#include "platform.h"

#include "overlay_dialog.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace corvalen {

// Lists every backup of `shelf`, newest first, with their count and total size; deletes one
// or all of them (each after a confirmation through `prompts`) and hands back the backup the
// user chose to restore. It touches no file itself. A click outside closes it.
class BackupHistoryDialog : public OverlayDialog {
    Q_OBJECT
public:
    // Shows what restoring a backup would change, over `parent`; true when the user chose to
    // restore it there. Reads the backup, so it comes from the caller; a CorvalenError tells
    // why it could not be read.
    using Comparer = std::function<bool(QWidget* parent, const BackupInfo& backup)>;

    // Modal. The path of the ".backup" file whose restore was confirmed, or nothing. With
    // `compare`, each row offers "Compare".
    static std::optional<QString> getRestorePath(QWidget* parent, BackupShelf& shelf, Prompts& prompts,
                                                 Comparer compare = {});

    BackupHistoryDialog(QWidget* parent, BackupShelf& shelf, Prompts& prompts, Comparer compare = {});

    bool isLoading() const { return m_isLoading; }
    const std::vector<BackupInfo>& backups() const { return m_backups; }
    // Set once a restore has been confirmed.
    const std::optional<QString>& restorePath() const { return m_restorePath; }
    // What went wrong with the last listing, delete or clear; empty when nothing did.
    QString errorText() const;

private:
    QWidget* buildHeader();
    QWidget* buildSummary();
    QWidget* buildEmptyState();
    QWidget* buildFooter();
    // One row; `showFolder` when another listed file has the same name.
    QWidget* buildEntry(const BackupInfo& backup, bool showFolder);

    void loadBackups();
    void applyBackups(std::vector<BackupInfo> backups, qint64 totalSize);
    void deleteBackup(const BackupInfo& backup);
    void restoreBackup(const BackupInfo& backup);
    void compareBackup(const BackupInfo& backup);
    void clearAllBackups();
    // True when the user gave `answer` to the question.
    bool confirm(const QString& id, const QString& title, const QString& text, Answer answer);
    void refresh();
    void rebuildEntries();
    void showError(const QString& text);

    BackupShelf& m_shelf;
    Prompts& m_prompts;
    Comparer m_compare;
    std::vector<BackupInfo> m_backups;
    bool m_isLoading = true;
    qint64 m_totalSize = 0;
    // Readings are numbered so that only the latest one is applied.
    quint64 m_reading = 0;
    std::optional<QString> m_restorePath;
    bool m_listingFailed = false;

    QToolButton* m_closeButton = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_errorLabel = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyHint = nullptr;
    QPushButton* m_clearAllButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_entries = nullptr;
    QVBoxLayout* m_entriesLayout = nullptr;
};

} // namespace corvalen
