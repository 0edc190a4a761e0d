/*
 * Reads the German catalogue as XML and puts the windows and dialogs up in German to find texts
 * left in English. A word counts as English when it stands in a source text of the catalogue but
 * in no German translation; shownTexts gathers what the widgets display, and englishIn reports the
 * hits apart from the names in m_names. The language is state of the whole process, so the German
 * tests switch it before they build a widget, and cleanup puts English back after each test. Other
 * tests compare translated sentences word for word and check that the exported texts do not change
 * with the language.
 */
#include "about_dialog.h"
#include "add_recipe_dialog.h"
#include "backup_history_dialog.h"
#include "edit_recipe_dialog.h"
#include "models/preset.h"
#include "onboarding_dialog.h"
#include "recipe_wizard_dialog.h"
#include "services/export_service.h"
#include "services/file_check.h"
#include "support/dialog_fixtures.h"
#include "support/home_fixtures.h"
#include "support/shortcut_rows.h"
#include "temperature_unit.h"
#include "translations.h"
#include "utils/recipe_category.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace corvalen;

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// One message of the catalogue. The context is copied in from the enclosing element, and a message
// counts as finished until its translation element says otherwise.
struct Message {
    QString context, source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
};

// Walks the XML token by token and returns the messages in file order. A file that cannot be
// opened or parsed ends the whole run through qFatal, so a caller never works on half a catalogue.
QList<Message> readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    Message message;
    // The name element comes once, ahead of the messages of its context, so its text is held here
    // and copied into each message that follows.
    QString context;
    QString text;
    bool inTranslation = false;
    bool plural = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isStartElement()) {
            if (name == QLatin1String("name")) {
                // readElementText also consumes the end tag, so the text of name, source and
                // numerusform elements never reaches the branch for characters below.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // Without a type attribute the value is empty and the message counts as finished.
                message.finished =
                    !xml.attributes().value(QLatin1String("type")).contains(QLatin1String("unfinished"));
                inTranslation = true;
                plural = false;
                text.clear();
            } else if (name == QLatin1String("numerusform")) {
                plural = true;
                message.translations << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation) {
            // The reader may hand over one text in several pieces, so they are appended until the
            // end tag comes.
            text += xml.text();
        } else if (xml.isEndElement() && name == QLatin1String("translation")) {
            inTranslation = false;
            // In a plural message the text gathered here is just the white space between the
            // numerusform elements, whose own texts are already in the list. Adding it would look
            // like one more translation.
            if (!plural) {
                message.translations << text;
            }
        } else if (xml.isEndElement() && name == QLatin1String("message")) {
            // The message is stored at its end tag, once its source and translation have both been
            // read.
            messages << message;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for a broken file
    // and a complete one; this check tells them apart.
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return messages;
}

QString germanCatalogue() {
    // The directory comes from the build as a string literal and is joined to the file name by the
    // preprocessor and compiler, so it has to be a literal and not a variable.
    return QStringLiteral(CORVALEN_TRANSLATIONS_DIR "/corvalen_de.ts");
}

// Returns the markers without their percent sign and L: "%1 of %L2" gives {"1", "2"} and "%n rows"
// gives {"n"}. Since the result is a set, a translation may reorder or repeat markers and still
// match its source.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) {
        found << m.captured(1);
    }
    return found;
}

// Splits into runs of three or more ASCII letters, with case kept. Other letters break a run:
// "Öffnen" gives "ffnen", and "Größe" gives nothing because its pieces are too short.
QSet<QString> words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
        found << m.captured(0);
    }
    return found;
}

// Words that only the English texts use: what a German screen must not show.
QSet<QString> englishOnlyWords() {
    QSet<QString> english;
    QSet<QString> german;
    for (const Message& m : readCatalogue(germanCatalogue())) {
        english += words(m.source);
        for (const QString& t : m.translations) {
            german += words(t);
        }
    }
    // A word found on both sides proves nothing about the language, so it drops out. The
    // comparison minds case: "Open" stays in the set even if some translation holds "open".
    return english - german;
}

// Every text a person or a screen reader gets from the widgets under `root` that are shown.
QStringList shownTexts(QWidget* root) {
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the widget it is called on, whose own title and tool tip count as
    // well.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // isVisibleTo asks whether a widget would show if the root did, so a window that has not
        // been shown yet can be checked too. Hidden pages are left out.
        if (!w->isVisibleTo(root) && w != root) {
            continue;
        }
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow()) {
            texts << w->windowTitle();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Going through a document strips the markup, otherwise tag and attribute names would
            // count as words on the screen. A label set to plain text is taken as it is, since
            // there a "<" is part of the text.
            QTextDocument rich;
            rich.setHtml(label->text());
            texts << (label->textFormat() == Qt::PlainText ? label->text() : rich.toPlainText());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text();
            if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->menu()) {
                // The actions are read from the menu object, so the menu need not be open. One
                // level of submenus is followed.
                for (QAction* action : tool->menu()->actions()) {
                    texts << action->text() << action->toolTip();
                    if (action->menu()) {
                        for (QAction* inner : action->menu()->actions()) {
                            texts << inner->text();
                        }
                    }
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // What has been typed into the field is not collected, just the hint shown while it is
            // empty.
            texts << edit->placeholderText();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Goes through the whole list and not just the current item, so choices that appear
            // when the box is opened are covered.
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            for (int i = 0; i < view->model()->rowCount(); ++i) {
                // Takes what a screen reader is given for the row, from the first column of the
                // top-level rows.
                texts << view->model()->index(i, 0).data(Qt::AccessibleTextRole).toString();
            }
        }
    }
    // A null QString compares equal to an empty one, so this removes both kinds.
    texts.removeAll(QString());
    return texts;
}

// The texts that hold an English-only word, with the word; names and the product are allowed.
QStringList englishIn(const QStringList& texts, const QSet<QString>& allowed) {
    // Static, so the catalogue is read and split once, at the first call, and not again for each
    // screen.
    static const QSet<QString> english = englishOnlyWords();
    QStringList found;
    for (const QString& text : texts) {
        for (const QString& word : words(text)) {
            if (english.contains(word) && !allowed.contains(word)) {
                // One entry per word: a text with three English words is listed three times, each
                // time with the full text to find it by.
                found << QStringLiteral("\"%1\" in \"%2\"").arg(word, text);
            }
        }
    }
    return found;
}

} // namespace

// The program in another language: the German catalogue is complete and loads for a German
// system, the exchange words stay English in the files, and the German screens and dialogs
// show no English text apart from names.
class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QSet<QString> m_names; // recipe and preset names, which are not translated

    // Sets the default locale, which QLocale() gives from then on, and the translators of the
    // application. Both hold for the whole process until the next call.
    void useLanguage(const QLocale& locale) {
        QLocale::setDefault(locale);
        installTranslations(*qApp, locale);
    }
    // A failing QVERIFY2 returns from this helper and not from the test that called it: the test
    // is marked as failed but runs on to its next step.
    void checkGerman(QWidget* root, const char* where) {
        const QStringList english = englishIn(shownTexts(root), m_names);
        QVERIFY2(english.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), english.join(", "))));
    }

private slots:
    void initTestCase() {
        // Comes first, so that what the later steps and tests keep under the home folder goes to
        // the temporary one.
        useTemporaryHome(m_home);
        quietPopupWarnings();
        // Preset names go through words(), because englishIn compares single words: each part of a
        // longer name has to be allowed on its own.
        for (const Preset& p : Presets::all()) {
            m_names += words(p.name);
        }
        for (const char* name : {"Tea", "Seared", "Scallops", "Crème", "Brûlée", "Velmora", "Corvalen",
                                 "Quintrel", "Recipes", "Recipe", "Manager", "MANAGER", "RECIPE"}) {
            m_names << QString::fromUtf8(name);
        }
        m_names += words(m_home.path()); // the backup folder is shown as it is
    }
    // Runs after each test function and each data row, also after a failed one, so German never
    // leaks into the next test.
    void cleanup() { useLanguage(kEnglish); }

    // Every message has a translation that keeps the source's placeholders.
    void catalogueComplete() {
        const QList<Message> messages = readCatalogue(germanCatalogue());
        // An almost empty catalogue would pass the loop below without checking much; the lower
        // bound rules that out.
        QVERIFY(messages.size() > 400);
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.finished, qPrintable(where));
            for (const QString& t : m.translations) {
                QVERIFY2(!t.isEmpty(), qPrintable(where));
                // Holds for each plural form on its own: if the source has "%n", the singular form
                // needs it as well as the plural.
                QVERIFY2(placeholders(t) == placeholders(m.source),
                         qPrintable(where + QStringLiteral(" → ") + t));
            }
        }
    }

    void catalogueForTheSystemLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        // The expected return value of installTranslations: true where a catalogue for the locale
        // was loaded.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("open");
        QTest::newRow("German") << kGerman << true << QStringLiteral("Öffnen");
        // The country makes no difference: the one German catalogue serves Austria too.
        QTest::newRow("Austrian German")
            << QLocale(QLocale::German, QLocale::Austria) << true << QStringLiteral("Öffnen");
        QTest::newRow("English") << kEnglish << false << QStringLiteral("Open");
        QTest::newRow("no catalogue: English texts")
            << QLocale(QLocale::Italian, QLocale::Italy) << false << QStringLiteral("Open");
    }
    void catalogueForTheSystemLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        QFETCH(QString, open);
        QCOMPARE(installTranslations(*qApp, locale), found);
        QCOMPARE(QCoreApplication::translate("corvalen::Actions", "Open"), open);
        // Qt's own texts (its file dialog) come with the system's Qt where it has them.
        if (found && QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
            // Asks just for a text that differs from the English one, since the exact wording
            // belongs to Qt's own catalogue.
            QVERIFY(QCoreApplication::translate("QFileDialog", "&Open") != QLatin1String("&Open"));
        }
    }

    // Every preset category and description, every dish category and control word has its
    // German text, so that no English shows in the add dialog or the list.
    void everyLibraryWordTranslated() {
        useLanguage(kGerman);
        // The translator is asked directly, because QCoreApplication::translate falls back to the
        // source text, while QTranslator::translate returns an empty string when it has no entry.
        auto* german = qApp->findChild<QTranslator*>(QStringLiteral("corvalenTranslator"));
        QVERIFY(german != nullptr);
        for (const Preset& p : Presets::all()) {
            QVERIFY2(!german->translate("Presets", p.category.toUtf8()).isEmpty(), qPrintable(p.category));
            QVERIFY2(!german->translate("Presets", p.description.toUtf8()).isEmpty(),
                     qPrintable(p.description));
        }
        for (RecipeCategory c : kRecipeCategories) {
            // Compares with the fixed exchange word, so a category whose German word equalled the
            // English one would fail here.
            QVERIFY2(displayLabel(c) != label(c), qPrintable(label(c)));
        }
        QCOMPARE(displayLabel(Intensity::medHigh), QStringLiteral("Mittel-hoch"));
        QCOMPARE(displayLabel(TimerStart::atTemp), QStringLiteral("Bei Temp."));
        QCOMPARE(displayLabel(TimerEnd::keepWarm), QStringLiteral("Warmhalten"));
    }

    // Timers in the units of the language; the English forms are the record's own.
    void timerTexts_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // 5400 s is one hour, with 1800 s or 30 minutes left over.
        QTest::newRow("hours") << 5400 << QStringLiteral("1h 30m") << QStringLiteral("1 Std. 30 Min.");
        QTest::newRow("minutes") << 300 << QStringLiteral("5m") << QStringLiteral("5 Min.");
        QTest::newRow("minutes and seconds")
            << 75 << QStringLiteral("1m15s") << QStringLiteral("1 Min. 15 s");
        QTest::newRow("seconds") << 45 << QStringLiteral("45s") << QStringLiteral("45 s");
        // A timer of zero has no text at all in either language, not "0s".
        QTest::newRow("none") << 0 << QString() << QString();
    }
    void timerTexts() {
        QFETCH(int, seconds);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const Recipe recipe(QStringLiteral("Tea"),
                            composeSettings(180, std::chrono::seconds(seconds), Intensity::low,
                                            TimerStart::atTemp, TimerEnd::off));
        // The English forms are checked before the switch, while the language is still the one
        // cleanup leaves.
        QCOMPARE(timerText(recipe), english);
        QCOMPARE(recipe.timerDisplay(), english);
        useLanguage(kGerman);
        QCOMPARE(timerText(recipe), german);
        QCOMPARE(recipe.timerDisplay(), english); // the command line and the files keep it
    }

    // The files keep their English exchange words and °F whatever the window's language.
    void exchangeWordsStayFixed() {
        useLanguage(kGerman);
        QCOMPARE(label(Intensity::medHigh), QStringLiteral("Med-High"));
        const Recipe recipe(QStringLiteral("Tea"),
                            composeSettings(180, std::chrono::minutes(5), Intensity::medHigh,
                                            TimerStart::atTemp, TimerEnd::keepWarm));
        const QString csv = ExportService::toCSV({recipe});
        // The three numbers after the temperature are hours, minutes and seconds, so five minutes
        // stand as 0,5,0.
        QVERIFY2(csv.contains(QStringLiteral("Tea,180,0,5,0,Med-High,At Temp,Keep Warm")), qPrintable(csv));
        const QString json = ExportService::toJSON({recipe});
        QVERIFY2(json.contains(QStringLiteral("\"intensity\": \"Med-High\"")), qPrintable(json));
        QVERIFY(!csv.contains(QStringLiteral("Mittel")) && !json.contains(QStringLiteral("Mittel")));
    }

    // The core's own sentences shown in the window follow the language too.
    void coreSummariesTranslated() {
        QByteArray image = FileService::buildFileData(makeRecipes({"Tea", "Soup"}));
        // A record is 36 bytes with its checksum last, at index 35. Flipping one bit makes it
        // wrong whatever its value was, and leaves the name and settings readable.
        image[35] = char(image[35] ^ 0x01); // the first record's checksum
        const FileCheck check = checkRecipeImage(image);
        QVERIFY(check.summary().startsWith(
            QStringLiteral("This file holds data the program cannot keep: 1 record")));
        useLanguage(kGerman);
        // The same check object that gave the English sentence: summary() builds its text when
        // called, so it follows the switch.
        QCOMPARE(
            check.summary(),
            QStringLiteral("Diese Datei enthält Daten, die das Programm nicht behalten kann: 1 Eintrag mit "
                           "falscher Prüfsumme. Beim Speichern gehen sie verloren oder werden geändert."));
        // The findings are finished strings, so the check has to run again to have them in German.
        const QStringList findings = checkRecipeImage(image).findings;
        QVERIFY2(findings.value(0).startsWith(QStringLiteral("Rezept 1 „Tea“: falsche Prüfsumme")),
                 qPrintable(findings.value(0)));
        ImportReport report;
        report.skippedRows = 2;
        report.skippedLines = {3, 7};
        QCOMPARE(report.summary(), QStringLiteral("2 Zeilen wurden übersprungen (Zeilen 3, 7)."));
    }

    // The main screen in German, with recipes and one selected, and its More Options menu.
    void germanMainScreen() {
        useLanguage(kGerman);
        auto prefs = std::make_shared<FakePreferences>();
        auto window = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        // The window has not been shown yet; shownTexts works on it all the same.
        checkGerman(window.get(), "empty window");
        const std::vector<Recipe> recipes{
            Recipe(QStringLiteral("Tea"), composeSettings(180, std::chrono::minutes(5), Intensity::medHigh,
                                                          TimerStart::atTemp, TimerEnd::keepWarm)),
            Recipe(QStringLiteral("Seared Scallops"),
                   composeSettings(450, std::chrono::seconds(0), Intensity::high, TimerStart::manual,
                                   TimerEnd::off))};
        const QString path = writeFile(m_home.filePath("Recipes.FA1"), FileService::buildFileData(recipes));
        QVERIFY(window->fileFlow().openPath(path));
        window->show();
        // With a recipe selected, the parts of the screen that depend on a selection are checked
        // as well.
        window->homeScreen().selectRecipe(window->document().recipes().front());
        QCOMPARE(window->findChild<QAction*>("openAction")->text(), QStringLiteral("Öffnen"));
        checkGerman(window.get(), "main screen");
        // The check itself finds English: the same screen in English fails it.
        useLanguage(kEnglish);
        // A second window, made after the switch, so that its texts are English from the start.
        auto english = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        QVERIFY(!englishIn(shownTexts(english.get()), m_names).isEmpty());
    }

    // Each dialog in German.
    void germanDialogs_data() {
        QTest::addColumn<QString>("dialog");
        for (const char* name :
             {"add", "add copy", "edit", "wizard", "about", "backup history", "introduction"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void germanDialogs() {
        QFETCH(QString, dialog);
        useLanguage(kGerman);
        const Recipe tea(QStringLiteral("Tea"),
                         composeSettings(180, std::chrono::minutes(5), Intensity::medHigh, TimerStart::atTemp,
                                         TimerEnd::keepWarm));
        FakePreferences prefs(false);
        FakeUrlLauncher launcher;
        QStringList problems;
        // Counts the checked screens. If a dialog never came up, problems would stay empty and the
        // test would pass for nothing.
        int seen = 0;
        auto check = [&](QWidget* d) {
            ++seen;
            // Collects instead of asserting, because a QVERIFY in here would just leave the
            // lambda; the verdict comes after the dialog has closed.
            problems << englishIn(shownTexts(d), m_names);
        };
        if (dialog == QLatin1String("add")) {
            runDialog([&] { return AddRecipeDialog::getRecipe(nullptr, {tea}, defaultTemperatureUnit()); },
                      [&](QWidget* d) {
                          auto* category = d->findChild<QComboBox*>(QStringLiteral("categoryCombo"));
                          // The category is found by its item data, which stays English, because
                          // the visible item text is German here.
                          category->setCurrentIndex(category->findData(QStringLiteral("Searing")));
                          check(d);
                      });
        } else if (dialog == QLatin1String("add copy")) {
            runDialog([&] { return AddRecipeDialog::getRecipe(nullptr, {tea}, defaultTemperatureUnit()); },
                      [&](QWidget* d) {
                          d->findChild<QTabBar*>()->setCurrentIndex(1);
                          check(d);
                      });
        } else if (dialog == QLatin1String("edit")) {
            runDialog(
                [&] { return EditRecipeDialog::getRecipe(nullptr, tea, {tea}, defaultTemperatureUnit()); },
                check);
        } else if (dialog == QLatin1String("wizard")) {
            runDialog([&] { return RecipeWizardDialog::getRecipe(nullptr, defaultTemperatureUnit()); },
                      [&](QWidget* d) {
                          check(d);
                          for (int step = 0; step < 2; ++step) {
                              // The button is looked up by its German text, so a caption left in
                              // English fails here already. With the check before the loop, three
                              // steps are looked at.
                              QVERIFY(clickButton(d, QStringLiteral("Weiter")));
                              check(d);
                          }
                      });
        } else if (dialog == QLatin1String("about")) {
            runDialog(
                [&] {
                    AboutDialog::about(nullptr, &launcher, windowShortcuts());
                    return 0;
                },
                check);
        } else if (dialog == QLatin1String("backup history")) {
            const QString file = writeFile(m_home.filePath("Rezepte.FA1"), FileService::buildFileData({tea}));
            // Makes one backup first, so that the history has an entry to show.
            QVERIFY(BackupService::createBackup(file).has_value());
            BackupFolder shelf;
            FakePrompts prompts;
            runDialog([&] { return BackupHistoryDialog::getRestorePath(nullptr, shelf, prompts); }, check);
        } else {
            runDialog(
                [&] {
                    OnboardingDialog::introduce(nullptr, prefs, windowShortcuts());
                    return 0;
                },
                [&](QWidget* d) {
                    for (int page = 0; page < 6; ++page) {
                        check(d);
                        clickButton(d, QStringLiteral("Weiter"));
                        QTest::qWait(400); // the page slides in
                    }
                });
        }
        QVERIFY(seen > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }
};

// The widgets need a full application object, which this macro creates. The generated file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
