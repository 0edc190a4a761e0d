/*
 * Forwards the shelf's calls to BackupService and keeps no state between them.
 */
#include "services/backup_shelf.h"

namespace corvalen {

BackupShelf::Listing BackupFolder::list() {
    Listing listing{BackupService::getBackups()};
    // Summed from this same list: getTotalBackupSize would scan the folder again and could
    // disagree with it.
    listing.totalSize = BackupService::totalSize(listing.backups);
    return listing;
}

bool BackupFolder::remove(const BackupInfo& backup) {
    return BackupService::deleteBackup(backup);
}

void BackupFolder::clear() {
    BackupService::clearAllBackups();
}

} // namespace corvalen
