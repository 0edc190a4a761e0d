#include "focus_ring.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

namespace corvalen {

namespace {

constexpr qreal kRingRadius = 8;
constexpr const char* kRingMark = "corvalenFocusRing";

// The ring itself: on top of everything in the focused control's window, transparent to the
// mouse, and no part of what a screen reader reads.
class FocusRingWidget : public QWidget {
public:
    FocusRingWidget() {
        setObjectName(QStringLiteral("focusRing"));
        setProperty(kRingMark, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void setColor(const QColor& color) {
        if (color != m_color) {
            m_color = color;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal half = kFocusRingWidth / 2.0;
        painter.setPen(QPen(m_color, kFocusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRingRadius, kRingRadius);
    }

private:
    QColor m_color;
};

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* focusRingFactory(const QString&, QObject* object) {
    if (object->isWidgetType() && object->property(kRingMark).toBool()) {
        return new HiddenAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Follows the focus: the ring moves with the control, its window and every parent between.
class FocusRing : public QObject {
public:
    FocusRing() {
        QAccessible::installFactory(focusRingFactory);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }
    ~FocusRing() override { delete m_ring; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::ZOrderChange: // a sheet raised over the window after the ring was
            place();
            break;
        case QEvent::Show:
            place();
            // A sheet raises itself once it shows: the ring goes on top again after that.
            QMetaObject::invokeMethod(
                this, [this] { place(); }, Qt::QueuedConnection);
            break;
        case QEvent::Paint: // a tab bar repaints when its current tab changes
            if (watched == m_focus && qobject_cast<QTabBar*>(watched) != nullptr) {
                place();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow(QWidget* now) {
        unwatch();
        m_focus = now;
        if (now != nullptr && !now->isWindow()) {
            for (QWidget* w = now; w != nullptr; w = w->parentWidget()) {
                w->installEventFilter(this);
                m_watched.append(w);
                if (w->isWindow()) {
                    break;
                }
            }
        }
        place();
    }

    void unwatch() {
        for (const QPointer<QWidget>& w : std::as_const(m_watched)) {
            if (w) {
                w->removeEventFilter(this);
            }
        }
        m_watched.clear();
    }

    void place() {
        if (m_placing) {
            return;
        }
        m_placing = true;
        QWidget* focus = m_focus;
        // A drop-down's list is a popup of its own, with its own highlight.
        const bool shows = focus != nullptr && !focus->isWindow() && focus->isVisible() &&
                           focus->window()->windowType() != Qt::Popup;
        if (!shows) {
            if (m_ring) {
                m_ring->hide();
            }
            m_placing = false;
            return;
        }
        QWidget* window = focus->window();
        if (!m_ring) {
            m_ring = new FocusRingWidget;
        }
        if (m_ring->parentWidget() != window) {
            m_ring->setParent(window);
        }
        m_ring->setColor(focus->palette().color(QPalette::Active, QPalette::Highlight));
        const QRect rect = focusRingRect(focus);
        // Each step is a no-op when nothing changed, so a repaint never loops back here.
        // Kept inside the window: a control along its edge gets the ring drawn over its own border.
        m_ring->setGeometry(
            QRect(focus->mapTo(window, rect.topLeft()), rect.size()).intersected(window->rect()));
        m_ring->raise();
        m_ring->show();
        m_placing = false;
    }

    QPointer<QWidget> m_focus;
    QList<QPointer<QWidget>> m_watched;
    QPointer<FocusRingWidget> m_ring;
    bool m_placing = false;
};

} // namespace

QRect focusRingRect(const QWidget* focus) {
    QRect area = focus->rect();
    if (const auto* tabs = qobject_cast<const QTabBar*>(focus);
        tabs != nullptr && tabs->currentIndex() >= 0) {
        area = tabs->tabRect(tabs->currentIndex());
    }
    const int grow = kFocusRingGap + kFocusRingWidth;
    return area.adjusted(-grow, -grow, grow, grow);
}

void installFocusRing() {
    static QPointer<QObject> ring;
    if (!ring && qApp != nullptr) {
        ring = new FocusRing;
        ring->setParent(qApp);
    }
}

} // namespace corvalen
