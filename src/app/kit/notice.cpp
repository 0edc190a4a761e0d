/*
 * Shows a message over the parent widget until a single-shot timer hides it. Each message sets the
 * text first, since the height depends on it, then places, shows and raises the frame. Placement
 * is worked out again when the parent resizes or another control is registered while the notice is
 * up.
 */
#include "notice.h"

#include "accessibility.h"
#include "corvalen_theme.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace corvalen {

Notice::Notice(QWidget* parent) : QFrame(parent), m_label(new QLabel(this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_StyledBackground, true);
    // Drawn by the theme's "notice" rules.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_label);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    // The parent is required: its size decides the placement, and its resizes arrive through this
    // filter.
    parent->installEventFilter(this);
    setAccessibleName(tr("Notice"));
    hide();
}

void Notice::showMessage(const QString& text, int durationMs) {
    m_label->setText(text);
    setAccessibleDescription(text);
    m_label->setAccessibleName(text);
    place();
    show();
    raise();
    // Starting a running timer restarts it, so a new message gets its full time.
    m_timer->start(durationMs);
    announce(parentWidget(), text);
}

QString Notice::text() const {
    return isHidden() ? QString() : m_label->text();
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize && !isHidden()) {
        place();
    }
    return QFrame::eventFilter(watched, event);
}

void Notice::keepClearOf(QWidget* widget) {
    m_keepClear << widget;
    if (!isHidden()) {
        place();
    }
}

void Notice::place() {
    constexpr int kMargin = 24;
    constexpr int kGap = 12;
    auto* host = parentWidget();
    // A host 1000 wide gives 560; one 400 wide gives 352, leaving the margin on both sides.
    const int width = std::min(560, host->width() - 2 * kMargin);
    // The width is fixed before adjustSize(), so the wrapped label gets its height for that width.
    setFixedWidth(width);
    adjustSize();
    QRect area((host->width() - width) / 2, host->height() - height() - kMargin, width, height());
    // Moves up past every control it would cover; each move goes up, so this ends.
    for (bool moved = true; moved && area.top() > 0;) {
        // A move can land on a control checked earlier in the list, so the list is gone through
        // again until a pass moves nothing or the top is reached.
        moved = false;
        for (const QPointer<QWidget>& widget : std::as_const(m_keepClear)) {
            if (widget.isNull() || !widget->isVisibleTo(host)) {
                continue;
            }
            const QRect kept(widget->mapTo(host, QPoint(0, 0)), widget->size());
            if (kept.intersects(area)) {
                area.moveBottom(kept.top() - kGap);
                moved = true;
            }
        }
    }
    move(area.topLeft());
}

} // namespace corvalen
