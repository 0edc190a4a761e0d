#pragma once

#include "platform.h"
#include "services/file_service.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

// File dialogs that answer from a queue and remember what they were asked.
class FakeFileDialogs : public corvalen::FileDialogs {
public:
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    int openCalls = 0;
    int saveCalls = 0;
    QString lastTitle;
    QStringList lastExtensions;
    QString lastSuggestedName;

    std::optional<QString> openFile(QWidget*, const QString& title, const QStringList& extensions) override {
        ++openCalls;
        lastTitle = title;
        lastExtensions = extensions;
        return next(openAnswers);
    }
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString& extension,
                                    const QString& suggestedName) override {
        ++saveCalls;
        lastTitle = title;
        lastExtensions = {extension};
        lastSuggestedName = suggestedName;
        return next(saveAnswers);
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<QString> answer;
        answer.swap(answers.front()); // a copy here trips GCC 12's -Wmaybe-uninitialized at -O2
        answers.pop_front();
        return answer;
    }
};

// Starts with the introduction already seen, unless told otherwise, and with temperatures in
// °F whatever the test machine's locale (the unit tests remove the key to see the default).
class FakePreferences : public corvalen::PreferenceStore {
public:
    explicit FakePreferences(bool introductionSeen = true) {
        if (introductionSeen) {
            values[corvalen::Settings::keyOf(corvalen::Settings::Name::introductionSeen)] = true;
        }
        values[corvalen::Settings::keyOf(corvalen::Settings::Name::temperatureUnit)] = false;
    }
    QMap<QString, bool> values;
    QMap<QString, QStringList> lists;
    bool boolValue(const QString& key, bool defaultValue) const override {
        return values.value(key, defaultValue);
    }
    void setBoolValue(const QString& key, bool value) override { values[key] = value; }
    QStringList stringList(const QString& key) const override { return lists.value(key); }
    void setStringList(const QString& key, const QStringList& value) override { lists[key] = value; }
};

// A removable drive, plugged in or not, as the test says.
class FakeDrives : public corvalen::DriveScanner {
public:
    std::optional<corvalen::CooktopDrive> drive;
    int scans = 0;
    std::optional<corvalen::CooktopDrive> findCooktopDrive() override {
        ++scans;
        return drive;
    }
};

class FakeUrlLauncher : public corvalen::UrlLauncher {
public:
    QList<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
};

// The dialogs (and popups) on screen now, sheets drawn inside a window too.
inline QList<QWidget*> shownDialogs() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) {
            continue;
        }
        if (qobject_cast<QDialog*>(w) != nullptr || w->windowType() == Qt::Popup) {
            shown << w;
        }
        for (QDialog* sheet : w->findChildren<QDialog*>()) {
            if (!sheet->isWindow() && sheet->isVisible()) {
                shown << sheet;
            }
        }
    }
    return shown;
}

// A dialog on screen that is not one of `before`: the active or modal one when it is new,
// else the newest. Dialogs that a click outside closes are not Qt-modal, so a modal one may
// still sit under them; only a dialog that was not there before counts.
inline QWidget* newDialog(const QList<QPointer<QWidget>>& before) {
    QList<QWidget*> fresh;
    for (QWidget* w : shownDialogs()) {
        if (std::none_of(before.begin(), before.end(), [w](const QPointer<QWidget>& b) { return b == w; })) {
            fresh << w;
        }
    }
    for (QWidget* preferred : {QApplication::activePopupWidget(), QApplication::activeWindow(),
                               QApplication::activeModalWidget()}) {
        if (preferred != nullptr && fresh.contains(preferred)) {
            return preferred;
        }
    }
    return fresh.isEmpty() ? nullptr : fresh.last();
}

inline QList<QPointer<QWidget>> dialogsNow() {
    QList<QPointer<QWidget>> now;
    for (QWidget* w : shownDialogs()) {
        now << w;
    }
    return now;
}

// The dialog that opens next (modal or popup): `act` runs on it once it is shown.
inline void onNextDialog(std::function<void(QWidget*)> act, int attempts = 200,
                         QList<QPointer<QWidget>> before = dialogsNow()) {
    QTimer::singleShot(10, [act = std::move(act), attempts, before]() mutable {
        QWidget* w = newDialog(before);
        if (w == nullptr) {
            if (attempts > 0) {
                onNextDialog(std::move(act), attempts - 1, before);
            }
            return;
        }
        act(w);
    });
}

// For checks that something opens no dialog: from its creation until it is destroyed, any
// dialog that opens is counted and closed, so a wrong one never hangs the test. settle() lets
// events run long enough to see a dialog that opens late.
class DialogWatch {
public:
    DialogWatch() : m_state(std::make_shared<State>()) {
        m_state->before = dialogsNow();
        poll(m_state);
    }
    ~DialogWatch() { m_state->stopped = true; }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // Waits `ms` with events running; the number of dialogs seen so far.
    int settle(int ms = 400) {
        QTest::qWait(ms);
        return m_state->seen;
    }
    int seen() const { return m_state->seen; }

private:
    struct State {
        bool stopped = false;
        int seen = 0;
        QList<QPointer<QWidget>> before;
    };
    static void poll(const std::shared_ptr<State>& state) {
        QTimer::singleShot(10, [state] {
            if (state->stopped) {
                return;
            }
            QWidget* w = newDialog(state->before);
            if (w != nullptr && w->isVisible()) {
                ++state->seen;
                if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    dialog->reject();
                } else {
                    w->close();
                }
            }
            poll(state);
        });
    }
    std::shared_ptr<State> m_state;
};

// Clicks the button with this text in `dialog`.
inline bool clickButton(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->click();
            return true;
        }
    }
    return false;
}

inline std::vector<corvalen::Recipe> makeRecipes(const QStringList& names, int firstTemperature = 100) {
    std::vector<corvalen::Recipe> recipes;
    int t = firstTemperature;
    for (const QString& name : names) {
        corvalen::Recipe r(name);
        r.setTemperature(t++);
        recipes.push_back(r);
    }
    return recipes;
}

inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(path));
    }
    return path;
}

// Writes the file as another program would, with a modification time of its own (two writes in
// one clock tick would otherwise share one).
inline void writeAsAnotherProgram(const QString& path, const QByteArray& bytes) {
    writeFile(path, bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime)) {
        qFatal("cannot set the time of %s", qPrintable(path));
    }
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
