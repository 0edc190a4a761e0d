// Backup metadata reader: damaged text is skipped, and the path never comes from it.
#include "services/backup_service.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QStringLiteral("/backups/Recipes_2026-01-01T00-00-00.000.FA1.backup");
    const auto info = corvalen::BackupService::parseMetadata(bytes, path);
    if (info) {
        if (info->path != path) {
            __builtin_trap();
        }
        (void)info->formattedSize();
        (void)info->formattedTimestamp();
    }
    return 0;
}
