#pragma once

#include "models/recipe.h"
#include "services/file_stamp.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;
class QTimer;

namespace corvalen {

class RecipeDocument;

// The working state of one window, as the recovery journal keeps it between saves: the whole
// list (full names, eight settings bytes each, also past the file's last slot), the file it
// belongs to and what that file held when it was read.
struct JournalContent {
    std::vector<Recipe> recipes;
    std::optional<QString> filePath;
    std::optional<FileStamp> stamp; // of filePath, when read or last saved
    QDateTime lastChange;           // UTC
    qint64 changes = 0;             // since the file was read or last saved
};

// The journal's file format: a first line "CORVALEN_RECOVERY <version>", a second line with the
// SHA-256 (hex) of the rest, then the content as compact JSON. Our own, documented in the README.
namespace RecoveryJournal {
inline constexpr int kFormatVersion = 1;
// No journal is larger: some 100 bytes a recipe, and a list this long is never built.
inline constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
inline constexpr const char* kSuffix = ".journal";
inline constexpr const char* kDamagedSuffix = ".damaged";

QByteArray encode(const JournalContent& content);
// FormatError with the reason when the bytes are not a whole journal of a version we read.
JournalContent decode(const QByteArray& bytes);
// Written whole or not at all (QSaveFile). FileSystemError with the system's reason.
void write(const QString& path, const JournalContent& content);
// Bounded before it starts: FormatError for anything that is not a journal we can load
// (a folder, too large, empty, damaged, newer), FileSystemError when it cannot be read.
JournalContent read(const QString& path);
// Renames a journal that cannot be loaded to "<name>.damaged" (never deletes it); the new
// path, or FileSystemError.
QString moveAside(const QString& path);
// The journals in `folder`, by path (locked or not).
QStringList journalsIn(const QString& folder);
// The lock that a running window holds beside its journal.
std::unique_ptr<QLockFile> lockFor(const QString& journalPath);
// Takes `lock` without waiting; false while another running process holds it. A lock that
// names this process's own number but was written before this process started is stale:
// an earlier process had the same number (numbers are reused, after a restart often at once).
bool take(QLockFile& lock);
} // namespace RecoveryJournal

// Keeps one document's journal: after each step of its undo stack (undo and redo too) the
// whole list is written 2 seconds after the last change, one write per burst, off the typing
// path. While the list is unsaved the journal is there, held by a lock of this process; when
// the list is saved, discarded or undone back to its saved state, the journal goes.
class JournalKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;

    // `folder` empty: nothing is kept.
    JournalKeeper(RecipeDocument* document, QString folder, QObject* parent = nullptr);
    // Leaves a written journal in place: an ending without save or discard keeps the work.
    ~JournalKeeper() override;

    QString journalPath() const { return m_path; }
    // Writes at once when the list is unsaved (the session ends, a recovered list).
    void writeNow();
    // The user threw the changes away: the journal goes.
    void discard();
    // A recovered list continues the count and the time of its journal.
    void continueFrom(const QDateTime& lastChange, qint64 changes);

signals:
    // A journal could not be written; told once until a write succeeds again.
    void failed(const QString& reason);

private:
    void changed();
    void followState();
    void remove();

    RecipeDocument* m_document;
    QString m_folder;
    QString m_path;
    QTimer* m_timer;
    std::unique_ptr<QLockFile> m_lock;
    QDateTime m_lastChange;
    qint64 m_changes = 0;
    bool m_failing = false;
};

} // namespace corvalen
