/*
 * Lays pages side by side and scrolls them by a fractional position: page i sits (i - m_position)
 * widths from the left edge. Slides, drags and jumps all move through setPosition(), which lays
 * the pages out again, builds lazy ones and hides those out of sight. A finished drag or a wheel
 * step ends in setCurrentIndex(), which sets m_target at once and lets m_position follow.
 * settled() is emitted when the two meet.
 */
#include "sliding_pages.h"

#include "dialog_layout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace corvalen {

namespace {

// Share of the page width a drag must cover to move on to the neighbouring page.
constexpr qreal kDragThreshold = 0.2;
// One notch of a mouse wheel.
constexpr int kWheelStep = 120;

} // namespace

SlidingPages::SlidingPages(QWidget* parent) : QWidget(parent), m_animation(new QVariantAnimation(this)) {
    m_animation->setDuration(kDurationMs);
    m_animation->setEasingCurve(easeInOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPosition(value.toReal()); });
    // An animation stopped before its end does not emit finished(), so a slide that is interrupted
    // or redirected reports nothing for its old target.
    connect(m_animation, &QVariantAnimation::finished, this, [this] { emit settled(m_target); });
}

int SlidingPages::addPage(QWidget* page) {
    page->setParent(this);
    m_pages.push_back({page, {}});
    // m_position is already 0, so the first page shows in place without a slide.
    if (m_target < 0) {
        m_target = 0;
    }
    layoutPages();
    return count() - 1;
}

int SlidingPages::addPage(PageFactory build) {
    m_pages.push_back({nullptr, std::move(build)});
    if (m_target < 0) {
        m_target = 0;
    }
    // For the first page this calls the factory before addPage() returns, as that page is in sight
    // from the start.
    layoutPages();
    return count() - 1;
}

bool SlidingPages::isAnimating() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

void SlidingPages::setCurrentIndex(int index, bool animate) {
    if (m_pages.empty()) {
        return;
    }
    // With three pages, 7 becomes 2 and -1 becomes 0.
    m_target = std::clamp(index, 0, count() - 1);
    m_animation->stop();
    if (m_position != m_target && (!animate || !isVisible())) {
        setPosition(m_target);
    }
    // Reached after a jump and also when the index was current already; either way settled() is
    // emitted before this call returns.
    if (m_position == m_target) {
        layoutPages();
        emit settled(m_target);
        return;
    }
    layoutPages(); // the entering page shows before the first step of the slide
    // Starting from the present position lets a slide redirected at 0.4 go on from there without a
    // jerk.
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(qreal(m_target));
    m_animation->start();
}

void SlidingPages::setPosition(qreal position) {
    m_position = position;
    layoutPages();
}

void SlidingPages::layoutPages() {
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        Slot& slot = m_pages[i];
        // At position 0.25 and width 400, page 0 lies at x = -100 and page 1 at x = 300, both
        // visible; page 2 has offset 1.75 and is hidden. The target counts as in sight at any
        // distance, so a slide from 0 to 3 builds page 3 at once and pages 1 and 2 as it passes
        // them.
        const qreal offset = qreal(i) - m_position;
        // Pages out of sight are hidden, also from assistive technology and the keyboard.
        const bool inSight = std::abs(offset) < 1.0 || int(i) == m_target;
        if (slot.widget == nullptr) {
            if (!inSight) {
                continue;
            }
            slot.widget = slot.build();
            slot.widget->setParent(this);
            // Dropping the factory also frees whatever it captured.
            slot.build = nullptr;
        }
        slot.widget->setGeometry(qRound(offset * width()), 0, width(), height());
        slot.widget->setVisible(inSight);
    }
}

void SlidingPages::resizeEvent(QResizeEvent*) {
    layoutPages();
}

void SlidingPages::mousePressEvent(QMouseEvent* event) {
    if (!m_swipeEnabled || event->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(event);
    }
    // A press can catch the pages between two positions; the drag continues from there, and the
    // release must call setCurrentIndex() to bring them to rest.
    m_animation->stop();
    m_dragStart = event->position();
    m_dragStartPosition = m_position;
    m_dragging = false;
}

void SlidingPages::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragStart || width() <= 0) {
        return QWidget::mouseMoveEvent(event);
    }
    const qreal dx = event->position().x() - m_dragStart->x();
    // Below the platform's drag distance the press still counts as a click, so a slightly shaky
    // hand moves nothing.
    if (!m_dragging && std::abs(dx) >= QApplication::startDragDistance()) {
        m_dragging = true;
    }
    if (m_dragging) {
        // Dragging left gives a negative dx and a higher position: at width 400, dx = -100 from
        // page 1 gives 1.25. The clamp stops the drag at the first and last page.
        setPosition(std::clamp(m_dragStartPosition - dx / width(), 0.0, qreal(count() - 1)));
    }
}

void SlidingPages::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragStart) {
        return QWidget::mouseReleaseEvent(event);
    }
    m_dragStart.reset();
    if (!m_dragging) {
        setCurrentIndex(m_target); // a plain click only finishes an interrupted slide
        return;
    }
    // From page 1, a drag to 1.25 passes the threshold and rounds up to 2, one to 1.15 falls back
    // to 1, and one to 0.7 rounds down to 0.
    const qreal moved = m_position - m_dragStartPosition;
    if (moved > kDragThreshold) {
        setCurrentIndex(int(std::ceil(m_position)));
    } else if (moved < -kDragThreshold) {
        setCurrentIndex(int(std::floor(m_position)));
    } else {
        setCurrentIndex(qRound(m_position));
    }
}

void SlidingPages::wheelEvent(QWheelEvent* event) {
    if (!m_swipeEnabled) {
        return QWidget::wheelEvent(event);
    }
    // A touchpad gesture turns one page; each notch of a mouse wheel turns one.
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        m_wheelAccumulated = 0;
        m_wheelStepped = false;
    }
    const int dx = event->angleDelta().x();
    // Purely vertical scrolling goes to the base class, which leaves it for the parent widget.
    if (dx == 0) {
        return QWidget::wheelEvent(event);
    }
    event->accept();
    // The rest of a gesture that has turned its page is accepted but has no effect.
    if (m_wheelStepped) {
        return;
    }
    // Small deltas add up: three of -50 reach -150 on the third, which turns to the next page.
    m_wheelAccumulated += dx;
    if (std::abs(m_wheelAccumulated) < kWheelStep) {
        return;
    }
    // Negative deltas scroll towards the content on the right: the next page.
    const int step = m_wheelAccumulated < 0 ? 1 : -1;
    m_wheelAccumulated = 0;
    // Wheel events without a phase never set the latch, so the next notch can turn again.
    m_wheelStepped = event->phase() != Qt::NoScrollPhase;
    // Stepping from m_target rather than m_position lets quick notches add up: two from page 0
    // head for page 2.
    setCurrentIndex(m_target + step);
}

} // namespace corvalen
