#pragma once

#include "services/backup_service.h"

#include <vector>

namespace corvalen {

// The backups the history lists, deletes and clears: the backup folder in the program, a
// stand-in in tests. The history itself touches no file.
class BackupShelf {
public:
    struct Listing {
        std::vector<BackupInfo> backups; // newest first
        qint64 totalSize = 0;            // their recorded sizes together
    };

    virtual ~BackupShelf() = default;
    // A FileSystemError with the system's reason when the backups cannot be listed.
    virtual Listing list() = 0;
    // False when the backup could not be deleted.
    virtual bool remove(const BackupInfo& backup) = 0;
    // Deletes every backup; a FileSystemError on the first that cannot be deleted (those
    // before it stay deleted).
    virtual void clear() = 0;
};

// The per-user backup folder of BackupService.
class BackupFolder final : public BackupShelf {
public:
    Listing list() override;
    bool remove(const BackupInfo& backup) override;
    void clear() override;
};

} // namespace corvalen
