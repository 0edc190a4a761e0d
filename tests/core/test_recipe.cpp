/*
 * Pins down how a Recipe maps to its 8 settings bytes and its 36-byte record, and how both are
 * shown as text. In the settings, byte 2 holds the temperature, byte 3 the control bits with the
 * temperature's rollover flag on top, and bytes 4 to 6 the hours, minutes and seconds. The same
 * block can be reached through the setters, composeSettings and editSettings, and the tests check
 * that the first two agree and that the third leaves unedited bits alone. Rejected values must
 * throw before anything is changed.
 */
#include "errors.h"
#include "models/recipe.h"

#include <QTest>

using namespace corvalen;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(QByteArray)

namespace {

// Takes ints so that values above 0x7F can be written in a braced list without a cast at each one.
QByteArray block(std::initializer_list<int> bytes) {
    QByteArray b;
    for (int v : bytes) {
        b.append(static_cast<char>(v));
    }
    return b;
}

// Gives the byte as 0 to 255. With a signed char, 0xCA would read as -54 and fail against the
// expected number.
quint8 at(const QByteArray& b, int i) {
    return static_cast<quint8>(b.at(i));
}

} // namespace

class TestRecipe : public QObject {
    Q_OBJECT
private slots:
    // Up to 255 the byte is the temperature itself. Above that the rollover flag is set and the
    // byte holds the temperature minus 255, not 256: 256 gives 1, 300 gives 45 and 510 gives 0xFF.
    void temperatureEncoding_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("byte2");
        QTest::addColumn<bool>("rollover");
        QTest::newRow("75") << 75 << 75 << false;
        QTest::newRow("255") << 255 << 0xFF << false;
        QTest::newRow("256") << 256 << 0x01 << true;
        QTest::newRow("300") << 300 << 45 << true;
        QTest::newRow("510") << 510 << 0xFF << true;
    }
    void temperatureEncoding() {
        QFETCH(int, temperature);
        QFETCH(int, byte2);
        QFETCH(bool, rollover);
        Recipe r(QStringLiteral("x"));
        r.setTemperature(temperature);
        QCOMPARE(at(r.settings(), 2), byte2);
        // 0x80 is the rollover flag, the top bit of the control byte.
        QCOMPARE((at(r.settings(), 3) & 0x80) != 0, rollover);
        QCOMPARE(r.temperature(), temperature);
        // The composition rule gives the same block as the setters on a zero block.
        QCOMPARE(composeSettings(temperature, 0s, Intensity::low, TimerStart::immediate, TimerEnd::off),
                 r.settings());
    }

    // The setter writes 255 °F as 0xFF without rollover, but the same temperature can also be
    // stored as 0 with the flag set, since 0 + 255 = 255. Reading must accept both.
    void zeroLowByteWithRolloverReads255() {
        Recipe r(QStringLiteral("x"), block({0, 0, 0, 0x80, 0, 0, 0, 0}));
        QCOMPARE(r.temperature(), 255);
    }

    // 74 and 511 lie just outside the limits. 510 is also the most the encoding can hold: 255 +
    // 0xFF.
    void temperatureOutOfRangeChangesNothing_data() {
        QTest::addColumn<int>("temperature");
        QTest::newRow("74") << 74;
        QTest::newRow("511") << 511;
        QTest::newRow("negative") << -5;
    }
    void temperatureOutOfRangeChangesNothing() {
        QFETCH(int, temperature);
        // The bytes are all non-zero, so a setter that cleared or rewrote any part before checking
        // the range would be caught.
        const QByteArray original = block({1, 2, 200, 0x2A, 1, 2, 3, 9});
        Recipe r(QStringLiteral("x"), original);
        try {
            r.setTemperature(temperature);
            QFAIL("expected a range error");
        } catch (const RangeError& e) {
            QCOMPARE(e.message(), QStringLiteral("Temperature must be 75-510°F"));
        }
        QCOMPARE(r.settings(), original);
        // composeSettings must refuse the same temperatures as the setter, or the two ways to
        // build a block would drift apart.
        QVERIFY_THROWS_EXCEPTION(RangeError, composeSettings(temperature, 0s, Intensity::low,
                                                             TimerStart::immediate, TimerEnd::off));
    }

    void rolloverFollowsTemperatureAndKeepsControlFields() {
        Recipe r(QStringLiteral("x"));
        r.setTemperature(200);
        // The control byte is built from repeat (2 << 5 = 0x40), medHigh (2 << 2 = 0x08) and
        // manual (2), together 0x4A. The true passed for rollover has no effect, because that bit
        // belongs to the temperature.
        r.setControlInfo(ControlInfo{true, TimerEnd::repeat, Intensity::medHigh, TimerStart::manual});
        QCOMPARE(at(r.settings(), 3), 0x4A); // argument's rollover ignored at 200 °F
        r.setTemperature(300);
        // 300 °F needs the rollover flag, so 0x4A becomes 0xCA; going back to 200 °F must clear
        // the flag again and leave the other bits as they were.
        QCOMPARE(at(r.settings(), 3), 0xCA);
        r.setTemperature(200);
        QCOMPARE(at(r.settings(), 3), 0x4A);
        const ControlInfo info = r.controlInfo();
        QCOMPARE(value(info.intensity), value(Intensity::medHigh));
        QCOMPARE(value(info.timerStart), value(TimerStart::manual));
        QCOMPARE(value(info.timerEnd), value(TimerEnd::repeat));
    }

    // An edit writes only the fields it sets; every other bit stays as read, also bit 4, the
    // undefined value 3 of timer start and timer end, and bytes 0, 1 and 7.
    void editWritesOnlyTheEditedField_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("after");
        const QByteArray all = "abcd2d7f010203ee";  // 300 °F, control 0x7F, 1h 2m 3s
        const QByteArray bit4 = "0000b41000000000"; // 180 °F, control 0x10
        QTest::newRow("0x7F, nothing (a new name)") << all << "" << 0 << all;
        // Intensity occupies bits 2 and 3. Low clears them, 0x7F to 0x73, while Med-High (2)
        // clears only bit 2 and gives 0x7B.
        QTest::newRow("0x7F, intensity Low") << all << "intensity" << 0 << QByteArray("abcd2d73010203ee");
        QTest::newRow("0x7F, intensity Med-High")
            << all << "intensity" << 2 << QByteArray("abcd2d7b010203ee");
        QTest::newRow("0x7F, timer start At Temp")
            << all << "timerStart" << 1 << QByteArray("abcd2d7d010203ee");
        // Timer end occupies bits 5 and 6, so Off turns 0x7F into 0x1F and bit 4 stays set.
        QTest::newRow("0x7F, timer end Off") << all << "timerEnd" << 0 << QByteArray("abcd2d1f010203ee");
        // 200 is 0xC8 and needs no rollover, so the control byte stays 0x7F. In the next row 400
        // is stored as 145, or 0x91, and the flag turns 0x7F into 0xFF.
        QTest::newRow("0x7F, 200 °F") << all << "temperature" << 200 << QByteArray("abcdc87f010203ee");
        QTest::newRow("0x7F, 400 °F") << all << "temperature" << 400 << QByteArray("abcd91ff010203ee");
        // A new timer replaces all three time bytes, not just the minutes: 01 02 03 becomes 00 2d
        // 00.
        QTest::newRow("0x7F, 45 min") << all << "timer" << 45 * 60 << QByteArray("abcd2d7f002d00ee");
        QTest::newRow("0x10, nothing (a new name)") << bit4 << "" << 0 << bit4;
        QTest::newRow("0x10, intensity High") << bit4 << "intensity" << 3 << QByteArray("0000b41c00000000");
        // 350 - 255 = 95, which is 0x5F; the rollover flag joins bit 4 and makes 0x90.
        QTest::newRow("0x10, 350 °F") << bit4 << "temperature" << 350 << QByteArray("00005f9000000000");
        QTest::newRow("0x10, timer end Keep Warm")
            << bit4 << "timerEnd" << 1 << QByteArray("0000b43000000000");
        // 5445 seconds are 1 h, 30 min and 45 s, so the time bytes are 01 1e 2d.
        QTest::newRow("0x10, 1 h 30 min 45 s") << bit4 << "timer" << 5445 << QByteArray("0000b410011e2d00");
    }
    void editWritesOnlyTheEditedField() {
        QFETCH(QByteArray, before);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QByteArray, after);
        // Fields left unset in the edit mean no change. An empty field name matches no branch
        // below, so those rows pass an empty edit and must get their input back unchanged.
        SettingsEdit edit;
        if (field == QLatin1String("temperature")) {
            edit.temperature = value;
        } else if (field == QLatin1String("timer")) {
            edit.timer = std::chrono::seconds(value);
        } else if (field == QLatin1String("intensity")) {
            edit.intensity = fromValue<Intensity>(value);
        } else if (field == QLatin1String("timerStart")) {
            edit.timerStart = fromValue<TimerStart>(value);
        } else if (field == QLatin1String("timerEnd")) {
            edit.timerEnd = fromValue<TimerEnd>(value);
        }
        // toHex writes lower-case digits, so the expected strings in the table must be lower case
        // as well.
        QCOMPARE(editSettings(QByteArray::fromHex(before), edit).toHex(), after);
    }

    void controlByteDecode_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("rollover");
        QTest::addColumn<int>("timerEnd");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("timerStart");
        QTest::addColumn<int>("reencoded");
        // 0xCA is 1 10 0 10 10 in binary: rollover, timer end 2, the unused bit 4, intensity 2,
        // timer start 2.
        QTest::newRow("0xCA") << 0xCA << true << 2 << 2 << 2 << 0xCA;
        // Timer end and timer start hold the undefined value 3, which decodes to 0. Only intensity
        // 3 is left when the byte is encoded again: 3 << 2 = 0x0C.
        QTest::newRow("0x7F unknown fields") << 0x7F << false << 0 << 3 << 0 << 0x0C;
        QTest::newRow("bit 4 ignored") << 0x10 << false << 0 << 0 << 0 << 0x00;
        QTest::newRow("0x21 keepWarm low atTemp") << 0x21 << false << 1 << 0 << 1 << 0x21;
    }
    void controlByteDecode() {
        QFETCH(int, byte);
        QFETCH(bool, rollover);
        QFETCH(int, timerEnd);
        QFETCH(int, intensity);
        QFETCH(int, timerStart);
        QFETCH(int, reencoded);
        const ControlInfo info = ControlInfo::fromByte(static_cast<std::uint8_t>(byte));
        QCOMPARE(info.rollover, rollover);
        QCOMPARE(value(info.timerEnd), timerEnd);
        QCOMPARE(value(info.intensity), intensity);
        QCOMPARE(value(info.timerStart), timerStart);
        // Writing the temperature re-encodes byte 3 from its decoded form.
        Recipe r(QStringLiteral("x"), block({0, 0, 100, byte, 0, 0, 0, 0}));
        // Even writing the same temperature drops what decoding does not know, such as bit 4.
        // editSettings differs here: it keeps those bits.
        r.setTemperature(100);
        // The mask removes the rollover bit from the expected value, because 100 °F clears it:
        // 0xCA has to come back as 0x4A.
        QCOMPARE(at(r.settings(), 3), reencoded & 0x7F);
    }

    void controlInfoTexts() {
        const ControlInfo info{true, TimerEnd::keepWarm, Intensity::medLow, TimerStart::atTemp};
        QCOMPARE(
            info.toString(),
            QStringLiteral(
                "ControlInfo(intensity: Med-Low, timerStart: At Temp, timerEnd: Keep Warm, rollover: true)"));
        QCOMPARE(ControlInfo{}.toByte(), 0);
        // Keep Warm gives 0x20, Med-Low 0x04 and At Temp 0x01, in all 0x25. With its own rollover
        // flag info would encode as 0xA5; copyWith(false) takes the flag away.
        QCOMPARE(info.copyWith(false).toByte(), 0x25);
        QCOMPARE(toString(Intensity::medHigh), QStringLiteral("Intensity.medHigh"));
        // 3 is not a defined timer start, so fromValue falls back to the value for 0 instead of
        // failing.
        QCOMPARE(value(fromValue<TimerStart>(3)), value(TimerStart::immediate));
        QCOMPARE(value(fromValue<TimerEnd>(2)), value(TimerEnd::repeat));
    }

    void timerEncoding_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QByteArray>("hms");
        // The longest timer that fits: the hours fill their whole byte, and minutes and seconds
        // are at 59 (0x3B).
        QTest::newRow("255h59m59s") << qint64((255 * 3600 + 59 * 60 + 59) * 1000LL)
                                    << block({0xFF, 0x3B, 0x3B});
        // Fractions of a second are cut off, not rounded: 90.9 s is stored as 1 min 30 s and reads
        // back as 90.
        QTest::newRow("90.9s") << qint64(90900) << block({0, 1, 30});
        QTest::newRow("zero") << qint64(0) << block({0, 0, 0});
    }
    void timerEncoding() {
        QFETCH(qint64, ms);
        QFETCH(QByteArray, hms);
        Recipe r(QStringLiteral("x"));
        r.setTimer(std::chrono::milliseconds(ms));
        QCOMPARE(r.settings().mid(4, 3), hms);
        QCOMPARE(r.timer().count(), ms / 1000);
    }

    void timerOutOfRange_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("message");
        // 256 hours is one second more than the longest timer, and its hour count no longer fits
        // in one byte.
        QTest::newRow("256h") << qint64(256 * 3600) << QStringLiteral("Timer hours cannot exceed 255");
        QTest::newRow("negative") << qint64(-1) << QStringLiteral("Timer cannot be negative");
    }
    void timerOutOfRange() {
        QFETCH(qint64, seconds);
        QFETCH(QString, message);
        // The block already holds 1 h 2 min 3 s, so a failed call that had touched the time bytes
        // would show.
        const QByteArray original = block({0, 0, 100, 0, 1, 2, 3, 0});
        Recipe r(QStringLiteral("x"), original);
        try {
            r.setTimer(std::chrono::seconds(seconds));
            QFAIL("expected a range error");
        } catch (const RangeError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(r.settings(), original);
    }

    void texts_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("timerDisplay");
        QTest::addColumn<QString>("full");
        // 95 with the rollover flag is 350 °F, and the 8 in 0x88 is Med-High. Without a timer the
        // text ends after the intensity: the timer start is left out although its bits say
        // Immediate.
        QTest::newRow("no timer") << block({0, 0, 95, 0x88, 0, 0, 0, 0}) << QString()
                                  << QStringLiteral("350°F [Med-High]");
        // 195 + 255 = 450 °F, and 0xCA adds Med-High, Manual and Repeat. The arrow part appears
        // only when a timer end is set; the rows with Off have none.
        QTest::newRow("2m manual repeat") << block({0, 0, 195, 0xCA, 0, 2, 0, 0}) << QStringLiteral("2m")
                                          << QStringLiteral("450°F 2m [Med-High] (Manual) →Repeat");
        // From one hour on, the display shows hours and minutes only, so the 45 seconds vanish
        // from the text though they remain in the settings.
        QTest::newRow("1h 0m 45s") << block({0, 0, 180, 0x00, 1, 0, 45, 0}) << QStringLiteral("1h 0m")
                                   << QStringLiteral("180°F 1h 0m [Low] (Immediate)");
        QTest::newRow("90 min") << block({0, 0, 180, 0x21, 1, 30, 0, 0}) << QStringLiteral("1h 30m")
                                << QStringLiteral("180°F 1h 30m [Low] (At Temp) →Keep Warm");
        // Below one hour the seconds appear only when they are not zero: 60 s is 1m, 61 s is 1m1s.
        // Below one minute the minutes are left out.
        QTest::newRow("60s") << block({0, 0, 180, 0, 0, 1, 0, 0}) << QStringLiteral("1m")
                             << QStringLiteral("180°F 1m [Low] (Immediate)");
        QTest::newRow("61s") << block({0, 0, 180, 0, 0, 1, 1, 0}) << QStringLiteral("1m1s")
                             << QStringLiteral("180°F 1m1s [Low] (Immediate)");
        QTest::newRow("330s") << block({0, 0, 180, 0, 0, 5, 30, 0}) << QStringLiteral("5m30s")
                              << QStringLiteral("180°F 5m30s [Low] (Immediate)");
        QTest::newRow("45s") << block({0, 0, 180, 0, 0, 0, 45, 0}) << QStringLiteral("45s")
                             << QStringLiteral("180°F 45s [Low] (Immediate)");
    }
    void texts() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, timerDisplay);
        QFETCH(QString, full);
        const Recipe r(QStringLiteral("Dish"), settings);
        QCOMPARE(r.timerDisplay(), timerDisplay);
        QCOMPARE(r.fullDescription(), full);
        QCOMPARE(r.toString(), QStringLiteral("Dish: ") + full);
        // An empty timer text and hasTimer being false must go together.
        QCOMPARE(r.hasTimer(), !timerDisplay.isEmpty());
    }

    void settingsHex() {
        const Recipe r(QStringLiteral("x"), block({0, 0, 0xC3, 0xCA, 0, 2, 0, 0}));
        // All eight bytes are printed with two digits each, so leading zeros stay. 0xC3 is 195,
        // and with the rollover flag in 0xCA this gives 450 °F.
        QCOMPARE(r.settingsHex(), QStringLiteral("0000c3ca00020000"));
        QCOMPARE(r.temperatureDisplay(), QStringLiteral("450°F"));
    }

    void toBytesChecksumExample() {
        // "Tea", 180 °F keepWarm low atTemp, 5 minutes; settings byte 7 is not written.
        const Recipe r(QStringLiteral("Tea"), block({0, 0, 0xB4, 0x21, 0, 5, 0, 0x55}));
        const QByteArray record = r.toBytes();
        QCOMPARE(record.size(), 36);
        QCOMPARE(record.left(3), QByteArray("Tea"));
        // The name field is 28 bytes long, and a shorter name is filled up with zeros.
        QCOMPARE(record.mid(3, 25), QByteArray(25, '\0'));
        QCOMPARE(record.mid(28, 7), block({0, 0, 0xB4, 0x21, 0, 5, 0}));
        // The letters add up to 282 and the settings to 180 + 33 + 5 = 218; 500 modulo 256 is 244,
        // or 0xF4. Had the 0x55 in byte 7 been counted, the result would be 0x49.
        QCOMPARE(at(record, 35), 0xF4);
    }

    void nameBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("30 chars cut to 28") << QString(30, QLatin1Char('a')) << QString(28, QLatin1Char('a'));
        // A name that fills the field has no zero after it, so reading must stop at 28 bytes and
        // not look for a terminator in the settings.
        QTest::newRow("28 chars, no terminator")
            << QString(28, QLatin1Char('b')) << QString(28, QLatin1Char('b'));
        QTest::newRow("latin-1 e acute") << QStringLiteral("Crème brûlée") << QStringLiteral("Crème brûlée");
        // One byte per character is stored, and a higher code loses its upper bits: U+0141 comes
        // back as 0x41, the letter A.
        QTest::newRow("above 0xFF keeps low bits") << QString(QChar(0x0141)) << QString(QChar(0x41));
    }
    void nameBytes() {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        const QByteArray settings = block({7, 8, 100, 0x05, 0, 10, 0, 0});
        const Recipe back = Recipe::fromBytes(Recipe(name, settings).toBytes());
        QCOMPARE(back.name(), readBack);
        QCOMPARE(back.settings().left(7), settings.left(7)); // bytes 0 and 1 carried
    }

    // Names are stored as Latin-1. In UTF-8 the letter would take two bytes, 0xC3 0xA9, and the
    // second check would fail as well.
    void eAcuteIsByte0xE9() {
        const QByteArray record = Recipe(QStringLiteral("é")).toBytes();
        QCOMPARE(at(record, 0), 0xE9);
        QCOMPARE(at(record, 1), 0x00);
    }

    void fromBytesNameRules() {
        // A record of 36 equal bytes does not carry a matching checksum: 35 * 90 = 3150, modulo
        // 256 is 0x4E, not 0x5A. fromBytes accepts it all the same.
        QByteArray record(36, 'Z');
        QCOMPARE(Recipe::fromBytes(record).name(), QString(28, QLatin1Char('Z')));
        QCOMPARE(Recipe::fromBytes(record).settings(), QByteArray(8, 'Z')); // byte 7 holds the checksum
        // The name ends at the first zero, so the letters after it are ignored and the name is
        // empty.
        record[0] = '\0';
        QCOMPARE(Recipe::fromBytes(record).name(), QString());
    }

    // The length must be exactly 36. Unlike parseRecipes, which leaves out an incomplete record at
    // the end, fromBytes throws for a single byte too few or too many.
    void fromBytesWrongLength_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("0") << 0;
        QTest::newRow("35") << 35;
        QTest::newRow("37") << 37;
    }
    void fromBytesWrongLength() {
        QFETCH(int, length);
        try {
            Recipe::fromBytes(QByteArray(length, 'a'));
            QFAIL("expected an argument error");
        } catch (const ArgumentError& e) {
            QCOMPARE(e.message(), QStringLiteral("Recipe data must be 36 bytes"));
        }
    }

    void copyWithIsIndependent() {
        // Byte 7 is not part of a written record's settings, but a copy in memory has to keep it,
        // hence the marked value 0x77.
        Recipe original(QStringLiteral("A"), block({9, 8, 100, 0, 0, 0, 0, 0x77}));
        Recipe copy = original.copyWith(QStringLiteral("B"));
        QCOMPARE(copy.settings(), original.settings());
        // Changes the copy after it was made; the checks that follow would fail if both recipes
        // still shared one settings block.
        copy.setTemperature(400);
        copy.setTimer(90s);
        QCOMPARE(original.temperature(), 100);
        QCOMPARE(original.timer().count(), 0);
        QCOMPARE(copy.name(), QStringLiteral("B"));
        QCOMPARE(at(copy.settings(), 7), 0x77);
    }

    void composeMatchesSetters() {
        Recipe viaSetters(QStringLiteral("x"));
        // 425 is stored as 170 with the rollover flag, and 3725 seconds as 1 h 2 min 5 s.
        viaSetters.setTemperature(425);
        viaSetters.setTimer(std::chrono::seconds(3725));
        // The control info is set last and says rollover false, yet the flag from 425 °F must
        // stay. The byte becomes 0x80 + 0x20 + 0x0C + 0x01 = 0xAD.
        viaSetters.setControlInfo(
            ControlInfo{false, TimerEnd::keepWarm, Intensity::high, TimerStart::atTemp});
        const QByteArray composed = composeSettings(425, std::chrono::seconds(3725), Intensity::high,
                                                    TimerStart::atTemp, TimerEnd::keepWarm);
        QCOMPARE(composed, viaSetters.settings());
        // The temperature is valid here, so the error can only come from the timer, which has the
        // same 255-hour limit as setTimer.
        QVERIFY_THROWS_EXCEPTION(RangeError, composeSettings(200, std::chrono::hours(256), Intensity::low,
                                                             TimerStart::immediate, TimerEnd::off));
    }
};

QTEST_APPLESS_MAIN(TestRecipe)
#include "test_recipe.moc"
