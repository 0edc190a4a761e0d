// The start-up measurement hook, through the real program: with the variable set it reports its
// first painted frame and quits by itself.
#include "settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestFirstFrameProbe : public QObject {
    Q_OBJECT
private slots:
    void programReportsFirstFrameAndQuits_data() {
        QTest::addColumn<bool>("introductionSeen");
        QTest::newRow("usual start") << true;
        QTest::newRow("first run, introduction opens") << false;
    }
    void programReportsFirstFrameAndQuits() {
        QFETCH(bool, introductionSeen);
        QTemporaryDir config;
        if (introductionSeen) {
            QSettings settings(config.filePath(QStringLiteral("Corvalen/Recipe Manager.conf")),
                               QSettings::IniFormat);
            settings.setValue(corvalen::Settings::keyOf(corvalen::Settings::Name::introductionSeen), true);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVALEN_FIRST_FRAME_EXIT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(CORVALEN_APP_PATH), {});
        QVERIFY(app.waitForFinished(120000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);

        const QString out = QString::fromUtf8(app.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(^first-frame since_process_start_ms=(-?[\d.]+) )"
                                              R"(since_main_ms=(-?[\d.]+) )"))
                .match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        const double sinceStart = m.captured(1).toDouble();
        const double sinceMain = m.captured(2).toDouble();
        QVERIFY(sinceMain > 0);
        // The process start is known to half a 10 ms tick; main comes after it.
        QVERIFY2(sinceStart + 5.0 >= sinceMain, qPrintable(out));
        QVERIFY2(sinceStart - sinceMain < 60000, qPrintable(out)); // a wrong /proc field reads as nonsense
    }
};

QTEST_GUILESS_MAIN(TestFirstFrameProbe)
#include "test_first_frame_probe.moc"
