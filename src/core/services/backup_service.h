#pragma once

#include "utils/clock.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace corvalen {

// One backup as listed: the ".backup" copy and what its ".meta" file records.
struct BackupInfo {
    QString path{};         // the ".backup" file, always inside the backup folder
    QString originalName{}; // name of the file that was backed up, e.g. "Recipes.FA1"
    TimePoint timestamp{};  // when the backup was taken, by the clock of that moment
    qint64 size = 0;        // recorded length of the source file in bytes
    QString originalPath{}; // full path of the file that was backed up, as recorded
    int recipeCount = -1;   // recipes in the backup; -1 when unknown (not a recipe file)
    qint64 sequence = 0;    // the order backups were made in, whatever the clock said; 0 for
                            // backups from before it was recorded, which count as older

    QDateTime localDateTime() const { return toLocalDateTime(timestamp); }
    // "512 B", "8.0 KB", "1.5 MB".
    QString formattedSize() const;
    // Age against the clock: "Just now", "5m ago", "3h ago", "2d ago", or the date "3/7/2025".
    QString formattedTimestamp() const;
    // Date and time to the second in the locale's short form, e.g. "3/14/25 9:26:53 AM".
    QString formattedDateTime(const QLocale& locale = QLocale()) const;
};

// What saveWithBackup did about the backup.
struct BackupOutcome {
    std::optional<QString> backupPath; // the backup made for this save; nothing when none was made
    QString failure;     // why a wanted backup could not be made (system reason); empty otherwise
    bool written = true; // false when the save was called off because no backup could be made
};

// Asked with the system's reason when the file about to be replaced cannot be backed up,
// before anything is written: true writes it without a backup, false writes nothing.
using WithoutBackup = std::function<bool(const QString& reason)>;

// Copies of recipe files taken before each save, at most ten per file (known by the full path
// recorded with each backup, or by its name where none was recorded), kept in
// HOME (else USERPROFILE, else ".") / .corvalen / backups. Holds no state: every
// call works from the folder as it finds it, and only ever touches entries of that
// folder by their listed names.
namespace BackupService {

inline constexpr int kBackupsPerFile = 10;

// The backup folder with native separators, created with its parents when absent.
QString backupDirectory();

inline constexpr qint64 kMaxSourceBytes = 1024 * 1024; // a recipe file is 8192 bytes
inline constexpr qint64 kMaxMetadataBytes = 64 * 1024; // a ".meta" text is some 200 bytes

using corvalen::BackupOutcome;
using corvalen::WithoutBackup;

// Backs up the file at `sourcePath` (when given and it exists), then runs `write`.
// No backup is made when the file's bytes equal its newest backup, so ten backups are
// ten distinct versions. When `write` throws, the backup made for it is removed and
// the exception goes on. When it succeeds, that file's backups are pruned to ten,
// never the one just made. A backup that cannot be made is reported in `failure`; the
// write then happens only when `withoutBackup` agrees (always when it is not given), else
// nothing is written and `written` is false.
BackupOutcome saveWithBackup(const std::optional<QString>& sourcePath, const std::function<void()>& write,
                             const WithoutBackup& withoutBackup = {});

// A backup with nothing written after it (saveWithBackup with an empty write). Never
// throws: nothing when the file is missing, unchanged since its newest backup, or
// anything fails.
std::optional<QString> createBackup(const QString& sourcePath);

// Most recently made first: by the recorded sequence, then, for backups without one
// (older than any with one), by time stamp. Damaged, orphaned, oversized or mistyped entries are skipped
// silently. With a filter, only backups whose original name contains it (ignoring case). FileSystemError with
// the system's reason when the folder cannot be read or is not a folder; an absent folder holds no backups.
std::vector<BackupInfo> getBackups(const QString& filter = {});

// Sum of the recorded sizes of all listed backups; fails as getBackups does.
qint64 getTotalBackupSize();
// Sum of the recorded sizes, held at the ends of qint64 instead of overflowing.
qint64 totalSize(const std::vector<BackupInfo>& backups);

// Deletes the backup and its metadata; a file already gone is no failure. False when
// a deletion fails or the path is not a ".backup" file of the backup folder.
bool deleteBackup(const BackupInfo& backup);

// Deletes every plain file in the folder, foreign ones too; subfolders and links stay.
// FileSystemError when the folder cannot be listed (as getBackups) or on the first file
// that cannot be deleted.
void clearAllBackups();

// Reads one ".meta" text for the backup at `backupPath`; nothing when it is damaged or
// mistyped. The metadata never names a file: the path comes from the folder listing.
std::optional<BackupInfo> parseMetadata(const QByteArray& bytes, const QString& backupPath);

QString formattedSize(qint64 bytes);
QString formattedTimestamp(TimePoint timestamp);
QString formattedDateTime(TimePoint timestamp, const QLocale& locale = QLocale());

} // namespace BackupService

} // namespace corvalen
