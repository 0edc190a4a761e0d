#include "services/backup_service.h"

#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace corvalen {

namespace {

const QString kBackupSuffix = QStringLiteral(".backup");
const QString kMetaSuffix = QStringLiteral(".meta");

// The last component without its last extension; a leading dot starts no extension.
QString baseNameWithoutExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The folder, or nothing when it neither exists nor can be made.
std::optional<QDir> openFolder() {
    QDir dir(BackupService::backupDirectory());
    if (!dir.exists()) {
        return std::nullopt;
    }
    return dir;
}

// Plain files only: a link could lead out of the folder.
bool isPlainFile(const QFileInfo& info) {
    return info.isFile() && !info.isSymLink();
}

std::optional<BackupInfo> readEntry(const QDir& dir, const QFileInfo& metaInfo) {
    QFile file(metaInfo.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The backup is named by the listing, never by anything inside the metadata.
    const QString metaName = metaInfo.fileName();
    const QString backupPath = dir.filePath(metaName.left(metaName.size() - kMetaSuffix.size()));
    if (!isPlainFile(QFileInfo(backupPath))) {
        return std::nullopt;
    }
    return BackupService::parseMetadata(file.readAll(), QDir::toNativeSeparators(backupPath));
}

void writeMetadata(const QString& path, const nlohmann::ordered_json& meta) {
    const std::string text = meta.dump();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        throw FileSystemError(file.errorString(), path);
    }
}

// Keeps the ten newest backups of one file. Only backups whose recorded name has
// exactly this base name count: "Recipes" must not prune "MyRecipes".
void cleanupOldBackups(const QString& baseName) {
    int kept = 0;
    for (const BackupInfo& backup : BackupService::getBackups()) {
        if (baseNameWithoutExtension(backup.originalName).compare(baseName, Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (++kept > BackupService::kBackupsPerFile) {
            BackupService::deleteBackup(backup);
        }
    }
}

QString oneDecimal(qint64 bytes, qint64 unit) {
    // Whole tenths, half away from zero, in integers so that 1280 bytes is 1.3 KB.
    const qint64 tenths = (bytes / unit) * 10 + ((bytes % unit) * 10 + unit / 2) / unit;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

} // namespace

QString BackupInfo::formattedSize() const {
    return BackupService::formattedSize(size);
}

QString BackupInfo::formattedTimestamp() const {
    return BackupService::formattedTimestamp(timestamp);
}

namespace BackupService {

std::optional<BackupInfo> parseMetadata(const QByteArray& bytes, const QString& backupPath) {
    using Json = nlohmann::json;
    const Json meta = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!meta.is_object()) {
        return std::nullopt;
    }
    const auto originalPath = meta.find("originalPath");
    const auto originalName = meta.find("originalName");
    const auto timestamp = meta.find("timestamp");
    const auto size = meta.find("size");
    if (originalPath == meta.end() || !originalPath->is_string() || originalName == meta.end() ||
        !originalName->is_string() || timestamp == meta.end() || !timestamp->is_string() ||
        size == meta.end() || !size->is_number_integer()) {
        return std::nullopt;
    }
    if (size->is_number_unsigned() &&
        size->get<std::uint64_t>() > quint64(std::numeric_limits<qint64>::max())) {
        return std::nullopt;
    }
    const auto when = parseTimestamp(QString::fromStdString(timestamp->get<std::string>()));
    if (!when) {
        return std::nullopt;
    }
    return BackupInfo{backupPath, QString::fromStdString(originalName->get<std::string>()), *when,
                      size->get<std::int64_t>()};
}

QString backupDirectory() {
    QString home = QStringLiteral(".");
    if (qEnvironmentVariableIsSet("HOME")) {
        home = qEnvironmentVariable("HOME");
    } else if (qEnvironmentVariableIsSet("USERPROFILE")) {
        home = qEnvironmentVariable("USERPROFILE");
    }
    const QString folder = QDir::toNativeSeparators(QDir(home).filePath(QStringLiteral(".corvalen/backups")));
    QDir().mkpath(folder);
    return folder;
}

std::optional<QString> createBackup(const QString& sourcePath) {
    try {
        const QFileInfo source(sourcePath);
        if (!source.exists()) {
            return std::nullopt;
        }
        const std::optional<QDir> dir = openFolder();
        if (!dir) {
            return std::nullopt;
        }
        const QString baseName = baseNameWithoutExtension(source.fileName());
        const QString stamp = formatLocalTimestamp(Clock::now()).replace(QLatin1Char(':'), QLatin1Char('-'));
        const QString backupPath =
            QDir::toNativeSeparators(dir->filePath(baseName + QLatin1Char('_') + stamp + kBackupSuffix));
        if (!QFile::copy(sourcePath, backupPath)) {
            return std::nullopt;
        }
        // The recorded time is a second reading, taken once the copy is done.
        nlohmann::ordered_json meta;
        meta["originalPath"] = sourcePath.toStdString();
        meta["originalName"] = source.fileName().toStdString();
        meta["timestamp"] = formatLocalTimestamp(Clock::now()).toStdString();
        meta["size"] = QFileInfo(sourcePath).size();
        writeMetadata(backupPath + kMetaSuffix, meta);
        cleanupOldBackups(baseName);
        return backupPath;
    } catch (...) {
        return std::nullopt;
    }
}

std::vector<BackupInfo> getBackups(const QString& filter) {
    const std::optional<QDir> dir = openFolder();
    if (!dir) {
        return {};
    }
    const QString needle = filter.toLower();
    std::vector<BackupInfo> backups;
    const QFileInfoList entries =
        dir->entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!isPlainFile(entry) || !entry.fileName().endsWith(kMetaSuffix)) {
            continue;
        }
        std::optional<BackupInfo> backup = readEntry(*dir, entry);
        if (backup && (needle.isEmpty() || backup->originalName.toLower().contains(needle))) {
            backups.push_back(std::move(*backup));
        }
    }
    std::sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.timestamp != b.timestamp ? a.timestamp > b.timestamp : a.path > b.path;
    });
    return backups;
}

qint64 getTotalBackupSize() {
    // Sizes come from files anyone can edit: saturate instead of overflowing.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 total = 0;
    for (const BackupInfo& backup : getBackups()) {
        if (backup.size > 0 && total > max - backup.size) {
            total = max;
        } else if (backup.size < 0 && total < min - backup.size) {
            total = min;
        } else {
            total += backup.size;
        }
    }
    return total;
}

bool deleteBackup(const BackupInfo& backup) {
    const std::optional<QDir> dir = openFolder();
    if (!dir) {
        return false;
    }
    // Act only on a ".backup" name directly inside the folder, whatever path we were given.
    const QFileInfo given(backup.path);
    const QString name = given.fileName();
    if (!name.endsWith(kBackupSuffix) || QDir::cleanPath(given.absolutePath()) != dir->absolutePath()) {
        return false;
    }
    const QString backupPath = dir->filePath(name);
    for (const QString& path : {backupPath, backupPath + kMetaSuffix}) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            continue; // already gone
        }
        if ((info.isDir() && !info.isSymLink()) || !QFile::remove(path)) {
            return false;
        }
    }
    return true;
}

void clearAllBackups() {
    const std::optional<QDir> dir = openFolder();
    if (!dir) {
        return;
    }
    const QFileInfoList entries =
        dir->entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!isPlainFile(entry)) {
            continue;
        }
        QFile file(entry.filePath());
        if (!file.remove()) {
            throw FileSystemError(file.errorString(), entry.filePath());
        }
    }
}

QString formattedSize(qint64 bytes) {
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * 1024;
    if (bytes < kb) {
        return QString::number(bytes) + QStringLiteral(" B");
    }
    if (bytes < mb) {
        return oneDecimal(bytes, kb) + QStringLiteral(" KB");
    }
    return oneDecimal(bytes, mb) + QStringLiteral(" MB");
}

QString formattedTimestamp(TimePoint timestamp) {
    using namespace std::chrono;
    // Whole units, truncated toward zero; a stamp in the future reads "Just now".
    const microseconds age = Clock::now() - timestamp;
    const auto minutes = duration_cast<std::chrono::minutes>(age).count();
    if (minutes < 1) {
        return QStringLiteral("Just now");
    }
    if (minutes < 60) {
        return QStringLiteral("%1m ago").arg(minutes);
    }
    const auto hours = duration_cast<std::chrono::hours>(age).count();
    if (hours < 24) {
        return QStringLiteral("%1h ago").arg(hours);
    }
    const auto days = hours / 24;
    if (days < 7) {
        return QStringLiteral("%1d ago").arg(days);
    }
    const QDate date = toLocalDateTime(timestamp).date();
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

} // namespace BackupService

} // namespace corvalen
