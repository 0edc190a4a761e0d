/*
 * Gives widgets their own nodes in the accessibility tree and words the texts a screen reader
 * speaks. A factory registered with QAccessible picks the node for a widget; the constructors of
 * LiveStatus and SilentLabel register it themselves, so it is in place before their nodes are
 * asked for. An announcement goes from announce() to the LiveStatus child of the context's window,
 * which raises the events, and that child stays in the main window's tree while a sheet hides the
 * rest. The functions that word durations, temperatures and recipes keep no state.
 */
#include "accessibility.h"

#include "temperature_unit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

namespace corvalen {

namespace {

// Seen by nobody: no name, no text, not showing.
class SilentAccessible final : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    // Built from an empty state, not the base class's, so no flag such as focusable gets through.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

// Goes by meta-object name and by a property read on each call: a widget counts as a sheet only
// once its "role" is set, and renaming the class makes this false without a compile error.
bool isSheet(const QWidget* widget) {
    return widget->inherits("corvalen::OverlayDialog") && widget->property("role").toString() == u"sheet";
}

// A sheet over the window: modal, as a dialog window would be.
class SheetAccessible final : public QAccessibleWidget {
public:
    explicit SheetAccessible(QWidget* sheet) : QAccessibleWidget(sheet, QAccessible::Dialog) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = true;
        return s;
    }
};

// The main window: while a sheet is up, what it covers leaves the tree, so a screen reader reads
// only the sheet (and the window's announcements) until the sheet closes.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QMainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // childCount(), child() and indexOfChild() all go through children(), which keeps their
    // indices in step. The list is built anew on each call, so it follows a sheet opening or
    // closing. With a sheet and one live status the count is 2, child(2) is null and a covered
    // widget has index -1.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kids = children();
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index))
                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> children() const {
        QList<QWidget*> all;
        QWidget* sheet = nullptr;
        for (QObject* object : widget()->children()) {
            auto* kid = qobject_cast<QWidget*>(object);
            // Layouts and other plain objects are no widgets, and dialogs and menus parented to
            // the window are not part of its content.
            if (kid == nullptr || kid->isWindow() || qobject_cast<QMenu*>(kid) != nullptr) {
                continue;
            }
            all << kid;
            if (isSheet(kid) && kid->isVisible()) {
                sheet = kid; // the last made is on top
            }
        }
        if (sheet == nullptr) {
            return all;
        }
        // The sheet becomes child 0 and the live status follows; without it, announcements made
        // under a sheet would come from a node outside the tree.
        QList<QWidget*> shown{sheet};
        for (QWidget* kid : std::as_const(all)) {
            if (qobject_cast<LiveStatus*>(kid) != nullptr) {
                shown << kid;
            }
        }
        return shown;
    }
};

// Qt asks with the object's own class name first, then with each base class's name until an
// interface is made. Returning nullptr therefore means "go on", and ends at Qt's stock interface
// if nothing here fits.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == u"corvalen::LiveStatus") {
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    }
    if (className == u"corvalen::SilentLabel") {
        return new SilentAccessible(widget);
    }
    // Asked once per object, by its own class name first.
    if (className == QLatin1String(object->metaObject()->className())) {
        if (isSheet(widget)) {
            return new SheetAccessible(widget);
        }
        // A derived main window asked about while QMainWindow's constructor still runs has
        // QMainWindow's meta-object, so it gets the stock interface; renewAccessibleInterface() is
        // there to drop that one.
        if (auto* window = qobject_cast<QMainWindow*>(widget);
            window != nullptr && className != u"QMainWindow") {
            return new WindowAccessible(window);
        }
    }
    return nullptr;
}

} // namespace

QString spokenTemperature(int fahrenheit, TemperatureUnit unit) {
    return unit == TemperatureUnit::celsius
               ? QCoreApplication::translate("Accessibility", "%1 degrees Celsius")
                     .arg(displayTemperature(fahrenheit, unit))
               : QCoreApplication::translate("Accessibility", "%1 degrees Fahrenheit").arg(fahrenheit);
}

void ensureAccessibleFactory() {
    // The initialiser of a function static runs once, on the first call. The comma expression
    // turns the void call into a value to initialise it with.
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}

LiveStatus::LiveStatus(QWidget* window) : QWidget(window) {
    ensureAccessibleFactory();
    setObjectName(QStringLiteral("liveStatus"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // A child added to a window already on screen stays hidden until shown, and the node of a
    // hidden widget reports itself invisible.
    show();
}

void LiveStatus::say(const QString& text) {
    // The name is set before the events go out, as a screen reader answers them by reading it. The
    // alert is sent even when the text is the same as last time.
    setAccessibleName(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void announce(QWidget* context, const QString& text) {
    if (context == nullptr || text.isEmpty()) {
        return;
    }
    QWidget* window = context->window();
    // Direct children only, so the status node of a dialog parented to this window is not taken
    // for the window's own. A node made here belongs to the window and serves later announcements
    // too.
    auto* status = window->findChild<LiveStatus*>(QString(), Qt::FindDirectChildrenOnly);
    if (status == nullptr) {
        status = new LiveStatus(window);
    }
    status->say(text);
}

void renewAccessibleInterface(QWidget* widget) {
    ensureAccessibleFactory();
    // The query makes an interface if there is none yet, and that one is dropped as well. Call
    // this once the widget has its final class and "role", since the factory looks at both;
    // interface pointers obtained earlier are invalid afterwards.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Needs the box's parent and object name to be set already: the caption is made as a sibling,
// owned by that parent, and its name is derived from the box's, "unit" giving "unitLabel".
void labelForAssistiveTechnology(QWidget* box, const QString& label) {
    auto* caption = new QLabel(label, box->parentWidget());
    caption->setObjectName(box->objectName() + QStringLiteral("Label"));
    caption->setBuddy(box);
    caption->hide(); // the box's value shows; its name is for the screen reader
}

SilentLabel::SilentLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    ensureAccessibleFactory();
}

// Splits into whole hours, minutes and seconds and leaves out the zero parts: 3605 seconds are 1
// hour, 60 % 60 = 0 minutes and 5 seconds, so "1 hour 5 seconds".
QString spokenDuration(std::chrono::seconds duration) {
    const auto total = duration.count();
    const auto hours = total / 3600;
    const auto minutes = total / 60 % 60;
    const auto seconds = total % 60;
    QStringList parts;
    if (hours > 0) {
        parts << (hours == 1 ? QCoreApplication::translate("Accessibility", "1 hour")
                             : QCoreApplication::translate("Accessibility", "%1 hours").arg(hours));
    }
    if (minutes > 0) {
        parts << (minutes == 1 ? QCoreApplication::translate("Accessibility", "1 minute")
                               : QCoreApplication::translate("Accessibility", "%1 minutes").arg(minutes));
    }
    // With nothing before it the seconds are spoken even when zero, so a zero duration gives "0
    // seconds" and not an empty text.
    if (seconds > 0 || parts.isEmpty()) {
        parts << (seconds == 1 ? QCoreApplication::translate("Accessibility", "1 second")
                               : QCoreApplication::translate("Accessibility", "%1 seconds").arg(seconds));
    }
    return parts.join(QLatin1Char(' '));
}

QString spokenRecipe(const Recipe& recipe, TemperatureUnit unit) {
    const ControlInfo info = recipe.controlInfo();
    QStringList parts{recipe.name(), spokenTemperature(recipe.temperature(), unit)};
    parts
        << (recipe.hasTimer()
                ? QCoreApplication::translate("Accessibility", "timer %1").arg(spokenDuration(recipe.timer()))
                : QCoreApplication::translate("Accessibility", "no timer"));
    parts << QCoreApplication::translate("Accessibility", "intensity %1").arg(displayLabel(info.intensity));
    // How the timer starts and ends is spoken only when there is a timer; an end of `off` adds no
    // words.
    if (recipe.hasTimer()) {
        switch (info.timerStart) {
        case TimerStart::immediate:
            parts << QCoreApplication::translate("Accessibility", "starts immediately");
            break;
        case TimerStart::atTemp:
            parts << QCoreApplication::translate("Accessibility", "starts at temperature");
            break;
        case TimerStart::manual:
            parts << QCoreApplication::translate("Accessibility", "starts by hand");
            break;
        }
        switch (info.timerEnd) {
        case TimerEnd::off:
            break;
        case TimerEnd::keepWarm:
            parts << QCoreApplication::translate("Accessibility", "ends keep warm");
            break;
        case TimerEnd::repeat:
            parts << QCoreApplication::translate("Accessibility", "ends repeat");
            break;
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace corvalen
