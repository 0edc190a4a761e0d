#include "services/backup_service.h"

#include "errors.h"
#include "services/atomic_write.h"
#include "services/bounded_read.h"
#include "services/file_service.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace corvalen {

namespace {

const QString kBackupSuffix = QStringLiteral(".backup");
const QString kMetaSuffix = QStringLiteral(".meta");

// The last component without its last extension; a leading dot starts no extension.
QString baseNameWithoutExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The folder, ready to list. Nothing when it does not exist (nothing is backed up);
// FileSystemError with the system's reason when it cannot be read or is no folder.
std::optional<QDir> openFolder() {
    QDir dir(BackupService::backupDirectory());
    // QDir lists an unreadable folder as empty; opening it here gives the reason.
    std::error_code error;
    std::filesystem::directory_iterator probe(dir.filesystemPath(), error);
    if (error == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    if (error) {
        throw FileSystemError(QString::fromLocal8Bit(error.message()), dir.path());
    }
    return dir;
}

// Plain files only: a link could lead out of the folder.
bool isPlainFile(const QFileInfo& info) {
    return info.isFile() && !info.isSymLink();
}

// A path as compared: absolute, cleaned, with Qt's separators.
QString comparablePath(const QString& path) {
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// Whether `backup` is a copy of the file at `sourcePath`: by the full path it recorded (the
// letter case ignored on Windows, as its file systems do), else, for backups that recorded no
// full path, by the name without its extension. Every cooktop file is called "Recipes.FA1", so
// the name alone would mix the files of different drives.
bool isBackupOf(const BackupInfo& backup, const QString& sourcePath) {
    const QString recorded = QDir::fromNativeSeparators(backup.originalPath);
    if (!QDir::isAbsolutePath(recorded)) {
        return baseNameWithoutExtension(backup.originalName)
                   .compare(baseNameWithoutExtension(QFileInfo(sourcePath).fileName()),
                            Qt::CaseInsensitive) == 0;
    }
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(recorded).compare(comparablePath(sourcePath), kPathCase) == 0;
}

// The recipes the app would list from these bytes; -1 when they are no recipe file.
int recipeCountOf(const QByteArray& bytes) {
    return bytes.size() == FileService::kFileSize ? int(FileService::parseRecipes(bytes).size()) : -1;
}

// Backups made before the count was recorded: read it from the copy, which is refused
// unread when larger than a recipe file.
int recipeCountOf(const QString& backupPath) {
    try {
        const std::optional<QByteArray> bytes = readFileBounded(backupPath, FileService::kFileSize);
        return bytes ? recipeCountOf(*bytes) : -1;
    } catch (const FileSystemError&) {
        return -1;
    }
}

// Most recently made first. A sequence outranks its absence; the stamp only orders
// backups that have none.
bool madeLater(const BackupInfo& a, const BackupInfo& b) {
    if (a.sequence != b.sequence) {
        return a.sequence > b.sequence;
    }
    return a.timestamp != b.timestamp ? a.timestamp > b.timestamp : a.path > b.path;
}

std::optional<BackupInfo> readEntry(const QDir& dir, const QFileInfo& metaInfo) {
    // Skipped by its size, before it is opened: a huge sparse file costs nothing.
    if (metaInfo.size() > BackupService::kMaxMetadataBytes) {
        return std::nullopt;
    }
    // The backup is named by the listing, never by anything inside the metadata.
    const QString metaName = metaInfo.fileName();
    const QString backupPath = dir.filePath(metaName.left(metaName.size() - kMetaSuffix.size()));
    if (!isPlainFile(QFileInfo(backupPath))) {
        return std::nullopt;
    }
    try {
        const std::optional<QByteArray> bytes =
            readFileBounded(metaInfo.filePath(), BackupService::kMaxMetadataBytes);
        if (!bytes) {
            return std::nullopt;
        }
        std::optional<BackupInfo> backup =
            BackupService::parseMetadata(*bytes, QDir::toNativeSeparators(backupPath));
        if (backup && backup->recipeCount < 0) {
            backup->recipeCount = recipeCountOf(backupPath);
        }
        return backup;
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
}

// Whole megabytes, rounded up.
qint64 megabytes(qint64 bytes) {
    constexpr qint64 mb = 1024 * 1024;
    return bytes / mb + (bytes % mb != 0 ? 1 : 0);
}

bool holdsBytes(const QString& path, const QByteArray& bytes) {
    try {
        return readFileBounded(path, bytes.size()) == bytes;
    } catch (const FileSystemError&) {
        return false;
    }
}

void removeBackupFiles(const QString& backupPath) {
    QFile::remove(backupPath + kMetaSuffix);
    QFile::remove(backupPath);
}

// Copies the file into the folder and records its metadata. Nothing when its bytes
// equal the newest backup of the same file: ten backups are ten distinct versions.
// FileSystemError with the reason when the backup cannot be made; nothing is left.
std::optional<QString> makeBackup(const QString& sourcePath) {
    const QFileInfo source(sourcePath);
    const std::optional<QByteArray> bytes = readFileBounded(sourcePath, BackupService::kMaxSourceBytes);
    if (!bytes) {
        throw FileSystemError(QCoreApplication::translate("Errors", "File is too large to back up (%1 MB)")
                                  .arg(megabytes(QFileInfo(sourcePath).size())),
                              sourcePath);
    }
    // QDir::mkpath says no more than that it failed; this gives the reason.
    const QDir dir(BackupService::backupDirectory());
    std::error_code error;
    std::filesystem::create_directories(dir.filesystemPath(), error);
    if (error) {
        throw FileSystemError(QString::fromLocal8Bit(error.message()), dir.path());
    }
    const QString baseName = baseNameWithoutExtension(source.fileName());
    const std::vector<BackupInfo> existing = BackupService::getBackups();
    for (const BackupInfo& backup : existing) {
        if (isBackupOf(backup, sourcePath)) {
            if (holdsBytes(backup.path, *bytes)) {
                return std::nullopt;
            }
            break;
        }
    }
    // One more than any backup in the folder: the order of making, which a clock set
    // back cannot upset.
    // Saturates: a forged number near the top cannot overflow it.
    const qint64 highest = existing.empty() ? 0 : existing.front().sequence;
    const qint64 sequence = std::min(highest, std::numeric_limits<qint64>::max() - 1) + 1;
    const QString stamp = formatLocalTimestamp(Clock::now()).replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString backupPath =
        QDir::toNativeSeparators(dir.filePath(baseName + QLatin1Char('_') + stamp + kBackupSuffix));
    // Never overwrite another backup, nor leave its metadata beside a new copy.
    if (QFileInfo::exists(backupPath) || QFileInfo(backupPath).isSymLink() ||
        QFileInfo::exists(backupPath + kMetaSuffix)) {
        throw FileSystemError(QString::fromStdString(std::generic_category().message(EEXIST)), backupPath);
    }
    writeFileAtomically(backupPath, *bytes);
    // The recorded time is a second reading, taken once the copy is done.
    nlohmann::ordered_json meta;
    // Absolute, also when given relative (the command line's -o): it tells the file apart.
    meta["originalPath"] = comparablePath(sourcePath).toStdString();
    meta["originalName"] = source.fileName().toStdString();
    meta["timestamp"] = formatLocalTimestamp(Clock::now()).toStdString();
    meta["size"] = bytes->size();
    meta["sequence"] = sequence;
    if (const int recipes = recipeCountOf(*bytes); recipes >= 0) {
        meta["recipes"] = recipes;
    }
    try {
        writeFileAtomically(backupPath + kMetaSuffix, QByteArray::fromStdString(meta.dump()));
    } catch (...) {
        // A copy without metadata is never listed: it would only take room.
        QFile::remove(backupPath);
        throw;
    }
    return backupPath;
}

// Keeps the ten newest backups of one file, always counting `fresh` among them: with
// the clock set back the backup just made can sort oldest. Only backups of that file count
// (isBackupOf): "Recipes" must not prune "MyRecipes", nor one drive's file another's.
void pruneBackups(const QString& sourcePath, const std::optional<QString>& fresh) {
    int kept = fresh ? 1 : 0;
    for (const BackupInfo& backup : BackupService::getBackups()) {
        if (!isBackupOf(backup, sourcePath) || (fresh && backup.path == *fresh)) {
            continue;
        }
        if (++kept > BackupService::kBackupsPerFile) {
            BackupService::deleteBackup(backup);
        }
    }
}

QString oneDecimal(qint64 bytes, qint64 unit, const QLocale& locale) {
    // Whole tenths, half away from zero, in integers so that 1280 bytes is 1.3 KB.
    const qint64 tenths = (bytes / unit) * 10 + ((bytes % unit) * 10 + unit / 2) / unit;
    return locale.toString(tenths / 10) + locale.decimalPoint() + locale.toString(tenths % 10);
}

} // namespace

QString BackupInfo::formattedSize() const {
    return BackupService::formattedSize(size);
}

QString BackupInfo::formattedTimestamp() const {
    return BackupService::formattedTimestamp(timestamp);
}

QString BackupInfo::formattedDateTime(const QLocale& locale) const {
    return BackupService::formattedDateTime(timestamp, locale);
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
    BackupInfo info{backupPath, QString::fromStdString(originalName->get<std::string>()), *when,
                    size->get<std::int64_t>(), QString::fromStdString(originalPath->get<std::string>())};
    // Added later, so optional: an entry without them, or with a value out of range, is
    // still listed, counted from its copy and ordered by its stamp.
    const auto recipes = meta.find("recipes");
    if (recipes != meta.end() && recipes->is_number_integer() && recipes->get<std::int64_t>() >= 0 &&
        recipes->get<std::int64_t>() <= FileService::kFileSize / kRecordSize) {
        info.recipeCount = int(recipes->get<std::int64_t>());
    }
    const auto sequence = meta.find("sequence");
    if (sequence != meta.end() && sequence->is_number_integer() && sequence->get<std::int64_t>() > 0) {
        info.sequence = sequence->get<std::int64_t>();
    }
    return info;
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

BackupOutcome saveWithBackup(const std::optional<QString>& sourcePath, const std::function<void()>& write,
                             const WithoutBackup& withoutBackup) {
    BackupOutcome outcome;
    if (sourcePath && QFileInfo::exists(*sourcePath)) {
        try {
            outcome.backupPath = makeBackup(*sourcePath);
        } catch (const CorvalenError& e) {
            outcome.failure = e.message();
        } catch (const std::exception& e) {
            outcome.failure = QString::fromLocal8Bit(e.what());
        }
    }
    // Asked before the write, while the file still holds its only copy.
    if (!outcome.failure.isEmpty() && withoutBackup && !withoutBackup(outcome.failure)) {
        outcome.written = false;
        return outcome;
    }
    try {
        write();
    } catch (...) {
        // The file was not replaced, so this copy is no earlier version of anything.
        if (outcome.backupPath) {
            removeBackupFiles(*outcome.backupPath);
        }
        throw;
    }
    if (sourcePath) {
        try {
            pruneBackups(*sourcePath, outcome.backupPath);
        } catch (const std::exception&) {
            // The save is done; old backups left over are no failure of it.
        }
    }
    return outcome;
}

std::optional<QString> createBackup(const QString& sourcePath) {
    if (sourcePath.isEmpty()) {
        return std::nullopt;
    }
    try {
        return saveWithBackup(sourcePath, [] {}).backupPath;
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
    std::sort(backups.begin(), backups.end(), madeLater);
    return backups;
}

qint64 getTotalBackupSize() {
    return totalSize(getBackups());
}

qint64 totalSize(const std::vector<BackupInfo>& backups) {
    // Sizes come from files anyone can edit: saturate instead of overflowing.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 total = 0;
    for (const BackupInfo& backup : backups) {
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
    std::optional<QDir> dir;
    try {
        dir = openFolder();
    } catch (const FileSystemError&) {
        return false;
    }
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

// The system's formats; the program's own (US English) where the system names none (the C
// locale). Numbers without group separators, as the sizes always were.
namespace {
QLocale displayLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

QString formattedSize(qint64 bytes) {
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * 1024;
    // The locale's digits and decimal separator; the units are the same everywhere.
    const QLocale locale = displayLocale();
    if (bytes < kb) {
        return locale.toString(bytes) + QStringLiteral(" B");
    }
    if (bytes < mb) {
        return oneDecimal(bytes, kb, locale) + QStringLiteral(" KB");
    }
    return oneDecimal(bytes, mb, locale) + QStringLiteral(" MB");
}

QString formattedTimestamp(TimePoint timestamp) {
    using namespace std::chrono;
    // Whole units, truncated toward zero; a stamp in the future reads "Just now".
    const microseconds age = Clock::now() - timestamp;
    const auto minutes = duration_cast<std::chrono::minutes>(age).count();
    if (minutes < 1) {
        return QCoreApplication::translate("BackupService", "Just now");
    }
    if (minutes < 60) {
        return QCoreApplication::translate("BackupService", "%1m ago").arg(minutes);
    }
    const auto hours = duration_cast<std::chrono::hours>(age).count();
    if (hours < 24) {
        return QCoreApplication::translate("BackupService", "%1h ago").arg(hours);
    }
    const auto days = hours / 24;
    if (days < 7) {
        return QCoreApplication::translate("BackupService", "%1d ago").arg(days);
    }
    // The locale's short date with the year in full: "3/7/2025" in the US, "07.03.2025" in Germany.
    const QLocale locale = displayLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return locale.toString(toLocalDateTime(timestamp).date(), format);
}

QString formattedDateTime(TimePoint timestamp, const QLocale& locale) {
    // The locale's short time leaves out the seconds; put them after the minutes with the
    // locale's own separator, so two backups a few seconds apart can be told apart.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1Char('s'))) {
        const qsizetype minutes = time.indexOf(QStringLiteral("mm"));
        if (minutes > 0) {
            time.insert(minutes + 2, time.at(minutes - 1) + QStringLiteral("ss"));
        }
    }
    return locale.toString(toLocalDateTime(timestamp),
                           locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time);
}

} // namespace BackupService

} // namespace corvalen
