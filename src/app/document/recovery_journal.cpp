/*
 * Writes an unsaved recipe list to a checksummed text file while it is being edited, and turns
 * such a file back into a list. The keeper follows the document's undo stack: a step that leaves
 * the list modified starts a timer, and when that runs out a snapshot is encoded and written
 * beside a lock file. A step that brings back the saved state deletes the journal and then frees
 * the lock. Loading runs from a size-bounded read into decode, which rejects bad input with a
 * FormatError. The lock is taken before the first write and kept across later ones.
 */
#include "recovery_journal.h"

#include "errors.h"
#include "recipe_document.h"
#include "services/bounded_read.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QTimer>
#include <QUndoStack>
#include <QUuid>

namespace corvalen {

namespace {

// The trailing space belongs to the magic, so decode can parse the version number directly after
// it.
const QByteArray kMagic = QByteArrayLiteral("CORVALEN_RECOVERY") + ' ';
constexpr qsizetype kHashHexSize = 64;

QString tr(const char* text) {
    return QCoreApplication::translate("corvalen::RecoveryJournal", text);
}

QByteArray sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString timeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// A missing or non-string value becomes an empty string here, which is no valid time, so it is
// refused like a garbled one.
QDateTime timeFrom(const QJsonValue& value) {
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid()) {
        throw FormatError(tr("it is damaged (a time cannot be read)"));
    }
    return time;
}

// A JSON string of `text`, UTF-8, with quotes, backslashes and control characters escaped.
void appendJsonString(QByteArray& out, const QString& text) {
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[u >> 4];
            out += "0123456789abcdef"[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

[[noreturn]] void damaged() {
    throw FormatError(tr("it is damaged"));
}

// Only an explicit null means "no stamp". An absent key reads as undefined, not null, and ends in
// damaged().
std::optional<FileStamp> stampFromJson(const QJsonValue& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    const QJsonObject o = value.toObject();
    const QJsonValue size = o.value(QStringLiteral("size"));
    const QByteArray hash = QByteArray::fromHex(o.value(QStringLiteral("sha256")).toString().toLatin1());
    if (!value.isObject() || !o.value(QStringLiteral("path")).isString() || !size.isDouble() ||
        hash.size() != 32) {
        damaged();
    }
    return FileStamp{o.value(QStringLiteral("path")).toString(), qint64(size.toDouble()),
                     timeFrom(o.value(QStringLiteral("modified"))), hash};
}

// The journal's folder does not exist before the first journal of a user.
void makeFolderFor(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)),
                              path);
    }
}

QDateTime startTime;
void noteStart() {
    startTime = QDateTime::currentDateTimeUtc();
}
Q_COREAPP_STARTUP_FUNCTION(noteStart)

// When this process's application object was made: a lock written before is not ours.
QDateTime processStart() {
    return startTime.isValid() ? startTime : QDateTime::currentDateTimeUtc();
}

} // namespace

namespace RecoveryJournal {

QByteArray encode(const JournalContent& content) {
    // Written by hand: QJsonObject takes milliseconds for a full list, this some microseconds.
    QByteArray payload;
    // Only an estimate to save reallocations. With eight settings bytes an entry takes 42 bytes
    // besides its name, which leaves 22 for the name; longer names just make the array grow.
    payload.reserve(qsizetype(content.recipes.size()) * 64 + 512);
    payload += "{\"file\":";
    if (content.filePath) {
        appendJsonString(payload, *content.filePath);
    } else {
        payload += "null";
    }
    payload += ",\"stamp\":";
    if (content.stamp) {
        payload += "{\"path\":";
        appendJsonString(payload, content.stamp->path);
        payload += ",\"size\":" + QByteArray::number(content.stamp->size) + ",\"modified\":\"" +
                   timeText(content.stamp->modified).toLatin1() + "\",\"sha256\":\"" +
                   content.stamp->hash.toHex() + "\"}";
    } else {
        payload += "null";
    }
    payload += ",\"lastChange\":\"" + timeText(content.lastChange).toLatin1() +
               "\",\"changes\":" + QByteArray::number(content.changes) + ",\"recipes\":[";
    bool first = true;
    for (const Recipe& r : content.recipes) {
        payload += first ? "{\"name\":" : ",{\"name\":";
        first = false;
        appendJsonString(payload, r.name());
        payload += ",\"settings\":\"" + r.settings().toHex() + "\"}";
    }
    payload += "]}";
    // The hash covers the payload alone. The version line stays outside it, so decode can judge
    // the version before it relies on anything that follows.
    return kMagic + QByteArray::number(kFormatVersion) + '\n' + sha256Hex(payload) + '\n' + payload;
}

JournalContent decode(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        throw FormatError(tr("it is empty"));
    }
    const qsizetype firstEnd = bytes.indexOf('\n');
    if (!bytes.startsWith(kMagic) || firstEnd < 0) {
        throw FormatError(tr("it is not a recovery file"));
    }
    bool isNumber = false;
    const int version = bytes.mid(kMagic.size(), firstEnd - kMagic.size()).toInt(&isNumber);
    if (!isNumber || version < 1) {
        damaged();
    }
    // Tested before the hash and the JSON, so a file of a later format is reported as newer and
    // not as damaged.
    if (version > kFormatVersion) {
        throw FormatError(tr("it was written by a newer version of this program"));
    }
    // For version 1 the first line is 19 bytes, so firstEnd is 19, the hash fills 20 to 83, its
    // newline is at 84 and the payload starts at 85. The size test comes first because at() needs
    // a valid index.
    const qsizetype payloadStart = firstEnd + 1 + kHashHexSize + 1;
    if (bytes.size() < payloadStart || bytes.at(payloadStart - 1) != '\n') {
        throw FormatError(tr("it is incomplete"));
    }
    const QByteArray payload = bytes.mid(payloadStart);
    if (bytes.mid(firstEnd + 1, kHashHexSize) != sha256Hex(payload)) {
        throw FormatError(tr("it is incomplete or damaged (its checksum does not match)"));
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        damaged();
    }
    const QJsonObject root = json.object();
    const QJsonValue file = root.value(QStringLiteral("file"));
    const QJsonValue changes = root.value(QStringLiteral("changes"));
    const QJsonValue recipes = root.value(QStringLiteral("recipes"));
    // A missing "file" key is undefined rather than null and counts as damage; null stands for a
    // list that belongs to no file.
    if (!(file.isNull() || file.isString()) || !changes.isDouble() || changes.toDouble() < 0 ||
        !recipes.isArray()) {
        damaged();
    }
    JournalContent content;
    if (file.isString()) {
        content.filePath = file.toString();
    }
    content.stamp = stampFromJson(root.value(QStringLiteral("stamp")));
    content.lastChange = timeFrom(root.value(QStringLiteral("lastChange")));
    content.changes = qint64(changes.toDouble());
    const QJsonArray list = recipes.toArray();
    content.recipes.reserve(std::size_t(list.size()));
    for (const QJsonValue& entry : list) {
        const QJsonObject o = entry.toObject();
        const QJsonValue name = o.value(QStringLiteral("name"));
        const QString hex = o.value(QStringLiteral("settings")).toString();
        const QByteArray settings = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters that are not hex digits, so a longer text with strays in it
        // could still decode to the right size. The length of the text is therefore checked too.
        if (!name.isString() || hex.size() != 2 * kSettingsSize || settings.size() != kSettingsSize) {
            damaged();
        }
        content.recipes.emplace_back(name.toString(), settings);
    }
    return content;
}

// Encoding comes before the disk is touched. A failed open or a short write skips commit(), so the
// journal already at this path stays as it was.
void write(const QString& path, const JournalContent& content) {
    const QByteArray bytes = encode(content);
    makeFolderFor(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw FileSystemError(file.errorString(), path);
    }
}

JournalContent read(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        throw FormatError(tr("a folder stands in its place"));
    }
    const std::optional<QByteArray> bytes = readFileBounded(path, kMaxBytes);
    if (!bytes) {
        throw FormatError(tr("it is larger than any recovery file can be"));
    }
    return decode(*bytes);
}

// Takes the first free name: "a.journal" becomes "a.journal.damaged", and if that exists
// "a.journal.2.damaged". The new ending no longer matches the pattern in journalsIn, so the file
// is not listed again.
QString moveAside(const QString& path) {
    QString target = path + QLatin1String(kDamagedSuffix);
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = path + QStringLiteral(".%1").arg(n) + QLatin1String(kDamagedSuffix);
    }
    // A folder in a journal's place is moved the same way.
    if (!QDir().rename(path, target)) {
        throw FileSystemError(tr("%1 cannot be renamed.").arg(QDir::toNativeSeparators(path)), path);
    }
    return target;
}

QStringList journalsIn(const QString& folder) {
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty()) {
        return {};
    }
    const QDir dir(folder);
    QStringList paths;
    // Folders are listed as well, so one standing in a journal's place reaches read(), which names
    // the problem, and moveAside().
    const QStringList names = dir.entryList({QLatin1String("*") + QLatin1String(kSuffix)},
                                            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        paths << dir.absoluteFilePath(name);
    }
    return paths;
}

std::unique_ptr<QLockFile> lockFor(const QString& journalPath) {
    auto lock = std::make_unique<QLockFile>(journalPath + QStringLiteral(".lock"));
    // Stale only when its process is gone: a window may keep its journal for days.
    lock->setStaleLockTime(0);
    return lock;
}

// tryLock already clears the lock of a process that is gone, but a reused number looks alive
// because it is our own. If process 812 left a lock at 9:00 and this process starts as 812 at
// 10:00, the lock is older than our start and is removed. A lock written since our start belongs
// to another holder in this process and is respected.
bool take(QLockFile& lock) {
    if (lock.tryLock(0)) {
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&pid, &host, &app) ||
        pid != QCoreApplication::applicationPid() ||
        QFileInfo(lock.fileName()).lastModified() >= processStart()) {
        return false;
    }
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

} // namespace RecoveryJournal

// ---- The keeper ------------------------------------------------------------------

JournalKeeper::JournalKeeper(RecipeDocument* document, QString folder, QObject* parent)
    : QObject(parent), m_document(document), m_folder(std::move(folder)), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("journalTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    // Without a folder nothing is connected and m_path stays empty, which makes writeNow() return
    // at once.
    if (m_folder.isEmpty()) {
        return;
    }
    // A fresh UUID for each keeper, so several windows can share the folder.
    m_path = QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                     QLatin1String(RecoveryJournal::kSuffix));
    connect(m_timer, &QTimer::timeout, this, &JournalKeeper::writeNow);
    connect(document->undoStack(), &QUndoStack::indexChanged, this, &JournalKeeper::changed);
    // Marking the stack clean moves no index, so saving is noticed through this signal and not
    // through changed().
    connect(document->undoStack(), &QUndoStack::cleanChanged, this, &JournalKeeper::followState);
    connect(document, &RecipeDocument::filePathChanged, this, &JournalKeeper::followState);
}

// Destroying m_lock releases the lock while the journal stays, so a later start can take it over.
JournalKeeper::~JournalKeeper() = default;

void JournalKeeper::changed() {
    // Counted before followState(), which sets the count to 0 when the step led back to the saved
    // state; the other way round, 1 would remain.
    ++m_changes;
    m_lastChange = QDateTime::currentDateTimeUtc();
    followState();
}

void JournalKeeper::followState() {
    if (m_document->isModified()) {
        m_timer->start(); // restarted by each change: one write per burst
        return;
    }
    m_timer->stop();
    m_changes = 0;
    remove();
}

// Call this once the document counts as modified: followState() on an unmodified list resets the
// count. It writes nothing itself.
void JournalKeeper::continueFrom(const QDateTime& lastChange, qint64 changes) {
    m_lastChange = lastChange;
    m_changes = changes;
}

void JournalKeeper::writeNow() {
    m_timer->stop();
    if (m_path.isEmpty() || !m_document->isModified()) {
        return;
    }
    try {
        if (!m_lock) {
            makeFolderFor(m_path); // the lock lives beside the journal
            m_lock = RecoveryJournal::lockFor(m_path);
            if (!RecoveryJournal::take(*m_lock)) {
                // Dropped so that the next write tries again and remove() does not touch a journal
                // this keeper never held.
                m_lock.reset();
                throw FileSystemError(tr("The recovery file cannot be locked."), m_path);
            }
        }
        JournalContent content{m_document->snapshot(), m_document->filePath(), m_document->diskStamp(),
                               m_lastChange.isValid() ? m_lastChange : QDateTime::currentDateTimeUtc(),
                               m_changes};
        RecoveryJournal::write(m_path, content);
        m_failing = false;
    } catch (...) {
        // Three failed writes in a row emit one signal; a successful write arms it again.
        if (!m_failing) {
            m_failing = true;
            emit failed(currentErrorText());
        }
    }
}

void JournalKeeper::discard() {
    // A pending timeout would otherwise write the journal again after its removal.
    m_timer->stop();
    remove();
}

void JournalKeeper::remove() {
    if (!m_lock) {
        return; // nothing written
    }
    // The file may be absent although the lock is held, when the first write failed. It goes
    // before the lock is released, so no other process can take a journal that is about to vanish.
    // If removal fails the lock is kept, and a later call tries again.
    if (QFileInfo::exists(m_path) && !QFile::remove(m_path)) {
        emit failed(tr("The recovery file %1 cannot be removed.").arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    m_lock->unlock();
    m_lock.reset();
}

} // namespace corvalen
