#pragma once

#include "utils/clock.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace corvalen {

// One backup as listed: the ".backup" copy and what its ".meta" file records.
struct BackupInfo {
    QString path;         // the ".backup" file, always inside the backup folder
    QString originalName; // name of the file that was backed up, e.g. "Recipes.FA1"
    TimePoint timestamp;  // when the backup was taken
    qint64 size = 0;      // recorded length of the source file in bytes

    QDateTime localDateTime() const { return toLocalDateTime(timestamp); }
    // "512 B", "8.0 KB", "1.5 MB".
    QString formattedSize() const;
    // Age against the clock: "Just now", "5m ago", "3h ago", "2d ago", or the date "3/7/2025".
    QString formattedTimestamp() const;
};

// Copies of recipe files taken before each save, at most ten per file, kept in
// HOME (else USERPROFILE, else ".") / .corvalen / backups. Holds no state: every
// call works from the folder as it finds it, and only ever touches entries of that
// folder by their listed names.
namespace BackupService {

inline constexpr int kBackupsPerFile = 10;

// The backup folder with native separators, created with its parents when absent.
QString backupDirectory();

// Copies the file and records its metadata, then prunes that file's backups to ten.
// Never throws: nothing when the file is missing or anything fails, since a failed
// backup must never block a save.
std::optional<QString> createBackup(const QString& sourcePath);

// Newest first. Damaged, orphaned or mistyped entries are skipped silently. With a
// filter, only backups whose original name contains it (ignoring case).
std::vector<BackupInfo> getBackups(const QString& filter = {});

// Sum of the recorded sizes of all listed backups.
qint64 getTotalBackupSize();

// Deletes the backup and its metadata; a file already gone is no failure. False when
// a deletion fails or the path is not a ".backup" file of the backup folder.
bool deleteBackup(const BackupInfo& backup);

// Deletes every plain file in the folder, foreign ones too; subfolders and links stay.
// FileSystemError on the first file that cannot be deleted.
void clearAllBackups();

// Reads one ".meta" text for the backup at `backupPath`; nothing when it is damaged or
// mistyped. The metadata never names a file: the path comes from the folder listing.
std::optional<BackupInfo> parseMetadata(const QByteArray& bytes, const QString& backupPath);

QString formattedSize(qint64 bytes);
QString formattedTimestamp(TimePoint timestamp);

} // namespace BackupService

} // namespace corvalen
