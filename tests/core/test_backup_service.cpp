/*
 * Tests the backup service against a throwaway HOME: copying a file before it is saved, recording
 * metadata beside the copy, pruning to ten per file, listing, deleting and formatting. init()
 * builds a Fixture and points the environment at it, so the service and the helpers work on the
 * same folder. Time comes from Clock::Override and disk errors from ScopedWriteFault, both of
 * which last as long as their scope. Entries are made either through the service or by hand with
 * putEntry(), which allows metadata the service would not write. Whole-folder snapshots show
 * whether an operation left anything behind.
 */
#include "errors.h"
#include "models/recipe.h"
#include "services/atomic_write.h"
#include "services/backup_service.h"
#include "services/write_faults.h"
#include "support/readonly_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <system_error>

using namespace corvalen;
using namespace std::chrono_literals;

// Lets the enum pass through the data tables of failedBackupStillWrites(); it has to stand outside
// any namespace.
Q_DECLARE_METATYPE(corvalen::WriteFault::Stage)

namespace {

// Builds an instant from local wall-clock parts, since the expected file names and stamps are in
// local time. QTime stops at milliseconds, so the microseconds are added afterwards.
TimePoint localTime(int year, int month, int day, int h, int m, int s, int micros) {
    const QDateTime local(QDate(year, month, day), QTime(h, m, s), Qt::LocalTime);
    return fromDateTime(local) + std::chrono::microseconds(micros);
}

// A clock that hands out the given instants in turn, then keeps the last.
class SteppingClock {
public:
    // The list must not be empty: at() would throw on the first call.
    explicit SteppingClock(std::vector<TimePoint> instants) : m_instants(std::move(instants)) {}
    TimePoint operator()() {
        // The index is capped at the last element. With two instants the calls get elements 0, 1,
        // 1 and so on.
        const TimePoint t = m_instants.at(std::min(m_next, m_instants.size() - 1));
        ++m_next;
        return t;
    }

private:
    std::vector<TimePoint> m_instants;
    std::size_t m_next = 0;
};

// Creates or overwrites a file; its folder must exist. Failure aborts the whole run, because a
// QVERIFY here would return from this helper alone and let the test carry on without its file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Gives no bytes for a file that cannot be opened, the same as for an empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the expected reason from the error number, so the tests do not depend on the platform's
// wording.
QString systemText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// The n-th distinct version of a recipe file.
QByteArray versionOf(int n) {
    // The number becomes the fill byte, so versions 0 to 255 differ from one another and a
    // backup's content tells which save it came from.
    return QByteArray(8192, char(n));
}

// Every entry of a folder with its bytes, to show that nothing in it changed.
using Snapshot = QMap<QString, QByteArray>;

// The map is ordered by name, so two snapshots compare equal whatever order the folder is read in.
// A folder that does not exist gives an empty map. A subfolder appears with no bytes, and its
// contents are not looked at.
Snapshot snapshot(const QString& folder) {
    Snapshot files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        files.insert(name, readFile(dir.filePath(name)));
    }
    return files;
}

// Keeps the order of the listing, so that a test can check the order and the selection in one
// comparison.
QStringList namesOf(const std::vector<BackupInfo>& backups) {
    QStringList names;
    for (const BackupInfo& b : backups) {
        names << QFileInfo(b.path).fileName();
    }
    return names;
}

// A temporary HOME and a folder of source files, with helpers to fill the backup folder.
struct Fixture {
    // Both folders are deleted with everything in them when the Fixture is destroyed.
    QTemporaryDir home;
    QTemporaryDir sources;

    // Must name the place the service derives from HOME, which init() sets to this same temporary
    // folder.
    QString folder() const { return home.filePath(QStringLiteral(".corvalen/backups")); }

    // Writing the same name again replaces the content, which is how tests give one file
    // successive versions. A name with a subfolder needs that folder to be made first.
    QString source(const QString& name, const QByteArray& content = QByteArray(8192, '\x5A')) {
        const QString path = sources.filePath(name);
        writeFile(path, content);
        return path;
    }

    // Writes a hand-made entry straight into the folder.
    void putEntry(const QString& backupName, const QByteArray& meta, bool withBackup = true) {
        QDir().mkpath(folder());
        if (withBackup) {
            // The copy is four bytes long whatever size the metadata claims, so a test can tell
            // which of the two the service reports.
            writeFile(QDir(folder()).filePath(backupName), "copy");
        }
        writeFile(QDir(folder()).filePath(backupName + QStringLiteral(".meta")), meta);
    }

    // A backup of `name` stamped with the given minute of 2025-03-14 10:00; its bytes
    // differ for every minute, since a version equal to the newest backup is not copied.
    QString backupAt(const QString& name, int minute) {
        const TimePoint t = localTime(2025, 3, 14, 10, minute, 0, 0);
        // The override ends when this function returns, so the caller is back on the clock it had
        // before.
        Clock::Override clock([t] { return t; });
        // An empty string means that no backup was made.
        return BackupService::createBackup(source(name, versionOf(minute))).value_or(QString());
    }

    // Fills the folder with ten distinct backups of Recipes.FA1 (minutes 10 to 19) and
    // leaves the file holding a further version.
    QString tenBackups() {
        // Ten is the limit per file, so the next backup of Recipes.FA1 has to push one out. Ten
        // distinct versions are needed because an unchanged file would be skipped.
        for (int i = 0; i < BackupService::kBackupsPerFile; ++i) {
            backupAt(QStringLiteral("Recipes.FA1"), 10 + i);
        }
        // Version 99 differs from the newest backup, which holds version 19, so the next save
        // really makes a backup.
        return source(QStringLiteral("Recipes.FA1"), versionOf(99));
    }
};

} // namespace

class TestBackupService : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    // These forwarders need m_fx, so they work between init() and cleanup() and not outside them.
    QString folder() const { return m_fx->folder(); }
    QString source(const QString& name) { return m_fx->source(name); }
    QString source(const QString& name, const QByteArray& content) { return m_fx->source(name, content); }
    void putEntry(const QString& backupName, const QByteArray& meta, bool withBackup = true) {
        m_fx->putEntry(backupName, meta, withBackup);
    }
    QString backupAt(const QString& name, int minute) { return m_fx->backupAt(name, minute); }
    QString tenBackups() { return m_fx->tenBackups(); }
    // Keeps the order of getBackups(), newest first, so callers can take front() and back() as the
    // newest and the oldest. Matches the name exactly, unlike the filter of getBackups().
    QStringList backupsOf(const QString& originalName) {
        QStringList paths;
        for (const BackupInfo& b : BackupService::getBackups()) {
            if (b.originalName == originalName) {
                paths << b.path;
            }
        }
        return paths;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees the backups
    // of another. The Fixture is built first because HOME takes its path. USERPROFILE is cleared
    // so that a value from the machine cannot take part.
    void init() {
        m_fx = std::make_unique<Fixture>();
        qputenv("HOME", m_fx->home.path().toLocal8Bit());
        qunsetenv("USERPROFILE");
    }
    void cleanup() { m_fx.reset(); }

    void folderFromEnvironment_data() {
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("userProfile");
        QTest::newRow("HOME first") << true << true;
        QTest::newRow("then USERPROFILE") << false << true;
        QTest::newRow("then the working folder") << false << false;
    }
    void folderFromEnvironment() {
        QFETCH(bool, home);
        QFETCH(bool, userProfile);
        QTemporaryDir profile;
        QTemporaryDir work;
        // The working folder is process-wide, so it is put back before the comparisons below. A
        // failed one returns early and would leave later tests running in a folder that has been
        // deleted.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        if (!home) {
            qunsetenv("HOME");
        }
        if (userProfile) {
            qputenv("USERPROFILE", profile.path().toLocal8Bit());
        }
        // This call must also create the folder: the last check looks for it on disk.
        const QString dir = BackupService::backupDirectory();
        QDir::setCurrent(previous);
        // Without either variable the answer is relative, "./.corvalen/backups". The check on disk
        // therefore uses work.path(), as the working folder has already been restored.
        const QString base = home ? m_fx->home.path() : userProfile ? profile.path() : QStringLiteral(".");
        QCOMPARE(dir, QDir::toNativeSeparators(base + QStringLiteral("/.corvalen/backups")));
        QVERIFY(QFileInfo(home          ? m_fx->home.path()
                          : userProfile ? profile.path()
                                        : work.path(),
                          QStringLiteral(".corvalen/backups"))
                    .isDir());
    }

    void createBackupNamesAndRecords_data() {
        QTest::addColumn<int>("copyMicros");
        QTest::addColumn<int>("recordMicros");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("timestamp");
        // The first instant names the file and the second goes into the metadata. The name has
        // hyphens in place of the colons of the time, which Windows does not allow in file names.
        QTest::newRow("microseconds") << 589793 << 601207 << "QV7305_2025-03-14T09-26-53.589793.backup"
                                      << "2025-03-14T09:26:53.601207";
        // When the microseconds are a multiple of 1000, three digits are written instead of six:
        // 589000 gives ".589".
        QTest::newRow("whole milliseconds") << 589000 << 601000 << "QV7305_2025-03-14T09-26-53.589.backup"
                                            << "2025-03-14T09:26:53.601";
    }
    void createBackupNamesAndRecords() {
        QFETCH(int, copyMicros);
        QFETCH(int, recordMicros);
        QFETCH(QString, fileName);
        QFETCH(QString, timestamp);
        // The length is given because the text contains a zero byte, where a plain C string would
        // end: 27 characters, the zero and 0xFF make 29.
        const QByteArray content("any bytes, copied unchanged\x00\xFF", 29);
        const QString path = source(QStringLiteral("QV7305.FA1"), content);
        // Relies on the service asking for the time first for the name and then for the record.
        // Swapping those calls, or adding one before them, breaks the expected values.
        Clock::Override clock(SteppingClock({localTime(2025, 3, 14, 9, 26, 53, copyMicros),
                                             localTime(2025, 3, 14, 9, 26, 53, recordMicros)}));
        const std::optional<QString> backup = BackupService::createBackup(path);
        QVERIFY(backup);
        QCOMPARE(*backup, QDir::toNativeSeparators(QDir(folder()).filePath(fileName)));
        QCOMPARE(readFile(*backup), content);
        // Compared byte for byte, so the order of the keys counts too. There is no "recipes" key
        // because 29 bytes are no recipe file. Both values go into one arg() call, so a percent
        // sign in the path is not taken for a placeholder.
        const QByteArray meta = QStringLiteral("{\"originalPath\":\"%1\",\"originalName\":\"QV7305.FA1\","
                                               "\"timestamp\":\"%2\",\"size\":29,\"sequence\":1}")
                                    .arg(path, timestamp)
                                    .toUtf8();
        QCOMPARE(readFile(*backup + QStringLiteral(".meta")), meta);

        const auto listed = BackupService::getBackups();
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0].path, *backup);
        QCOMPARE(listed[0].originalName, QStringLiteral("QV7305.FA1"));
        QCOMPARE(listed[0].size, qint64(29));
        QCOMPARE(listed[0].originalPath, path);
        QCOMPARE(listed[0].recipeCount, -1); // not a recipe file
        QCOMPARE(listed[0].sequence, qint64(1));
        // The listed time is the recorded one, .601207, and not the .589793 in the file name.
        QVERIFY(listed[0].timestamp == localTime(2025, 3, 14, 9, 26, 53, recordMicros));
    }

    void noBackupWithoutSource() {
        // An empty path and a missing file both give no backup instead of an exception.
        QVERIFY(!BackupService::createBackup(QString()));
        QVERIFY(!BackupService::createBackup(m_fx->sources.filePath(QStringLiteral("gone.FA1"))));
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{});
    }

    // The backup holds the bytes before the save, the file those after it.
    void saveWithBackupCopiesThenWrites() {
        const QString path = source(QStringLiteral("Recipes.FA1"), "before");
        bool wrote = false;
        const BackupOutcome outcome = BackupService::saveWithBackup(path, [&] {
            // Runs inside the save, so the backup has to be complete and listed before the file is
            // touched. A failed check leaves the lambda early, and "wrote" then stays false for
            // the check below.
            QVERIFY(BackupService::getBackups().size() == 1);
            writeFileAtomically(path, "after");
            wrote = true;
        });
        QVERIFY(wrote);
        QVERIFY(outcome.backupPath);
        QCOMPARE(outcome.failure, QString());
        QCOMPARE(readFile(*outcome.backupPath), QByteArray("before"));
        QCOMPARE(readFile(path), QByteArray("after"));
        QCOMPARE(namesOf(BackupService::getBackups()),
                 QStringList{QFileInfo(*outcome.backupPath).fileName()});
    }

    void noSourceNoBackup_data() {
        QTest::addColumn<bool>("given");
        QTest::newRow("new file") << false;
        QTest::newRow("file gone") << true;
    }
    void noSourceNoBackup() {
        QFETCH(bool, given);
        // Covers a file that has no path yet and one whose path leads nowhere. Neither counts as a
        // failure: the write runs and the reason stays empty.
        const std::optional<QString> path =
            given ? std::optional(m_fx->sources.filePath(QStringLiteral("gone.FA1"))) : std::nullopt;
        bool wrote = false;
        const BackupOutcome outcome = BackupService::saveWithBackup(path, [&] { wrote = true; });
        QVERIFY(wrote);
        QVERIFY(!outcome.backupPath);
        QCOMPARE(outcome.failure, QString());
        QCOMPARE(snapshot(folder()), Snapshot{});
    }

    // A save that fails leaves the folder as it was: the backup taken for it goes, and
    // no older version is pruned for it, however often the user retries.
    void failedWriteLeavesFolderAsBefore() {
        const QString path = tenBackups();
        const auto before = snapshot(folder());
        // Two entries per backup, the copy and its ".meta" file, make 20.
        QCOMPARE(before.size(), 2 * BackupService::kBackupsPerFile);
        // The filter hits the recipe file alone. Backup names end in ".backup" or ".meta", so the
        // backup for the failing save succeeds and has to be taken back afterwards.
        ScopedWriteFault fault({WriteFault::Stage::write, 100, ENOSPC, QStringLiteral(".FA1")});
        for (int retry = 0; retry < 10; ++retry) {
            // A new minute for each retry gives each attempt its own backup name, so leftovers
            // would pile up instead of overwriting one another.
            const TimePoint t = localTime(2025, 3, 14, 11, retry, 0, 0);
            Clock::Override clock([t] { return t; });
            try {
                // The writer's exception has to come out of saveWithBackup() unchanged, after the
                // folder has been restored.
                BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, versionOf(100)); });
                QFAIL("expected the write's error");
            } catch (const FileSystemError& e) {
                QCOMPARE(e.message(), systemText(ENOSPC));
            }
        }
        QCOMPARE(fault.hits(), 10);
        QCOMPARE(snapshot(folder()), before);
        QCOMPARE(readFile(path), versionOf(99));
    }

    // With the clock set back the backup just made has the oldest stamp; it is still
    // the most recently made, listed first, and pruning removes the first one made.
    void freshBackupSurvivesClockSetBack() {
        const QString path = tenBackups();
        // Taken before the save, newest first: index 0 is minute 19 and index 9 is minute 10.
        const QStringList older = backupsOf(QStringLiteral("Recipes.FA1"));
        // 9:00 lies before all ten existing stamps, 10:10 to 10:19. Sorting by time would put the
        // new backup last and prune it at once.
        const TimePoint earlier = localTime(2025, 3, 14, 9, 0, 0, 0);
        Clock::Override clock([earlier] { return earlier; });
        const BackupOutcome outcome =
            BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, versionOf(100)); });
        QVERIFY(outcome.backupPath);
        QCOMPARE(readFile(*outcome.backupPath), versionOf(99));
        const QStringList now = backupsOf(QStringLiteral("Recipes.FA1"));
        QCOMPARE(now.size(), BackupService::kBackupsPerFile);
        QCOMPARE(now.front(), *outcome.backupPath);
        // Ten remain: the new one and the nine newest of the earlier ten. The one from minute 10
        // is gone.
        QCOMPARE(now.mid(1), older.mid(0, 9));
        QVERIFY(!QFile::exists(older.back()));
        QVERIFY(!QFile::exists(older.back() + QStringLiteral(".meta")));
    }

    // A clock a year behind, going further back with every save: each save must keep the
    // versions made just before it. After twelve saves the ten made last remain.
    void clockGoingBackKeepsTheTenMadeLast() {
        const QString path = source(QStringLiteral("Recipes.FA1"), versionOf(0));
        const TimePoint yearAgo = Clock::now() - std::chrono::hours(24 * 365);
        for (int save = 0; save < 12; ++save) {
            // Each stamp is a minute older than the one before, so order by time is the exact
            // reverse of the order of making.
            const TimePoint t = yearAgo - std::chrono::minutes(save);
            Clock::Override clock([t] { return t; });
            // Save n backs up version n and then writes version n + 1. Twelve saves back up
            // versions 0 to 11, of which 2 to 11 remain.
            const BackupOutcome outcome =
                BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, versionOf(save + 1)); });
            QVERIFY(outcome.backupPath);
            QVERIFY(outcome.failure.isEmpty());
        }
        QList<QByteArray> kept;
        // Starts at the largest value so that the first comparison holds. Being strict, the
        // comparison also catches a sequence number used twice.
        qint64 previous = std::numeric_limits<qint64>::max();
        for (const BackupInfo& backup : BackupService::getBackups()) {
            kept << readFile(backup.path);
            QVERIFY(backup.sequence < previous); // listed in the order made, newest first
            previous = backup.sequence;
        }
        QList<QByteArray> expected;
        for (int version = 11; version >= 2; --version) {
            expected << versionOf(version);
        }
        QCOMPARE(kept, expected);
        // Ten copies and ten ".meta" files: pruning has to remove both halves of an entry.
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 20);
    }

    // Backups from before sequences were recorded count as older than any with one, and
    // among themselves by their stamps; the first new one after them is number 1.
    void backupsWithoutSequenceCountAsOlder() {
        for (int minute = 0; minute < 10; ++minute) {
            // The metadata has no "sequence" key. The minute is padded to two digits, giving 10:00
            // to 10:09. The recorded path is "x" rather than that of the source, and the test
            // still expects these entries to count towards the same limit of ten.
            putEntry(QStringLiteral("Recipes_%1.backup").arg(minute),
                     QStringLiteral(R"({"originalPath":"x","originalName":"Recipes.FA1",)"
                                    R"("timestamp":"2025-03-14T10:%1:00","size":4})")
                         .arg(minute, 2, 10, QLatin1Char('0'))
                         .toUtf8());
        }
        const QString path = source(QStringLiteral("Recipes.FA1"), versionOf(1));
        // The new backup's stamp is a year older than the others, so it can come first in the
        // listing by its sequence number and not by its time.
        const TimePoint yearEarlier = localTime(2024, 3, 14, 10, 0, 0, 0);
        Clock::Override clock([yearEarlier] { return yearEarlier; });
        const BackupOutcome outcome =
            BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, versionOf(2)); });
        QVERIFY(outcome.backupPath);
        QStringList expected{QFileInfo(*outcome.backupPath).fileName()};
        for (int minute = 9; minute >= 1; --minute) {
            expected << QStringLiteral("Recipes_%1.backup").arg(minute);
        }
        const std::vector<BackupInfo> listed = BackupService::getBackups();
        QCOMPARE(namesOf(listed), expected);
        // An entry without a recorded sequence reads as 0, which sorts it below the first numbered
        // one.
        QCOMPARE(listed.front().sequence, qint64(1));
        QCOMPARE(listed.back().sequence, qint64(0));
        QVERIFY(!QFile::exists(QDir(folder()).filePath(QStringLiteral("Recipes_0.backup"))));
    }

    // The count of recipes comes from the metadata when recorded there, else from the
    // copy itself; -1 when the copy is no recipe file.
    void recipeCounts_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<int>("count");
        // An image of 8192 bytes with recipes of 36 bytes from the start, here at offsets 0, 36
        // and 72, and 0xFF in the rest. Replacing 36 bytes by 36 keeps the size, on which the
        // count depends.
        QByteArray threeRecipes(8192, char(0xFF));
        for (int i = 0; i < 3; ++i) {
            threeRecipes.replace(i * 36, 36, Recipe(QStringLiteral("R%1").arg(i)).toBytes());
        }
        // The recorded number differs from the three recipes in the copy on purpose, to show which
        // source was used.
        QTest::newRow("recorded") << QByteArray(R"(,"recipes":17)") << threeRecipes << 17;
        QTest::newRow("counted from the copy") << QByteArray() << threeRecipes << 3;
        // A recorded number that cannot be used is passed over in favour of counting; the entry
        // itself stays listed.
        QTest::newRow("recorded out of range, counted")
            << QByteArray(R"(,"recipes":100000)") << threeRecipes << 3;
        QTest::newRow("recorded as text, counted") << QByteArray(R"(,"recipes":"17")") << threeRecipes << 3;
        // One byte too many is enough for the copy not to count as a recipe file.
        QTest::newRow("copy of another size") << QByteArray() << QByteArray(8193, char(0xFF)) << -1;
        QTest::newRow("empty copy") << QByteArray() << QByteArray() << -1;
    }
    void recipeCounts() {
        QFETCH(QByteArray, extra);
        QFETCH(QByteArray, copy);
        QFETCH(int, count);
        // The extra text goes in just before the closing brace, so it has to be empty or start
        // with a comma.
        putEntry(QStringLiteral("r.backup"),
                 R"({"originalPath":"/usb/Recipes.FA1","originalName":"Recipes.FA1",)"
                 R"("timestamp":"2025-03-14T09:26:53","size":8192)" +
                     extra + "}");
        // Replaces the four bytes that putEntry() wrote as the copy.
        writeFile(QDir(folder()).filePath(QStringLiteral("r.backup")), copy);
        const std::vector<BackupInfo> listed = BackupService::getBackups();
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed.front().recipeCount, count);
        QCOMPARE(listed.front().originalPath, QStringLiteral("/usb/Recipes.FA1"));
    }

    void recipeCountIsRecorded() {
        QByteArray image(8192, char(0xFF));
        image.replace(0, 36, Recipe(QStringLiteral("Only")).toBytes());
        const std::optional<QString> backup =
            BackupService::createBackup(source(QStringLiteral("R.FA1"), image));
        QVERIFY(backup);
        // The count is appended after the sequence when the source is a recipe file. For other
        // content the key is left out, as createBackupNamesAndRecords() shows.
        QVERIFY(readFile(*backup + QStringLiteral(".meta")).endsWith(R"("sequence":1,"recipes":1})"));
        QCOMPARE(BackupService::getBackups().front().recipeCount, 1);
    }

    void formattedDateTimeShowsSeconds_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US"
                               << "3/14/25 9:26:53 AM";
        QTest::newRow("de_DE") << "de_DE"
                               << "14.03.25 09:26:53";
    }
    void formattedDateTimeShowsSeconds() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The fraction of .601207 is dropped and not rounded: the text says 53 seconds, not 54.
        const BackupInfo backup{.timestamp = localTime(2025, 3, 14, 9, 26, 53, 601207)};
        // Newer locale data puts a narrow no-break space before AM.
        QCOMPARE(backup.formattedDateTime(QLocale(locale)).replace(QChar(0x202F), QLatin1Char(' ')), text);
    }

    // Only the newest backup of the same file counts: a version seen earlier, or the
    // same bytes under another name, is backed up.
    void identicalBytesMakeNoBackup_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("backedUp");
        // Both rows that repeat version 2 under the name Recipes.FA1 have the bytes of the newest
        // backup; the folder decides whether they count as the same file.
        QTest::newRow("same as the newest") << "Recipes.FA1" << 2 << false;
        QTest::newRow("same name, other folder") << "usb/Recipes.FA1" << 2 << true;
        QTest::newRow("same as an older one") << "Recipes.FA1" << 1 << true;
        QTest::newRow("same bytes, other file") << "MyRecipes.FA1" << 2 << true;
        QTest::newRow("changed") << "Recipes.FA1" << 3 << true;
    }
    void identicalBytesMakeNoBackup() {
        QFETCH(QString, fileName);
        QFETCH(int, version);
        QFETCH(bool, backedUp);
        // Leaves version 1 as the older backup and version 2 as the newest, which the version
        // numbers in the table refer to.
        backupAt(QStringLiteral("Recipes.FA1"), 1);
        backupAt(QStringLiteral("Recipes.FA1"), 2);
        const auto before = snapshot(folder());
        // Needed for the row with "usb/" in its name, since writeFile() aborts when the folder is
        // missing.
        QDir().mkpath(m_fx->sources.filePath(QStringLiteral("usb")));
        const QString path = source(fileName, versionOf(version));
        // Later than both existing backups, so a new one gets a file name of its own.
        const TimePoint t = localTime(2025, 3, 14, 10, 30, 0, 0);
        Clock::Override clock([t] { return t; });
        bool wrote = false;
        const BackupOutcome outcome = BackupService::saveWithBackup(path, [&] { wrote = true; });
        QVERIFY(wrote);
        QCOMPARE(outcome.failure, QString());
        QCOMPARE(bool(outcome.backupPath), backedUp);
        QCOMPARE(BackupService::getBackups().size(), std::size_t(backedUp ? 3 : 2));
        if (!backedUp) {
            // Stronger than the count: a skipped backup must not rewrite the metadata of the
            // existing one either.
            QCOMPARE(snapshot(folder()), before);
        }
    }

    // A backup that cannot be made is reported with the system's reason, leaves
    // nothing behind, and the save still happens.
    void failedBackupStillWrites_data() {
        QTest::addColumn<WriteFault::Stage>("stage");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("suffix");
        // The suffix chooses which file of the pair fails. Whichever it is, the other must not be
        // left behind, so all rows end with an empty folder.
        QTest::newRow("metadata, nearly full disk")
            << WriteFault::Stage::write << qint64(10) << ENOSPC << ".meta";
        QTest::newRow("metadata, full disk") << WriteFault::Stage::write << qint64(0) << ENOSPC << ".meta";
        QTest::newRow("metadata, read-only") << WriteFault::Stage::open << qint64(0) << EROFS << ".meta";
        // Stops after 3 of the 6 bytes of "before", so a partly written copy has to be cleaned up.
        QTest::newRow("copy, nearly full disk")
            << WriteFault::Stage::write << qint64(3) << ENOSPC << ".backup";
        QTest::newRow("copy, read-only") << WriteFault::Stage::open << qint64(0) << EROFS << ".backup";
        QTest::newRow("copy, commit") << WriteFault::Stage::commit << qint64(0) << EIO << ".backup";
    }
    void failedBackupStillWrites() {
        QFETCH(WriteFault::Stage, stage);
        QFETCH(qint64, afterBytes);
        QFETCH(int, error);
        QFETCH(QString, suffix);
        const QString path = source(QStringLiteral("Recipes.FA1"), "before");
        // The save itself goes to a ".FA1" path, which the suffix does not match, so the final
        // write can succeed while the fault is alive.
        ScopedWriteFault fault({stage, afterBytes, error, suffix});
        const BackupOutcome outcome =
            BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, "after"); });
        QCOMPARE(fault.hits(), 1);
        QVERIFY(!outcome.backupPath);
        QCOMPARE(outcome.failure, systemText(error));
        QCOMPARE(readFile(path), QByteArray("after"));
        QCOMPARE(snapshot(folder()), Snapshot{});
        // Called directly, createBackup() reports the failure by returning nothing. The fault is
        // still alive and plays again here, which is why the hits were counted earlier.
        QVERIFY(!BackupService::createBackup(path));
    }

    // When no backup can be made, the caller decides before the write, given the system's
    // reason: refused, nothing is written; agreed, the file is written without a backup. A
    // backup that is made, or a file that does not exist yet, asks nothing.
    void withoutBackupIsDecidedBeforeWriting_data() {
        QTest::addColumn<bool>("backupFails");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("agree");
        QTest::newRow("refused") << true << true << false;
        QTest::newRow("agreed") << true << true << true;
        QTest::newRow("backup made: not asked") << false << true << false;
        QTest::newRow("new file: not asked") << true << false << false;
    }
    void withoutBackupIsDecidedBeforeWriting() {
        QFETCH(bool, backupFails);
        QFETCH(bool, exists);
        QFETCH(bool, agree);
        const QString path =
            exists ? source(QStringLiteral("Recipes.FA1"), "before") : m_fx->sources.filePath("New.FA1");
        // Held in an optional so that a fault created inside the if block lives until the end of
        // the test.
        std::optional<ScopedWriteFault> fault;
        if (backupFails) {
            fault.emplace(WriteFault{WriteFault::Stage::open, 0, EROFS, QStringLiteral(".backup")});
        }
        QStringList reasons;
        QByteArray whenAsked;
        const BackupOutcome outcome = BackupService::saveWithBackup(
            path, [&] { writeFileAtomically(path, "after"); },
            [&](const QString& reason) {
                // Collecting the reasons also shows how often the question was asked: the
                // comparison below allows one entry or none. Reading the file at this moment shows
                // that nothing has been written yet.
                reasons << reason;
                whenAsked = readFile(path);
                return agree;
            });
        // A missing file needs no backup, so the fault is not reached in that row and nobody is
        // asked.
        const bool asked = backupFails && exists;
        QCOMPARE(reasons, asked ? QStringList{systemText(EROFS)} : QStringList());
        QCOMPARE(whenAsked, QByteArray(asked ? "before" : ""));
        // False in a single row, "refused". When nothing was asked, the write goes ahead although
        // "agree" is false.
        QCOMPARE(outcome.written, !asked || agree);
        QCOMPARE(outcome.failure, asked ? systemText(EROFS) : QString());
        QCOMPARE(readFile(path), QByteArray(outcome.written ? "after" : "before"));
        // A successful backup leaves two files, the copy and its metadata; the other rows leave
        // none.
        QCOMPARE(snapshot(folder()).size(), backupFails || !exists ? 0 : 2);
    }

    void oversizedSourceNotBackedUp_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("failure");
        // The limit is inclusive. The size in the message is rounded up to whole megabytes:
        // 1048577 bytes give 2 MB, while 4 GiB divides evenly into 4096 MB.
        QTest::newRow("1 MiB") << qint64(1024 * 1024) << QString();
        QTest::newRow("one byte more") << qint64(1024 * 1024 + 1) << "File is too large to back up (2 MB)";
        QTest::newRow("4 GiB") << qint64(4) * 1024 * 1024 * 1024 << "File is too large to back up (4096 MB)";
    }
    void oversizedSourceNotBackedUp() {
        QFETCH(qint64, size);
        QFETCH(QString, failure);
        const QString path = source(QStringLiteral("Recipes.FA1"), "x");
        QVERIFY(QFile::resize(path, size)); // sparse: no disk space taken
        bool wrote = false;
        const BackupOutcome outcome = BackupService::saveWithBackup(path, [&] { wrote = true; });
        // No question is passed to saveWithBackup() here, so the file is written even when the
        // backup was refused for its size.
        QVERIFY(wrote);
        QCOMPARE(outcome.failure, failure);
        QCOMPARE(bool(outcome.backupPath), failure.isEmpty());
        QCOMPARE(snapshot(folder()).size(), failure.isEmpty() ? 2 : 0);
    }

    // A backup folder that is a file: listing says why, and a save still happens.
    void folderIsAFile() {
        // The parent is made as a real folder and "backups" inside it as a plain file, so opening
        // it as a folder fails with ENOTDIR.
        QDir().mkpath(m_fx->home.filePath(QStringLiteral(".corvalen")));
        writeFile(folder(), "not a folder");
        const QString expected = systemText(ENOTDIR);
        // Turns the outcome of a call into text. A call that does not throw gives "(no error)", so
        // a missing exception shows up as a readable mismatch.
        const auto reasonOf = [](const std::function<void()>& call) {
            try {
                call();
            } catch (const FileSystemError& e) {
                return e.message();
            }
            return QStringLiteral("(no error)");
        };
        QCOMPARE(reasonOf([] { BackupService::getBackups(); }), expected);
        QCOMPARE(reasonOf([] { BackupService::getBackups(QStringLiteral("Recipes")); }), expected);
        QCOMPARE(reasonOf([] { BackupService::getTotalBackupSize(); }), expected);
        QCOMPARE(reasonOf([] { BackupService::clearAllBackups(); }), expected);
        // Deleting answers with false where the calls above throw.
        QVERIFY(!BackupService::deleteBackup(
            BackupInfo{.path = QDir(folder()).filePath(QStringLiteral("a.backup")),
                       .originalName = QStringLiteral("a"),
                       .size = 1}));

        const QString path = source(QStringLiteral("Recipes.FA1"), "before");
        const BackupOutcome outcome =
            BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, "after"); });
        QVERIFY(!outcome.backupPath);
        // The save reports the same reason as the listing, but as a value in the outcome, because
        // a failing backup must not stop the write.
        QCOMPARE(outcome.failure, expected);
        QCOMPARE(readFile(path), QByteArray("after"));
        QCOMPARE(readFile(folder()), QByteArray("not a folder"));
    }

#if CORVALEN_MOUNT_TESTS
    // The same on a real read-only disk (root mounts a read-only tmpfs as HOME). Fails
    // when that cannot be set up.
    void readOnlyHomeStillWrites() {
        ReadOnlyFolder home(QStringLiteral("placeholder"), QByteArray());
        QVERIFY2(home.ready(), "cannot make a read-only folder here");
        // HOME is the folder around the placeholder file. init() sets it back for the next test.
        qputenv("HOME", QFileInfo(home.filePath()).path().toLocal8Bit());
        const QString path = source(QStringLiteral("Recipes.FA1"), "before");
        const BackupOutcome outcome =
            BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, "after"); });
        QVERIFY(!outcome.backupPath);
        QVERIFY(!outcome.failure.isEmpty());
        QVERIFY(outcome.failure != QStringLiteral("Unknown error"));
        QCOMPARE(readFile(path), QByteArray("after"));
        QVERIFY(!BackupService::createBackup(path));
        // Nothing could be created here, and that lists as empty. It differs from folderIsAFile(),
        // where the listing throws.
        QVERIFY(BackupService::getBackups().empty());
    }
#endif

    // The eleventh backup of a file removes that file's oldest, and only that file's:
    // MyRecipes.FA1 contains "Recipes" but is another file.
    void eleventhBackupPrunesOnlyThatFile() {
        // The two foreign backups are made first and are the oldest in the folder, so pruning
        // across all files would remove one of them.
        const QString other1 = backupAt(QStringLiteral("MyRecipes.FA1"), 0);
        const QString other2 = backupAt(QStringLiteral("MyRecipes.FA1"), 1);
        QStringList mine;
        for (int i = 0; i < 10; ++i) {
            mine << backupAt(QStringLiteral("Recipes.FA1"), 10 + i);
        }
        // Two of the other file and ten of this one: ten is still within the limit, so nothing has
        // been removed yet.
        QCOMPARE(BackupService::getBackups().size(), std::size_t(12));
        const QString newest = backupAt(QStringLiteral("Recipes.FA1"), 30);
        QVERIFY(!newest.isEmpty());

        const auto listed = BackupService::getBackups();
        // Still 12: one backup came and one went.
        QCOMPARE(listed.size(), std::size_t(12));
        QVERIFY(!QFile::exists(mine.first()));
        QVERIFY(!QFile::exists(mine.first() + QStringLiteral(".meta")));
        for (const QString& kept : mine.mid(1) + QStringList{newest, other1, other2}) {
            QVERIFY2(QFile::exists(kept) && QFile::exists(kept + QStringLiteral(".meta")), qPrintable(kept));
        }
        QCOMPARE(listed.front().path, newest);
        // The oldest backup of the other file has outlived a younger one of Recipes.FA1.
        QCOMPARE(listed.back().path, other1);
        // Twelve backups of two files each, so no ".meta" file was orphaned by the pruning.
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 24);
    }

    // Every cooktop file is called Recipes.FA1: two drives (two folders) keep ten backups
    // each, the ten made last of each, however their saves interleave.
    void sameNameInTwoFoldersKeepsTenEach() {
        const QStringList folders{QStringLiteral("stickA"), QStringLiteral("stickB")};
        QStringList paths;
        for (const QString& folder : folders) {
            QVERIFY(QDir().mkpath(m_fx->sources.filePath(folder)));
            // Both files start with the same bytes, so neither the name nor the content tells them
            // apart, just the folder.
            paths << source(folder + QStringLiteral("/Recipes.FA1"), versionOf(0));
        }
        for (int save = 1; save <= 11; ++save) {
            for (int which = 0; which < 2; ++which) {
                const QString& path = paths[which];
                // Gives each write a number of its own: save 1 writes 2 and 3, save 11 writes 22
                // and 23. A backup that ended up with the wrong file would be recognised by its
                // bytes.
                const QByteArray next = versionOf(save * 2 + which);
                // One minute per save and one second between the two files, so no two backups
                // share a stamp.
                const TimePoint t = localTime(2025, 3, 14, 10, save, which, 0);
                Clock::Override clock([t] { return t; });
                const BackupOutcome outcome =
                    BackupService::saveWithBackup(path, [&] { writeFileAtomically(path, next); });
                QVERIFY(outcome.backupPath);
            }
        }
        for (int which = 0; which < 2; ++which) {
            QList<QByteArray> kept;
            for (const BackupInfo& backup : BackupService::getBackups()) {
                // Selected by the recorded path, because originalName is Recipes.FA1 for both.
                if (QFileInfo(backup.originalPath) == QFileInfo(paths[which])) {
                    kept << readFile(backup.path);
                }
            }
            // What saves 2 to 11 replaced (each wrote the version of its own number), newest
            // first; the first backup of each, of the same bytes in both, went as the eleventh.
            QList<QByteArray> expected;
            // Save 11 backed up what save 10 wrote: 20 for the first file and 21 for the second.
            // The list runs down to 2 and 3, written by save 1 and backed up by save 2.
            for (int save = 11; save >= 2; --save) {
                expected << versionOf((save - 1) * 2 + which);
            }
            QCOMPARE(kept.size(), BackupService::kBackupsPerFile);
            QCOMPARE(kept, expected);
        }
        QCOMPARE(BackupService::getBackups().size(), std::size_t(2 * BackupService::kBackupsPerFile));
    }

    // The recorded path is absolute, also for a file named relative to the working folder:
    // it is what tells two files of one name apart.
    void relativePathIsRecordedAbsolute() {
        const QString path = source(QStringLiteral("Recipes.FA1"));
        const QString previous = QDir::currentPath();
        // Makes the bare name below lead to the source file. The old folder is restored before the
        // checks, which may return early.
        QVERIFY(QDir::setCurrent(m_fx->sources.path()));
        const std::optional<QString> backup = BackupService::createBackup(QStringLiteral("Recipes.FA1"));
        QDir::setCurrent(previous);
        QVERIFY(backup);
        QCOMPARE(BackupService::getBackups().front().originalPath, QFileInfo(path).absoluteFilePath());
    }

    void listingNewestFirstAndFiltered() {
        // None of these entries has a sequence, so the stamps alone decide the order. The first
        // two share the millisecond .601 and differ in the digits after it.
        putEntry("a.backup", R"({"originalPath":"x","originalName":"Recipes.FA1",)"
                             R"("timestamp":"2025-03-14T09:26:53.601100","size":1})");
        putEntry("b.backup", R"({"originalPath":"x","originalName":"MyRecipes.FA1",)"
                             R"("timestamp":"2025-03-14T09:26:53.601207","size":2})");
        putEntry("c.backup", R"({"originalPath":"x","originalName":"Other.FA1",)"
                             R"("timestamp":"2025-03-14T09:26:53","size":3})");
        // A single digit is a tenth of a second: 52.9 is 100 ms before the 53 of the third entry.
        putEntry("d.backup", R"({"originalPath":"x","originalName":"Older.FA1",)"
                             R"("timestamp":"2025-03-14T09:26:52.9","size":4})");
        // Microseconds decide between stamps of the same millisecond.
        QCOMPARE(namesOf(BackupService::getBackups()),
                 (QStringList{"b.backup", "a.backup", "c.backup", "d.backup"}));
        // The filter ignores case and matches part of a name, so "RECIPES" finds MyRecipes.FA1 as
        // well.
        QCOMPARE(namesOf(BackupService::getBackups(QStringLiteral("RECIPES"))),
                 (QStringList{"b.backup", "a.backup"}));
        // 1 + 2 + 3 + 4, taken from the metadata. The four copies on disk have 4 bytes each and
        // would give 16.
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(10));
    }

    void damagedEntriesSkipped_data() {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<bool>("withBackup");
        // The rows below vary this valid text in one respect at a time, so a skipped entry points
        // to a single cause.
        const QByteArray good =
            R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5})";
        // The metadata is valid here; what is missing is the ".backup" file beside it.
        QTest::newRow("orphaned") << good << false;
        QTest::newRow("not json") << QByteArray("{\"originalPath\":") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not an object") << QByteArray("[1,2]") << true;
        // 5.0 equals a whole number, but the size has to be written as an integer to be accepted.
        QTest::newRow("size with fraction")
            << QByteArray(
                   R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5.0})")
            << true;
        QTest::newRow("size as text")
            << QByteArray(
                   R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":"5"})")
            << true;
        // One more than the largest signed 64-bit value, 9223372036854775807.
        QTest::newRow("size beyond 64-bit signed")
            << QByteArray(R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53",)"
                          R"("size":9223372036854775808})")
            << true;
        QTest::newRow("no timestamp")
            << QByteArray(R"({"originalPath":"x","originalName":"R.FA1","size":5})") << true;
        QTest::newRow("unparsable timestamp")
            << QByteArray(R"({"originalPath":"x","originalName":"R.FA1","timestamp":"yesterday","size":5})")
            << true;
        QTest::newRow("path not text")
            << QByteArray(
                   R"({"originalPath":7,"originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5})")
            << true;
        QTest::newRow("name missing")
            << QByteArray(R"({"originalPath":"x","timestamp":"2025-03-14T09:26:53","size":5})") << true;
        // The byte 0xFF does not occur in valid UTF-8, so the text is damaged although its JSON
        // structure is complete.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"originalPath\":\"\xFF\",\"originalName\":\"R.FA1\","
                                                     "\"timestamp\":\"2025-03-14T09:26:53\",\"size\":5}")
                                       << true;
    }
    void damagedEntriesSkipped() {
        QFETCH(QByteArray, meta);
        QFETCH(bool, withBackup);
        putEntry(QStringLiteral("bad.backup"), meta, withBackup);
        // A valid neighbour shows that one damaged entry is passed over without ending the listing
        // or adding to the total.
        putEntry(QStringLiteral("good.backup"),
                 R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5})");
        QCOMPARE(namesOf(BackupService::getBackups()), QStringList{"good.backup"});
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(5));
        // Skipped, not removed.
        QVERIFY(QFile::exists(QDir(folder()).filePath(QStringLiteral("bad.backup.meta"))));
    }

    // A ".meta" file beyond 64 KiB is skipped by its size, without being read: an 8 GB
    // sparse one would otherwise be read whole on every listing.
    void oversizedMetadataSkipped_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("listed");
        // The limit is inclusive: 65536 bytes are read, 65537 are not.
        QTest::newRow("64 KiB") << qint64(64 * 1024) << true;
        QTest::newRow("64 KiB and a byte") << qint64(64 * 1024 + 1) << false;
        QTest::newRow("8 GB") << qint64(8) * 1000 * 1000 * 1000 << false;
    }
    void oversizedMetadataSkipped() {
        QFETCH(qint64, size);
        QFETCH(bool, listed);
        const QByteArray good =
            R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5})";
        putEntry(QStringLiteral("good.backup"), good);
        // Valid metadata padded with trailing spaces (sparse zero bytes past 64 KiB).
        QByteArray padded = good;
        // At most 65537 bytes are built in memory. For the 64 KiB row that is the whole file, and
        // the padding is white space that JSON allows at the end.
        padded.resize(std::min<qint64>(size, 64 * 1024 + 1), ' ');
        putEntry(QStringLiteral("big.backup"), padded);
        const QString bigMeta = QDir(folder()).filePath(QStringLiteral("big.backup.meta"));
        // Changes nothing for the first two rows, which already have their size. For the last one
        // it extends the file without writing the data.
        QVERIFY(QFile::resize(bigMeta, size));
        QCOMPARE(QFileInfo(bigMeta).size(), size);
        // Both entries have the same stamp and no sequence, so this also fixes the order of
        // equals: "good" before "big".
        QCOMPARE(namesOf(BackupService::getBackups()),
                 listed ? (QStringList{"good.backup", "big.backup"}) : QStringList{"good.backup"});
        // 5 for each listed entry; the size claimed by a skipped one is left out.
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(listed ? 10 : 5));
    }

    // Only plain files of the folder count: links could lead anywhere. (QFile::link makes a
    // shell shortcut on Windows, which is a plain file that leads nowhere by itself.)
    void linksAndFoldersNotListed() {
#ifndef Q_OS_WIN
        QTemporaryDir outside;
        const QString secret = outside.filePath(QStringLiteral("secret"));
        writeFile(secret, "outside");
        const QByteArray meta =
            R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53","size":5})";
        // The two halves of an entry are tested in turn: first real metadata beside a linked copy,
        // then a real copy beside linked metadata. Both links lead to readable files, so an entry
        // is left out for being a link and not for a broken target.
        putEntry(QStringLiteral("linked.backup"), meta, false);
        QVERIFY(QFile::link(secret, QDir(folder()).filePath(QStringLiteral("linked.backup"))));
        writeFile(outside.filePath(QStringLiteral("meta")), meta);
        writeFile(QDir(folder()).filePath(QStringLiteral("x.backup")), "copy");
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("meta")),
                            QDir(folder()).filePath(QStringLiteral("x.backup.meta"))));
#endif
        // A folder whose name has the form of a metadata file must not be opened as one.
        QVERIFY(QDir().mkpath(QDir(folder()).filePath(QStringLiteral("sub.backup.meta"))));
        QVERIFY(BackupService::getBackups().empty());
    }

    void totalSizeSaturates() {
        // The first size is already the largest qint64, so adding 8192 would overflow. The total
        // stays at the maximum instead of turning negative.
        putEntry("a.backup",
                 R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:53",)"
                 R"("size":9223372036854775807})");
        putEntry("b.backup",
                 R"({"originalPath":"x","originalName":"R.FA1","timestamp":"2025-03-14T09:26:54",)"
                 R"("size":8192})");
        QCOMPARE(BackupService::getTotalBackupSize(), std::numeric_limits<qint64>::max());
    }

    void deleteBackupRemovesBothFiles() {
        const QString path = backupAt(QStringLiteral("Recipes.FA1"), 0);
        const QString other = backupAt(QStringLiteral("Recipes.FA1"), 1);
        const auto listed = BackupService::getBackups();
        QCOMPARE(listed.size(), std::size_t(2));
        // The listing is newest first, so back() is the backup from minute 0 and the other one has
        // to survive.
        QCOMPARE(listed.back().path, path);
        QVERIFY(BackupService::deleteBackup(listed.back()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".meta")));
        QVERIFY(QFile::exists(other));
        // Already gone is no failure.
        QVERIFY(BackupService::deleteBackup(listed.back()));
    }

    // Whatever path a BackupInfo carries, only ".backup" files of the folder are touched,
    // and nothing a metadata file says is ever used as a path.
    void deleteStaysInsideFolder_data() {
        QTest::addColumn<QString>("relativePath"); // from the temporary home
        QTest::newRow("outside the folder") << "victim.backup";
        // Begins with the path of the backup folder, but the two ".." steps lead back up to the
        // home folder. Comparing the start of the text would not notice.
        QTest::newRow("climbing out") << ".corvalen/backups/../../victim.backup";
        QTest::newRow("not a backup") << ".corvalen/backups/victim";
        QTest::newRow("the folder itself") << ".corvalen/backups";
    }
    void deleteStaysInsideFolder() {
        QFETCH(QString, relativePath);
        QDir().mkpath(folder());
        // Files really exist at the targets. Deleting something already gone counts as success, so
        // without them the expected false would not show that a path was refused.
        const QString victim = m_fx->home.filePath(QStringLiteral("victim.backup"));
        writeFile(victim, "keep");
        writeFile(victim + QStringLiteral(".meta"), "keep");
        writeFile(QDir(folder()).filePath(QStringLiteral("victim")), "keep");
        // Built by hand because getBackups() takes its paths from the folder and would not return
        // one like this.
        BackupInfo forged{.path = m_fx->home.filePath(relativePath),
                          .originalName = QStringLiteral("victim"),
                          .timestamp = Clock::now(),
                          .size = 4};
        QVERIFY(!BackupService::deleteBackup(forged));
        QVERIFY(QFile::exists(victim));
        QVERIFY(QFile::exists(victim + QStringLiteral(".meta")));
        QVERIFY(QFile::exists(QDir(folder()).filePath(QStringLiteral("victim"))));
    }

    void metadataPathsAreNeverUsed() {
        const QString victim = m_fx->sources.filePath(QStringLiteral("Recipes.FA1"));
        writeFile(victim, "the user's file");
        // The metadata names the user's file twice, by its full path and by a name that climbs out
        // of the folder. The listed path has to come from the entry's own file name.
        putEntry(QStringLiteral("Recipes_1.backup"),
                 QStringLiteral("{\"originalPath\":\"%1\",\"originalName\":\"../../Recipes.FA1\","
                                "\"timestamp\":\"2025-03-14T09:26:53\",\"size\":5}")
                     .arg(victim)
                     .toUtf8());
        const auto listed = BackupService::getBackups();
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0].path,
                 QDir::toNativeSeparators(QDir(folder()).filePath(QStringLiteral("Recipes_1.backup"))));
        // Succeeds, since the entry itself is valid; what goes is the pair in the backup folder
        // and not the file it claims to come from.
        QVERIFY(BackupService::deleteBackup(listed[0]));
        QCOMPARE(readFile(victim), QByteArray("the user's file"));
    }

    void clearRemovesPlainFilesOnly() {
        backupAt(QStringLiteral("Recipes.FA1"), 0);
        backupAt(QStringLiteral("Other.FA1"), 1);
        QDir dir(folder());
        // Plain files are cleared whether or not they are backups: neither this one nor the hidden
        // one is among the names expected to remain.
        writeFile(dir.filePath(QStringLiteral("notes.txt")), "foreign");
        writeFile(dir.filePath(QStringLiteral(".hidden")), "foreign");
        QVERIFY(dir.mkdir(QStringLiteral("keep")));
        // Has the suffix of a backup but lies one level down, which shows that clearing does not
        // descend into folders.
        writeFile(dir.filePath(QStringLiteral("keep/inner.backup")), "inner");
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("target"));
        writeFile(target, "outside");
#ifdef Q_OS_WIN
        // QFile::link makes a shell shortcut there, not a symbolic link.
        const QStringList left{"keep"};
#else
        // The link itself stays, and the file it leads to must keep its bytes.
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("link.backup"))));
        const QStringList left{"keep", "link.backup"};
#endif

        BackupService::clearAllBackups();
        // Sorted by name so that the result can be compared with a fixed list.
        QCOMPARE(
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
            left);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("keep/inner.backup"))));
        QCOMPARE(readFile(target), QByteArray("outside"));
        QVERIFY(BackupService::getBackups().empty());
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(0));
    }

    void formattedSize_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        // 1280 / 1024 is exactly 1.25 and becomes 1.3, while 1075 / 1024 is about 1.0498 and
        // becomes 1.0.
        QTest::newRow("1280 rounds half up") << qint64(1280) << "1.3 KB";
        QTest::newRow("1075 rounds down") << qint64(1075) << "1.0 KB";
        QTest::newRow("8192") << qint64(8192) << "8.0 KB";
        // The unit is chosen from the byte count before rounding. One byte below a megabyte is
        // still KB, although 1023.999 then rounds to 1024.0.
        QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
        QTest::newRow("1.5 MB") << qint64(1572864) << "1.5 MB";
        // MB is the largest unit, so even this value is not shown in GB or beyond.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8796093022208.0 MB";
    }
    void formattedSize() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(BackupService::formattedSize(bytes), text);
        // The method of BackupInfo has to agree with the static function for the same number.
        QCOMPARE((BackupInfo{.size = bytes}.formattedSize()), text);
    }

    void formattedTimestamp_data() {
        QTest::addColumn<qint64>("ageMicros");
        QTest::addColumn<QString>("text");
        // Converts any duration to whole microseconds, so that rows can sit one microsecond below
        // a boundary.
        const auto us = [](auto d) {
            return qint64(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
        };
        // A negative age, as after the clock was set back, reads like a very recent one.
        QTest::newRow("in the future") << us(-2h) << "Just now";
        QTest::newRow("0") << us(0s) << "Just now";
        QTest::newRow("59 s") << us(59s) << "Just now";
        QTest::newRow("one microsecond short of a minute") << us(1min) - 1 << "Just now";
        QTest::newRow("1 min") << us(1min) << "1m ago";
        QTest::newRow("59 min 59 s") << us(59min + 59s) << "59m ago";
        QTest::newRow("60 min") << us(60min) << "1h ago";
        // Units are cut and not rounded: 61 minutes are 1 hour, and 23 h 59 min stay at 23 hours.
        QTest::newRow("61 min") << us(61min) << "1h ago";
        QTest::newRow("23 h 59 min") << us(23h + 59min) << "23h ago";
        QTest::newRow("24 h") << us(24h) << "1d ago";
        QTest::newRow("6 d 23 h") << us(6 * 24h + 23h) << "6d ago";
        QTest::newRow("7 d less a microsecond") << us(7 * 24h) - 1 << "6d ago";
        // From exactly seven days on, the date of the stamp is shown instead of its age. That is
        // why this row and the one for a year expect the same text.
        QTest::newRow("exactly 7 d") << us(7 * 24h) << "3/7/2025";
        QTest::newRow("a year") << us(365 * 24h) << "3/7/2025";
    }
    void formattedTimestamp() {
        QFETCH(qint64, ageMicros);
        QFETCH(QString, text);
        const TimePoint stamp = localTime(2025, 3, 7, 10, 15, 0, 123456);
        // The stamp stays fixed and "now" moves, so the expected date does not depend on the day
        // the test runs.
        const TimePoint now = stamp + std::chrono::microseconds(ageMicros);
        // The function takes no current time as an argument and reads it from Clock, so the
        // override has to be in place before the calls.
        Clock::Override clock([now] { return now; });
        QCOMPARE(BackupService::formattedTimestamp(stamp), text);
        QCOMPARE((BackupInfo{.timestamp = stamp}.formattedTimestamp()), text);
    }
};

QTEST_APPLESS_MAIN(TestBackupService)
#include "test_backup_service.moc"
