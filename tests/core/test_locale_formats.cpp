/*
 * Checks the texts that BackupService shows for sizes, ages and dates under several locales. For
 * sizes and ages each row sets the default locale, which the formatting functions pick up by
 * themselves, and cleanup sets it back afterwards; the date-and-time test passes its locale as an
 * argument. Ages also depend on the current time, so that test replaces the clock with a fixed
 * moment.
 */
#include "services/backup_service.h"
#include "utils/clock.h"

#include <QLocale>
#include <QTest>

using namespace corvalen;
using namespace std::chrono;

// Sizes and dates follow the system locale; the relative ages stay the English words when no
// translation is installed (the command line, and the window in English).
class TestLocaleFormats : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, also after a failed one, so no row inherits the locale
    // of the row before.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sizes_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        QTest::newRow("US bytes") << us << qint64(512) << QStringLiteral("512 B");
        QTest::newRow("US file") << us << qint64(8192) << QStringLiteral("8.0 KB");
        // 1280 / 1024 is exactly 1.25, a tie at one decimal. Rounding to the even digit would show
        // 1.2.
        QTest::newRow("US rounds half up") << us << qint64(1280) << QStringLiteral("1.3 KB");
        QTest::newRow("US megabytes") << us << qint64(1572864) << QStringLiteral("1.5 MB");
        QTest::newRow("German file") << de << qint64(8192) << QStringLiteral("8,0 KB");
        QTest::newRow("German megabytes") << de << qint64(1572864) << QStringLiteral("1,5 MB");
        QTest::newRow("German thousands") << de << qint64(81920) << QStringLiteral("80,0 KB");
        QTest::newRow("French file") << fr << qint64(8192) << QStringLiteral("8,0 KB");
        // One byte short of a megabyte is 1023.999 KB. The unit follows from the byte count,
        // before rounding, so the text reads 1024.0 KB and not 1.0 MB. It is also the one way to
        // reach four digits, where a locale might put a separator.
        QTest::newRow("no group separator") << us << qint64(1048575) << QStringLiteral("1024.0 KB");
        QTest::newRow("German, no group separator") << de << qint64(1048575) << QStringLiteral("1024,0 KB");
        QTest::newRow("C locale: the program's own")
            << QLocale::c() << qint64(1023) << QStringLiteral("1023 B");
    }
    void sizes() {
        QFETCH(QLocale, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        QCOMPARE(BackupService::formattedSize(bytes), shown);
    }

    // Ages under a week are relative; older stamps show the locale's short date with the full
    // year (the US form is the one the program always showed).
    void ages_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("minutesAgo");
        QTest::addColumn<QString>("shown");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("just now") << us << 0 << QStringLiteral("Just now");
        QTest::newRow("minutes") << us << 5 << QStringLiteral("5m ago");
        QTest::newRow("hours") << us << 180 << QStringLiteral("3h ago");
        QTest::newRow("days") << us << 2 * 1440 << QStringLiteral("2d ago");
        // 1440 minutes are a day, so this is ten days before 14 March, past the week in which ages
        // are relative.
        QTest::newRow("US date") << us << 10 * 1440 << QStringLiteral("3/4/2025");
        QTest::newRow("German date") << de << 10 * 1440 << QStringLiteral("04.03.2025");
        QTest::newRow("German minutes, no translation") << de << 5 << QStringLiteral("5m ago");
        QTest::newRow("C locale: the program's own")
            << QLocale::c() << 10 * 1440 << QStringLiteral("3/4/2025");
    }
    void ages() {
        QFETCH(QLocale, locale);
        QFETCH(int, minutesAgo);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        // At noon the date is far from midnight, so a clock change of an hour within the ten days
        // cannot move the expected day.
        const TimePoint now = *parseTimestamp(QStringLiteral("2025-03-14T12:00:00"));
        // Must live until the comparison is done, since the fixed time holds as long as this
        // object does.
        const Clock::Override clock([now] { return now; });
        QCOMPARE(BackupService::formattedTimestamp(now - minutes(minutesAgo)), shown);
    }

    // Date and time to the second in the locale's own order and separators.
    void dateTimes_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        // Both forms have a two-digit year, unlike the dates in the age test. The German hour is
        // padded to 09, the US hour is not.
        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates)
                            << QStringLiteral("3/14/25 9:26:53 AM");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("14.03.25 09:26:53");
    }
    void dateTimes() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        const TimePoint stamp = *parseTimestamp(QStringLiteral("2025-03-14T09:26:53"));
        // Newer locale data puts a narrow no-break space before "AM".
        const QString text =
            BackupService::formattedDateTime(stamp, locale).replace(QChar(0x202F), QLatin1Char(' '));
        QCOMPARE(text, shown);
    }
};

// Unlike the APPLESS variant, this one creates an application object before the tests run.
QTEST_MAIN(TestLocaleFormats)
#include "test_locale_formats.moc"
