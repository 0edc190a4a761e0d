#include "overlay_dialog.h"

#include "accessibility.h"
#include "corvalen_theme.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace corvalen {

OverlayDialog::OverlayDialog(QWidget* parent, const QString& title, QSize cardSize, ClickOutside outside,
                             Escape escape)
    : ThemedDialog(parent != nullptr ? parent->window() : nullptr, title, outside, escape),
      m_card(new QFrame(this)), m_host(parent != nullptr ? parent->window() : nullptr) {
    m_card->setObjectName(QStringLiteral("overlayCard"));
    m_card->setFixedSize(cardSize);
    m_card->setAttribute(Qt::WA_StyledBackground, true); // the theme's "overlayCard" surface
    if (m_host.isNull()) {
        setFixedSize(cardSize);
        return;
    }
    // A sheet in the window: the window shows through around the card.
    setWindowFlags(Qt::Widget);
    setProperty("role", "sheet");
    setAttribute(Qt::WA_NoSystemBackground);
    renewAccessibleInterface(this); // modal, as a dialog window is
    hide();
    m_host->installEventFilter(this);
    coverHost();
    // The sheet itself shows no focus: when the keyboard lands on it (a click on the dimmed
    // window, the window activated), it stays on the control that had it, or goes to the first.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != this || !isVisible()) {
            return;
        }
        if (old != nullptr && isAncestorOf(old) && old->isVisible() && old->isEnabled()) {
            old->setFocus(Qt::OtherFocusReason);
        } else if (QWidget* first = firstFocus();
                   first != nullptr && first->isVisible() && first->isEnabled()) {
            first->setFocus(Qt::OtherFocusReason);
        } else {
            focusNextPrevChild(true);
        }
    });
}

void OverlayDialog::coverHost() {
    if (!m_host.isNull()) {
        setGeometry(m_host->rect());
    }
}

void OverlayDialog::place() {
    if (m_host.isNull()) {
        ThemedDialog::place();
        return;
    }
    coverHost();
}

bool OverlayDialog::event(QEvent* event) {
    // The window's own shortcuts stay asleep while the sheet is up: its keys are its own.
    if (event->type() == QEvent::ShortcutOverride && !m_host.isNull()) {
        event->accept();
        return true;
    }
    return ThemedDialog::event(event);
}

void OverlayDialog::showEvent(QShowEvent* event) {
    ThemedDialog::showEvent(event);
    if (m_host.isNull()) {
        return;
    }
    coverHost();
    raise();
    // A sheet is no window, so Qt does not move the keyboard into it: take it from the window.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus)) {
        if (focusWidget() != nullptr && isAncestorOf(focusWidget())) {
            focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
        } else if (focusPolicy() != Qt::NoFocus) {
            setFocus(Qt::ActiveWindowFocusReason);
        } else {
            focusNextPrevChild(true);
        }
    }
}

void OverlayDialog::resizeEvent(QResizeEvent* event) {
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    ThemedDialog::resizeEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent* event) {
    if (m_host.isNull()) {
        ThemedDialog::paintEvent(event);
        return;
    }
    // In bands: Qt hands a see-through fill taller than 96 rows to a pool of threads, and starting
    // that pool costs more time and memory than the fill itself.
    constexpr int kBand = 64;
    QPainter painter(this);
    const QColor scrim = QColor::fromRgba(colors().scrim);
    for (const QRect& area : event->region()) {
        for (int y = area.top(); y <= area.bottom(); y += kBand) {
            painter.fillRect(QRect(area.left(), y, area.width(), std::min(kBand, area.bottom() + 1 - y)),
                             scrim);
        }
    }
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    // Presses on the dimmed window end here: nothing behind the sheet is reachable.
    event->accept();
    if (closesOnClickOutside() && event->button() == Qt::LeftButton &&
        !m_card->geometry().contains(event->position().toPoint())) {
        reject();
    }
}

bool OverlayDialog::focusNextPrevChild(bool next) {
    if (m_host.isNull()) {
        return ThemedDialog::focusNextPrevChild(next);
    }
    // Tab goes round the sheet's own controls and never into the window behind it.
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || !isAncestorOf(start)) {
        start = this;
    }
    for (QWidget* w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w != start;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        coverHost();
    }
    return ThemedDialog::eventFilter(watched, event);
}

} // namespace corvalen
