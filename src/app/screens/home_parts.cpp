/*
 * Builds small widgets for the home screen, each owned by the parent passed in, and keeps a
 * button's state in step with an action.
 */
#include "home_parts.h"

#include "corvalen_theme.h"
#include "icons.h"
#include "accessibility.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace corvalen::home {

QFrame* divider(QWidget* parent, bool vertical) {
    auto* line = new QFrame(parent);
    line->setProperty("role", "divider");
    // Only the thickness is fixed; the layout decides the length.
    if (vertical) {
        line->setFixedWidth(1);
    } else {
        line->setFixedHeight(1);
    }
    return line;
}

QLabel* glyphLabel(char16_t codePoint, int size, const char* tone, QWidget* parent) {
    auto* label = new SilentLabel(icons::glyph(codePoint), parent);
    label->setFont(iconFont(size));
    label->setProperty("role", "glyph");
    label->setProperty("tone", tone);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton* iconButton(char16_t codePoint, const QString& name, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(icons::glyph(codePoint));
    button->setFont(iconFont(22));
    button->setToolTip(tooltip);
    // The button's text is a bare glyph, so screen readers need this name.
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(40, 40);
    return button;
}

void followAction(QAbstractButton* button, QAction* action) {
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
    };
    // With the button as context, the connection ends when either object is destroyed, so the
    // captured pointers aren't used afterwards.
    QObject::connect(action, &QAction::changed, button, follow);
    // The signal reports only later changes, so the present state is copied here, replacing any
    // tooltip iconButton set.
    follow();
}

} // namespace corvalen::home
