/*
 * Steers key events with two kinds of event filter. One sits on the application object and sees
 * events before their receivers do: it turns Enter into a click on the focused button and claims
 * arrow keys for controls that use them. The other belongs to one button group and turns arrow
 * presses on its chips into a move of focus and choice. Dynamic properties on the widgets link the
 * parts: they tell the application filter and the accessibility factory which buttons are chips.
 */
#include "keyboard.h"

#include "focus_ring.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace corvalen {

namespace {

// Set as dynamic properties, so a widget needs no subclass to be marked; an unset one reads as
// false.
constexpr const char* kRadioChip = "corvalenRadioChip";
constexpr const char* kStepsList = "corvalenArrowKeysStepList";

// Keypad Enter arrives with KeypadModifier set, so each key is matched with its own exact
// modifiers. Ctrl+Enter or Shift+Enter does not match and goes on as usual.
bool isEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_Enter && key.modifiers() == Qt::KeypadModifier);
}

bool isArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool isRadioChip(const QObject* object) {
    return object->property(kRadioChip).toBool();
}

// Whether `widget` moves by these arrow keys itself.
bool wantsArrowKeys(QWidget* widget, Qt::KeyboardModifiers modifiers) {
    // Tested before the general modifier check below, because the drop-down is the one control
    // here that also claims Alt with an arrow.
    if (qobject_cast<QComboBox*>(widget) != nullptr) {
        return modifiers == Qt::NoModifier || modifiers == Qt::AltModifier; // Alt+Down opens it
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr ||
        qobject_cast<QPlainTextEdit*>(widget) != nullptr) {
        return !widget->property(kStepsList).toBool();
    }
    return qobject_cast<QAbstractSlider*>(widget) != nullptr ||
           qobject_cast<QAbstractSpinBox*>(widget) != nullptr || isRadioChip(widget);
}

class KeyboardRules : public QObject {
protected:
    // Qt sends ShortcutOverride before it tries shortcuts, and accepting it makes the key come
    // back as a plain KeyPress. Returning true ends delivery; returning false lets the event go on
    // to the widget.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        // An ignored key event is offered to the parent widgets in turn and passes this filter
        // each time, so only the widget that holds the focus is acted on.
        if (widget == nullptr || !widget->hasFocus()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(*key)) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (button == nullptr || !button->isEnabled()) {
                return false;
            }
            // Claimed before any window shortcut (Enter edits on the home screen) or default button.
            event->accept();
            // Enter comes through here twice, as override and as press; clicking on the press
            // alone gives one click per key event.
            if (type == QEvent::KeyPress) {
                button->click();
            }
            return true;
        }
        // Only the override is claimed. The KeyPress that follows is let through, so the control
        // itself, or the chip group's own filter, does the moving.
        if (type == QEvent::ShortcutOverride && isArrow(key->key()) &&
            wantsArrowKeys(widget, key->modifiers())) {
            event->accept();
            return true;
        }
        return false;
    }
};

// A chip of a radio group as assistive technology should meet it.
class RadioChipAccessible : public QAccessibleWidget {
public:
    explicit RadioChipAccessible(QAbstractButton* chip) : QAccessibleWidget(chip, QAccessible::RadioButton) {}

    // The base class does not look at a button's label, so the label stands in when no accessible
    // name was set.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? chip()->text() : name;
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = chip()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            chip()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QAbstractButton* chip() const { return static_cast<QAbstractButton*>(widget()); }
};

// Null hands the object on to the other factories, so unmarked buttons keep their usual interface.
QAccessibleInterface* radioChipFactory(const QString&, QObject* object) {
    auto* chip = qobject_cast<QAbstractButton*>(object);
    return chip != nullptr && isRadioChip(chip) ? new RadioChipAccessible(chip) : nullptr;
}

// Arrow keys choose within the group; only the chosen chip is a Tab stop.
class RadioGroupKeys : public QObject {
public:
    explicit RadioGroupKeys(QButtonGroup* group) : QObject(group), m_group(group) {
        for (QAbstractButton* chip : group->buttons()) {
            chip->setProperty(kRadioChip, true);
            chip->installEventFilter(this);
            // Naming the chip at its creation already built (and cached) a plain button's interface.
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(chip);
            // The chip is already marked at this point, so once the old interface is deleted the
            // next query reaches the factory and gets a radio button.
            if (node != nullptr && node->role() != QAccessible::RadioButton) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
            }
        }
        connect(group, &QButtonGroup::buttonToggled, this, [this] { updateTabStop(); });
        updateTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isArrow(key->key()) || key->modifiers() != Qt::NoModifier) {
            return false;
        }
        const QList<QAbstractButton*> chips = m_group->buttons();
        const qsizetype at = chips.indexOf(static_cast<QAbstractButton*>(watched));
        if (at < 0 || chips.isEmpty()) {
            return false;
        }
        const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
        // Only Left and Right swap in a right-to-left layout: there Left gives step 1, while Up
        // still gives -1.
        const bool mirrored = static_cast<QWidget*>(watched)->layoutDirection() == Qt::RightToLeft &&
                              (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
        const qsizetype step = (back != mirrored) ? -1 : 1;
        const qsizetype count = chips.size();
        for (qsizetype i = 1; i < count; ++i) {
            // The added count keeps the index from going negative: with 4 chips, at 0 and step -1,
            // i = 1 gives (-1 + 4) % 4 = 3. Stopping before i reaches count keeps the search from
            // coming back to the starting chip; if no other chip can be chosen, the key is still
            // consumed.
            QAbstractButton* next = chips[((at + step * i) % count + count) % count];
            if (next->isEnabled() && next->isVisible()) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                break;
            }
        }
        return true;
    }

private:
    // With no chip checked the first one becomes the stop, otherwise Tab could not reach the
    // group. The others keep ClickFocus, so the mouse can still focus them.
    void updateTabStop() {
        const QList<QAbstractButton*> chips = m_group->buttons();
        QAbstractButton* stop = m_group->checkedButton() != nullptr ? m_group->checkedButton()
                                : chips.isEmpty()                   ? nullptr
                                                                    : chips.first();
        for (QAbstractButton* chip : chips) {
            chip->setFocusPolicy(chip == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    QButtonGroup* m_group;
};

} // namespace

void installKeyboardRules() {
    // The application owns the filter and the QPointer clears when it is destroyed, so a call
    // under a new application installs it again. A call before there is an application changes
    // nothing and can be repeated later.
    static QPointer<QObject> rules;
    if (rules || qApp == nullptr) {
        return;
    }
    rules = new KeyboardRules;
    rules->setParent(qApp);
    qApp->installEventFilter(rules);
    installFocusRing();
}

void setArrowKeysStepList(QWidget* field) {
    field->setProperty(kStepsList, true);
}

// Call this after the buttons are in the group, because they are marked and filtered once, here.
// The factory is global and goes in only on the first call; the key handler is a child of the
// group and is deleted with it.
void makeRadioGroup(QButtonGroup* group) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(radioChipFactory);
        factoryInstalled = true;
    }
    group->setExclusive(true);
    new RadioGroupKeys(group);
}

} // namespace corvalen
