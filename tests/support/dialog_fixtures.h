#pragma once

#include "support/app_fixtures.h"

#include <QDialog>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Helpers for driving the recipe dialogs, which run modally inside their static show().

using DialogAct = std::function<void(QWidget*)>;

// Queues `act` for the dialog that `open` shows, then calls `open` and returns its result. A
// dialog that `act` leaves open is rejected, so that a failing check never hangs the test.
template <typename Open> auto runDialog(Open open, DialogAct act) {
    onNextDialog([act = std::move(act)](QWidget* dialog) {
        act(dialog);
        if (dialog->isVisible()) {
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    return open();
}

// The offscreen platform cannot raise popups or grab the keyboard for them; it says so for
// every popup dialog. Those lines carry nothing for these tests.
inline void quietPopupWarnings() {
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
                return;
            }
            previous(type, context, text);
        });
}

// A window for a dialog to open over, with one button that counts its clicks.
struct WindowBehind {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Behind"), &window);
    int clicks = 0;

    WindowBehind() {
        window.resize(900, 700);
        button->setGeometry(10, 10, 120, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }

    // A real click through the window system on the button, as a user makes it: one that a
    // modal dialog blocks.
    void clickButton() {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }
};

// Clears the field as a user would and types `text`.
inline void replaceText(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The four ways a user leaves a dialog without a result.
enum class Dismissal { cancelButton, closeButton, escape, clickOutside };
Q_DECLARE_METATYPE(Dismissal)

// One row for each way, in a column named "way".
inline void addDismissalRows() {
    QTest::addColumn<Dismissal>("way");
    QTest::newRow("Cancel") << Dismissal::cancelButton;
    QTest::newRow("close button") << Dismissal::closeButton;
    QTest::newRow("Escape") << Dismissal::escape;
    QTest::newRow("click outside") << Dismissal::clickOutside;
}

// Leaves `dialog` the given way: Escape is pressed in `focus`, the click outside lands on
// `behind`'s button.
inline void dismiss(QWidget* dialog, Dismissal way, QWidget* focus, WindowBehind& behind) {
    switch (way) {
    case Dismissal::cancelButton:
        clickButton(dialog, QStringLiteral("Cancel"));
        break;
    case Dismissal::closeButton:
        dialog->findChild<QToolButton*>(QStringLiteral("closeButton"))->click();
        break;
    case Dismissal::escape:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    case Dismissal::clickOutside:
        behind.clickButton();
        break;
    }
}
