#pragma once

#include "themed_prompts.h"

#include "actions.h"
#include "corvalen_theme.h"
#include "home_screen.h"
#include "main_window.h"
#include "services/file_service.h"
#include "support/app_fixtures.h"
#include "support/fake_prompts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Points HOME (and with it the backup folder) at `home` and applies the theme.
inline void useTemporaryHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    corvalen::applyCorvalenTheme(*qApp);
}

// The real window over fake seams; its file dialogs answer from `dialogs`, and its questions
// from `prompts` when given (else the real dialogs show).
inline std::unique_ptr<corvalen::MainWindow> makeMainWindow(const std::shared_ptr<FakeFileDialogs>& dialogs,
                                                            std::shared_ptr<FakePreferences> preferences = {},
                                                            std::shared_ptr<FakeDrives> drives = {},
                                                            std::shared_ptr<corvalen::Prompts> prompts = {}) {
    corvalen::Platform platform{dialogs, preferences ? preferences : std::make_shared<FakePreferences>(),
                                std::make_shared<FakeUrlLauncher>(),
                                drives ? drives : std::make_shared<FakeDrives>(),
                                prompts ? std::move(prompts) : corvalen::createQtPrompts()};
    auto window = std::make_unique<corvalen::MainWindow>(std::move(platform));
    window->resize(1200, 800);
    return window;
}

// Runs a command of the window by its action's name, as its button, menu entry or key would.
inline void trigger(corvalen::MainWindow& window, const QString& name) {
    QAction* action = window.findChild<QAction*>(name + QStringLiteral("Action"));
    if (action == nullptr) {
        qFatal("no action %s", qPrintable(name));
    }
    action->trigger();
}

// The real window over fake seams, made anew for each test function. A test class derives from
// it after QObject, calls useTemporaryHome(m_home) in initTestCase(), startWindow() in init()
// and closeWindow() in cleanup().
class WindowFixture {
protected:
    // Whether the file flow's questions show as the real dialogs or are answered by m_prompts.
    enum class Questions { shown, faked };

    QTemporaryDir m_home;
    std::shared_ptr<FakeFileDialogs> m_dialogs;
    std::shared_ptr<FakePreferences> m_prefs;
    std::shared_ptr<FakeDrives> m_drives;
    std::shared_ptr<FakePrompts> m_prompts;
    std::unique_ptr<corvalen::MainWindow> m_window;

    corvalen::MainWindow& window() { return *m_window; }
    corvalen::HomeScreen& screen() { return m_window->homeScreen(); }
    corvalen::RecipeDocument& document() { return m_window->document(); }

    void startWindow(Questions questions = Questions::shown) {
        m_dialogs = std::make_shared<FakeFileDialogs>();
        m_prefs = std::make_shared<FakePreferences>();
        m_drives = std::make_shared<FakeDrives>();
        m_prompts = std::make_shared<FakePrompts>();
        m_window =
            makeMainWindow(m_dialogs, m_prefs, m_drives, questions == Questions::faked ? m_prompts : nullptr);
    }
    void closeWindow() { m_window.reset(); }

    // Shortcuts need a shown, active window.
    void showActive() {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    bool badgeShown() { return !m_window->findChild<QLabel*>(QStringLiteral("unsavedBadge"))->isHidden(); }

    // The selected recipe's name, empty when none is.
    QString selectedName() {
        return screen().selectedRecipe() ? screen().selectedRecipe()->name() : QString();
    }

    // The names of the document's recipes, in list order.
    QStringList names() {
        QStringList list;
        for (const corvalen::RecipePtr& r : document().recipes()) {
            list << r->name();
        }
        return list;
    }

    // Writes `names` as a cooktop file at `relative` under the temporary home, folders and all.
    QString writeRecipes(const QString& relative, const QStringList& names, int firstTemperature = 100) {
        const QString path = m_home.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, corvalen::FileService::buildFileData(makeRecipes(names, firstTemperature)));
    }

    // Writes `names` as a cooktop file and opens it through the Open command; the file must open.
    QString openRecipes(const QStringList& names, const QString& relative = QStringLiteral("Recipes.FA1"),
                        int firstTemperature = 100) {
        const QString path = writeRecipes(relative, names, firstTemperature);
        m_dialogs->openAnswers.push_back(path);
        m_window->fileFlow().openFile();
        if (document().filePath() != std::optional<QString>(path)) {
            qFatal("cannot open %s", qPrintable(path));
        }
        QCoreApplication::processEvents(); // the keyboard goes to the list, as a user finds it
        return path;
    }
};
