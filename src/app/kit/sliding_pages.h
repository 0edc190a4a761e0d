#pragma once

#include <QWidget>
#include <vector>

class QParallelAnimationGroup;

namespace corvalen {

// Pages side by side of which one shows; moving to another slides both over 300 ms.
// Only code moves between pages: there is no dragging or scrolling.
class SlidingPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;

    explicit SlidingPages(QWidget* parent = nullptr);
    // Takes ownership of `page`; the first page added shows.
    int addPage(QWidget* page);
    int currentIndex() const { return m_current; }
    QWidget* currentPage() const;
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    // Shows `index`; the new page is visible and focusable at once while it slides in.
    void setCurrentIndex(int index, bool animate = true);
    bool isAnimating() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void finishAnimation();

    std::vector<QWidget*> m_pages;
    int m_current = -1;
    int m_leaving = -1;
    QParallelAnimationGroup* m_animation;
};

} // namespace corvalen
