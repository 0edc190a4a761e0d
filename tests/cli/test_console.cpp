/*
 * Feeds UTF-8 bytes to a text device in pieces of several sizes, checks that its callback receives
 * the text unharmed, and checks that the callback's answer decides what write() returns.
 */
#include "console_device.h"

#include <QTest>

using namespace corvalen::cli;

class TestConsole : public QObject {
    Q_OBJECT
private slots:
    // Names reach the console as whole characters however the UTF-8 bytes are cut.
    void wholeCharactersAcrossWrites_data() {
        QTest::addColumn<int>("chunk");
        // 0 stands for one write of the whole text; the loop below takes its step from the byte
        // count then.
        QTest::newRow("all at once") << 0;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("two bytes") << 2;
        QTest::newRow("three bytes") << 3;
    }
    void wholeCharactersAcrossWrites() {
        QFETCH(int, chunk);
        const QString text = QStringLiteral("Crème brûlée\t350°F\nPfännchen 🍳\n");
        QString shown;
        int pieces = 0;
        ConsoleTextDevice console([&](const QString& part) {
            shown += part;
            ++pieces;
            return true;
        });
        const QByteArray bytes = text.toUtf8();
        const int step = chunk == 0 ? int(bytes.size()) : chunk;
        for (int i = 0; i < bytes.size(); i += step) {
            // The last piece may be shorter than the step. write() has to report its full length
            // even when the piece ends inside a character.
            QCOMPARE(console.write(bytes.mid(i, step)), qint64(qMin<qsizetype>(step, bytes.size() - i)));
        }
        QCOMPARE(shown, text);
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        QVERIFY(pieces >= 1);
    }

    // A console that refuses the text is a failed write, not a silent loss.
    void refusedTextIsAnError() {
        ConsoleTextDevice console([](const QString&) { return false; });
        QCOMPARE(console.write("abc"), qint64(-1));
    }
};

QTEST_APPLESS_MAIN(TestConsole)
#include "test_console.moc"
