/*
 * Exercises writeFileAtomically() under injected faults and, where the build allows it, on real
 * full or read-only disks. A test installs a ScopedWriteFault, attempts a save, then compares the
 * error text, the number of hits, the bytes of the target file and the entries of its folder. A
 * fault acts from its construction to the end of its scope, so files that must exist beforehand
 * are written first. The folder listing is what reveals a leftover temporary file.
 */
#include "errors.h"
#include "services/atomic_write.h"
#include "services/write_faults.h"
#include "support/full_folder.h"
#include "support/readonly_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace corvalen;

// Lets the enum travel through the QTest data tables and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(corvalen::WriteFault::Stage)

namespace {

// A missing file and an empty one both read as no bytes, so the tests put some content in files
// whose survival they check.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected text is built from the error number at run time, because its wording differs
// between platforms.
QString systemText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// Hidden and system entries are included so that a leftover temporary file shows up even if its
// name starts with a dot.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestAtomicWrite : public QObject {
    Q_OBJECT
private slots:
    // Every stage of a failed write leaves the previous file as it was, no temporary
    // file beside it, and the system's reason in the error.
    void faultLeavesPreviousFile_data() {
        QTest::addColumn<WriteFault::Stage>("stage");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<int>("error");
        QTest::newRow("open, read-only") << WriteFault::Stage::open << qint64(0) << EROFS;
        QTest::newRow("open, no permission") << WriteFault::Stage::open << qint64(0) << EACCES;
        QTest::newRow("full disk") << WriteFault::Stage::write << qint64(0) << ENOSPC;
        QTest::newRow("nearly full disk") << WriteFault::Stage::write << qint64(100) << ENOSPC;
        // The payload below is 8192 bytes, so this row lets all but the last one through.
        QTest::newRow("one byte short") << WriteFault::Stage::write << qint64(8191) << ENOSPC;
        QTest::newRow("file too large") << WriteFault::Stage::write << qint64(4096) << EFBIG;
        QTest::newRow("commit, read-only") << WriteFault::Stage::commit << qint64(0) << EROFS;
    }
    void faultLeavesPreviousFile() {
        QFETCH(WriteFault::Stage, stage);
        QFETCH(qint64, afterBytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Recipes.FA1"));
        // Written before the fault exists; afterwards this call would fail as well.
        writeFileAtomically(path, "previous");
        // The fields are the stage that fails, the bytes let through first, the error number and a
        // path filter, which is not used here.
        ScopedWriteFault fault({stage, afterBytes, error, {}});
        try {
            writeFileAtomically(path, QByteArray(8192, '\x5A'));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QCOMPARE(e.message(), systemText(error));
            QCOMPARE(e.path(), path);
        }
        // One hit for one save: the failing stage was reached and was not tried again.
        QCOMPARE(fault.hits(), 1);
        QCOMPARE(readBytes(path), QByteArray("previous"));
        QCOMPARE(entries(dir), QStringList{QStringLiteral("Recipes.FA1")});
    }

    void faultOnNewFileCreatesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.FA1"));
        // Fails part-way, after 10 of 8192 bytes, with no earlier file to fall back on; the folder
        // must end up empty.
        ScopedWriteFault fault({WriteFault::Stage::write, 10, ENOSPC, {}});
        QVERIFY_THROWS_EXCEPTION(FileSystemError, writeFileAtomically(path, QByteArray(8192, 'x')));
        QCOMPARE(fault.hits(), 1);
        QCOMPARE(entries(dir), QStringList{});
    }

    // Room for every byte is no fault: the write goes through and nothing is counted.
    void roomEnoughIsNoFault() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Recipes.FA1"));
        // The limit equals the payload exactly. Together with the row that allows 8191 bytes, this
        // fixes the boundary: the fault plays when one byte lacks room.
        ScopedWriteFault fault({WriteFault::Stage::write, 8192, ENOSPC, {}});
        writeFileAtomically(path, QByteArray(8192, '\x11'));
        QCOMPARE(fault.hits(), 0);
        QCOMPARE(readBytes(path), QByteArray(8192, '\x11'));
    }

    void faultOnlyForMatchingPaths() {
        QTemporaryDir dir;
        // With zero bytes allowed, a matching write fails at once. "a.backup" does not end in the
        // filter text and passes uncounted, while the two ".meta" paths give the two hits expected
        // below.
        ScopedWriteFault fault({WriteFault::Stage::write, 0, ENOSPC, QStringLiteral(".meta")});
        writeFileAtomically(dir.filePath(QStringLiteral("a.backup")), "copy");
        QCOMPARE(fault.hits(), 0);
        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 writeFileAtomically(dir.filePath(QStringLiteral("a.backup.meta")), "{}"));
        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 writeFileAtomically(dir.filePath(QStringLiteral("b.backup.meta")), "{}"));
        QCOMPARE(fault.hits(), 2);
        QCOMPARE(entries(dir), QStringList{QStringLiteral("a.backup")});
    }

    // The newest live fault wins; once it is gone the one before it plays again.
    void faultsNest() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        // The two faults use different stages and error numbers, so the message caught tells which
        // of them played.
        ScopedWriteFault outer({WriteFault::Stage::open, 0, EACCES, {}});
        {
            ScopedWriteFault inner({WriteFault::Stage::commit, 0, EROFS, {}});
            try {
                writeFileAtomically(path, "x");
                QFAIL("expected a file-system error");
            } catch (const FileSystemError& e) {
                QCOMPARE(e.message(), systemText(EROFS));
            }
            QCOMPARE(inner.hits(), 1);
        }
        try {
            writeFileAtomically(path, "x");
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QCOMPARE(e.message(), systemText(EACCES));
        }
        // Still one hit, although two writes failed: the write made while the inner fault was
        // alive did not count here.
        QCOMPARE(outer.hits(), 1);
        QCOMPARE(entries(dir), QStringList{});
    }

#if CORVALEN_MOUNT_TESTS
    // The same faults on a real disk: a tmpfs that is full, or mounted read-only.
    // These need root and mount; when that cannot be set up the test fails.
    void realFullDisk() {
        const QByteArray previous(8192, '\x22');
        // The folder comes with a second entry named "filler", which the listing below has to
        // expect beside the recipe file.
        FullFolder folder(QStringLiteral("Recipes.FA1"), previous);
        QVERIFY2(folder.ready(), "cannot mount a full tmpfs here (needs root and mount)");
        try {
            writeFileAtomically(folder.filePath(), QByteArray(8192, '\x33'));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QCOMPARE(e.message(), systemText(ENOSPC));
        }
        QCOMPARE(readBytes(folder.filePath()), previous);
        QStringList left = folder.entries();
        // Sorted so that the comparison does not depend on the order in which the folder is read.
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("Recipes.FA1"), QStringLiteral("filler")}));
    }
#endif

#if CORVALEN_MOUNT_TESTS
    void realReadOnlyDisk() {
        ReadOnlyFolder folder(QStringLiteral("Recipes.FA1"), "previous");
        QVERIFY2(folder.ready(), "cannot make a read-only folder here");
        try {
            writeFileAtomically(folder.filePath(), "new");
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            // The exact error is left open here; the test asks for some text that is more than the
            // generic "Unknown error".
            QVERIFY(!e.message().isEmpty());
            QVERIFY(e.message() != QStringLiteral("Unknown error"));
        }
        QCOMPARE(readBytes(folder.filePath()), QByteArray("previous"));
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("Recipes.FA1")});
    }
#endif

#ifdef Q_OS_WIN
    // Windows will not replace a file that another program holds open without sharing it
    // (a sharing violation): the save fails with the system's reason, and both the file
    // and the folder are as they were.
    void sharingViolation() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Recipes.FA1"));
        writeFileAtomically(path, "previous");
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        // A share mode of 0 refuses other opens of the file until the handle is closed.
        HANDLE held = CreateFileW(native.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // The message is kept for later instead of being checked inside the try block. A failing
        // check returns from the function at once, which would leave the handle open and the file
        // locked.
        QString message;
        try {
            writeFileAtomically(path, QByteArray(8192, '\x44'));
        } catch (const FileSystemError& e) {
            message = e.message();
        }
        // Closed before the file is read back, since the handle would block that read too.
        CloseHandle(held);
        QVERIFY2(!message.isEmpty(), "a save over a file held open by another program reported success");
        QVERIFY(message != QStringLiteral("Unknown error"));
        QCOMPARE(readBytes(path), QByteArray("previous"));
        QCOMPARE(entries(dir), QStringList{QStringLiteral("Recipes.FA1")});
    }
#endif
};

QTEST_APPLESS_MAIN(TestAtomicWrite)
#include "test_atomic_write.moc"
