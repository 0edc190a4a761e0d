#include "sliding_pages.h"

#include "dialog_layout.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <algorithm>

namespace corvalen {

SlidingPages::SlidingPages(QWidget* parent)
    : QWidget(parent), m_animation(new QParallelAnimationGroup(this)) {
    for (int i = 0; i < 2; ++i) {
        auto* move = new QPropertyAnimation(m_animation);
        move->setPropertyName("pos");
        move->setDuration(kDurationMs);
        move->setEasingCurve(easeInOut());
        m_animation->addAnimation(move);
    }
    connect(m_animation, &QAbstractAnimation::finished, this, &SlidingPages::finishAnimation);
}

int SlidingPages::addPage(QWidget* page) {
    page->setParent(this);
    m_pages.push_back(page);
    const int index = static_cast<int>(m_pages.size()) - 1;
    if (m_current < 0) {
        m_current = index;
        page->setGeometry(rect());
        page->show();
    } else {
        page->hide();
    }
    return index;
}

QWidget* SlidingPages::currentPage() const {
    return m_current < 0 ? nullptr : page(m_current);
}

bool SlidingPages::isAnimating() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

void SlidingPages::setCurrentIndex(int index, bool animate) {
    if (index == m_current || index < 0 || index >= static_cast<int>(m_pages.size())) {
        return;
    }
    finishAnimation();
    QWidget* leaving = currentPage();
    QWidget* entering = page(index);
    const int offset = (index > m_current ? 1 : -1) * width();
    m_current = index;
    if (!animate || !isVisible() || leaving == nullptr) {
        if (leaving != nullptr) {
            leaving->hide();
        }
        entering->setGeometry(rect());
        entering->show();
        return;
    }
    m_leaving = static_cast<int>(std::find(m_pages.begin(), m_pages.end(), leaving) - m_pages.begin());
    entering->setGeometry(rect().translated(offset, 0));
    entering->show();
    auto* out = static_cast<QPropertyAnimation*>(m_animation->animationAt(0));
    auto* in = static_cast<QPropertyAnimation*>(m_animation->animationAt(1));
    out->setTargetObject(leaving);
    out->setStartValue(QPoint(0, 0));
    out->setEndValue(QPoint(-offset, 0));
    in->setTargetObject(entering);
    in->setStartValue(QPoint(offset, 0));
    in->setEndValue(QPoint(0, 0));
    m_animation->start();
}

void SlidingPages::finishAnimation() {
    if (m_animation->state() != QAbstractAnimation::Stopped) {
        m_animation->stop();
    }
    if (m_leaving >= 0) {
        page(m_leaving)->hide();
        m_leaving = -1;
    }
    if (QWidget* current = currentPage()) {
        current->setGeometry(rect());
    }
}

void SlidingPages::resizeEvent(QResizeEvent*) {
    finishAnimation();
}

} // namespace corvalen
