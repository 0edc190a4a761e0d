/*
 * Presents the temperature dial and the timer to assistive technology as controls with a value and
 * a range. Once ensureGaugeAccessibility() has registered the factory, Qt calls it when it needs
 * an interface for an object, and the factory wraps a matching widget in its adapter. The adapters
 * keep no values of their own: each query reads the widget's present state. The values can be read
 * but not set.
 */
#include "gauge_accessibility.h"

#include "accessibility.h"
#include "temperature_dial.h"
#include "temperature_unit.h"
#include "timer_display.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace corvalen {

namespace {

// The temperature dial: its value is the target temperature within the record's range.
class DialAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DialAccessible(TemperatureDial* dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

    // Qt reaches the numeric methods below through this call. The cast to the value base matters:
    // with two base classes that part has its own address, which a bare `this` turned into void*
    // would miss.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    // The spoken form of the value; other kinds of text, such as name and description, come from
    // the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return spokenTemperature(dial()->temperature(), dial()->unit());
        }
        return QAccessibleWidget::text(t);
    }
    // In the unit the dial shows.
    QVariant currentValue() const override {
        return displayTemperature(dial()->temperature(), dial()->unit());
    }
    void setCurrentValue(const QVariant&) override {} // a gauge: the user does not set it here
    // Both limits are converted to the dial's unit like the current value, so the three stay
    // comparable when the unit changes.
    QVariant maximumValue() const override { return displayTemperature(kMaxTemperature, dial()->unit()); }
    QVariant minimumValue() const override { return displayTemperature(kMinTemperature, dial()->unit()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast holds because the constructor accepts nothing but a TemperatureDial.
    TemperatureDial* dial() const { return static_cast<TemperatureDial*>(widget()); }
};

// The timer: its value is the time the timer runs, in seconds.
class TimerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimerAccessible(TimerDisplay* timer) : QAccessibleWidget(timer, QAccessible::Clock) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // A zero timer is spoken as "no timer", while currentValue() still reports 0.
            return timer()->timer().count() > 0 ? spokenDuration(timer()->timer())
                                                : QCoreApplication::translate("Accessibility", "no timer");
        }
        return QAccessibleWidget::text(t);
    }
    // The cast gives QVariant one fixed integer type, whatever type count() returns.
    QVariant currentValue() const override { return qlonglong(timer()->timer().count()); }
    void setCurrentValue(const QVariant&) override {}
    // 99:59:59 in seconds, which is 359999.
    QVariant maximumValue() const override { return 99 * 3600 + 59 * 60 + 59; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TimerDisplay* timer() const { return static_cast<TimerDisplay*>(widget()); }
};

// Qt tries an object's own class name first and then those of its base classes, so a subclass of a
// gauge is matched too. Returning null declines the object and leaves it to other factories or
// Qt's defaults.
QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // The name must include the namespace and follow any renaming of the class; without a match
    // the widget would lose its value interface, with no error. The comparison also justifies the
    // static_cast.
    if (className == u"corvalen::TemperatureDial") {
        return new DialAccessible(static_cast<TemperatureDial*>(widget));
    }
    if (className == u"corvalen::TimerDisplay") {
        return new TimerAccessible(static_cast<TimerDisplay*>(widget));
    }
    return nullptr;
}

} // namespace

void ensureGaugeAccessibility() {
    // The comma expression gives the void call a value, so a static can hold it and the factory is
    // installed on the first call only. Call this before a gauge's interface is first requested,
    // since Qt keeps the interface it has made for an object.
    static const bool installed = (QAccessible::installFactory(gaugeFactory), true);
    Q_UNUSED(installed);
}

} // namespace corvalen
