#pragma once

#include "support/app_fixtures.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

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

// Clears the field as a user would and types `text`.
inline void replaceText(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
