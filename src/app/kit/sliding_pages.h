#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace corvalen {

// Pages side by side of which one shows; moving to another slides them over 300 ms. A page is
// either handed in built or built by its factory when it first comes into sight. With swipe on,
// a horizontal drag or scroll turns the pages too; otherwise only code moves them.
class SlidingPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;
    using PageFactory = std::function<QWidget*()>;

    explicit SlidingPages(QWidget* parent = nullptr);
    // Takes ownership of `page`; the first page added shows.
    int addPage(QWidget* page);
    // `build` makes the page the first time it comes into sight; the page is then owned here.
    int addPage(PageFactory build);
    int count() const { return static_cast<int>(m_pages.size()); }
    // The page shown or sliding in.
    int currentIndex() const { return m_target; }
    // Null while a lazily built page has not been in sight yet.
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)).widget; }
    QWidget* currentPage() const { return m_target < 0 ? nullptr : page(m_target); }
    // Moves to `index` (clamped to the pages there are); the new page is visible and focusable
    // at once while it slides in. Without animation, or while hidden, it jumps.
    void setCurrentIndex(int index, bool animate = true);
    bool isAnimating() const;
    void setSwipeEnabled(bool enabled) { m_swipeEnabled = enabled; }

signals:
    // The pages have come to rest on `index`.
    void settled(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Slot {
        QWidget* widget = nullptr;
        PageFactory build;
    };

    void setPosition(qreal position);
    void layoutPages();

    std::vector<Slot> m_pages;
    qreal m_position = 0; // in pages: 1.5 is halfway between the second and the third
    int m_target = -1;
    QVariantAnimation* m_animation;
    bool m_swipeEnabled = false;
    std::optional<QPointF> m_dragStart;
    qreal m_dragStartPosition = 0;
    bool m_dragging = false;
    int m_wheelAccumulated = 0;
    bool m_wheelStepped = false;
};

} // namespace corvalen
