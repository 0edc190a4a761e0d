#include "themed_dialog.h"

#include "corvalen_theme.h"
#include "keyboard.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace corvalen {

namespace {

// Swallows input meant for windows other than the dialog's; a press there rejects the dialog.
// Qt's own modality drops such presses before anyone sees them, so the blocking is done here.
class OutsideInputGuard : public QObject {
public:
    explicit OutsideInputGuard(QDialog* dialog)
        : m_dialog(dialog),
          m_parentWindow(dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr) {
        qApp->installEventFilter(this);
    }
    ~OutsideInputGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!isInput(type) && type != QEvent::Close) {
            return false;
        }
        QWidget* widget = owningWidget(receiver);
        if (widget == nullptr || belongsToDialog(widget)) {
            return false;
        }
        if (type == QEvent::Close) {
            // Closing the main window ends the program; the dialog must not hold it open.
            if (widget == m_parentWindow) {
                m_dialog->reject();
            }
            return false;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::TouchBegin || type == QEvent::TabletPress) {
            m_dialog->reject();
        }
        return true;
    }

private:
    static bool isInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ToolTip:
            return true;
        default:
            return false;
        }
    }

    // The widget an event is for: the receiver itself, or the widget a shortcut or action hangs on.
    static QWidget* owningWidget(QObject* receiver) {
        for (QObject* o = receiver; o != nullptr; o = o->parent()) {
            if (o->isWidgetType()) {
                return static_cast<QWidget*>(o);
            }
        }
        return nullptr;
    }

    // Across window boundaries too: a drop-down's list is a window of its own.
    bool belongsToDialog(QWidget* widget) const {
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (w == m_dialog) {
                return true;
            }
        }
        return false;
    }

    QDialog* m_dialog;
    QWidget* m_parentWindow;
};

QPainterPath surfacePath(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, ThemedDialog::kCornerRadius, ThemedDialog::kCornerRadius);
    return path;
}

} // namespace

ThemedDialog::ThemedDialog(QWidget* parent, const QString& title, ClickOutside outside, Escape escape)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_outside(outside), m_escape(escape) {
    setWindowTitle(title);
    setAccessibleName(title);
    setAttribute(Qt::WA_StyledBackground, false);
    installKeyboardRules();
}

void ThemedDialog::place() {
    QRect area;
    if (QWidget* parent = parentWidget()) {
        QWidget* window = parent->window();
        area = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // Its natural size: adjustSize() would cap the height at two thirds of the screen.
    QSize size = sizeHint();
    if (minimumWidth() == maximumWidth()) {
        size.setWidth(minimumWidth());
        if (layout() != nullptr && layout()->hasHeightForWidth()) {
            size.setHeight(layout()->totalHeightForWidth(size.width()));
        }
    }
    resize(size.expandedTo(minimumSize()).boundedTo(maximumSize()));
    move(area.center() - QPoint(width() / 2, height() / 2));
}

int ThemedDialog::run() {
    // Where the keyboard was: it goes back there when the dialog closes.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> window = parentWidget() ? parentWidget()->window() : nullptr;
    place();
    int result = Rejected;
    if (m_outside == ClickOutside::closes && drawsSurface()) {
        // A press on another window of the application closes the dialog, and reaches nothing else.
        const OutsideInputGuard guard(this);
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        setResult(Rejected);
        show();
        activateWindow();
        loop.exec(QEventLoop::DialogExec);
        result = this->result();
    } else {
        result = exec();
    }
    if (window) {
        window->activateWindow();
    }
    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
    } else if (window) {
        window->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

void ThemedDialog::paintEvent(QPaintEvent* event) {
    if (!drawsSurface()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(colors().border), 1));
    painter.setBrush(QColor::fromRgba(colors().surface));
    painter.drawPath(surfacePath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
}

void ThemedDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The window itself is cut to the rounded shape: no square corners on any desktop.
    if (drawsSurface()) {
        setMask(QRegion(surfacePath(QRectF(rect())).toFillPolygon().toPolygon()));
    }
}

void ThemedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (m_escape == Escape::closes) {
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace corvalen
