#pragma once

#include "models/control_byte.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>

class QPainter;

namespace corvalen {

// The painted timer gauge in a fixed 100 × 100 square: the timer's length as digits with a unit
// legend, a ring whose filled part and colour follow that length, and a pill at the top telling
// when the cooktop starts counting. It shows a fixed length; nothing ticks. The widget adds a
// margin of kHaloMargin around the square so the halo can fade out instead of being cut off.
class TimerDisplay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 100;
    static constexpr int kHaloMargin = 8;

    explicit TimerDisplay(QWidget* parent = nullptr);
    ~TimerDisplay() override;

    std::chrono::seconds timer() const { return m_timer; }
    void setTimer(std::chrono::seconds timer);

    TimerStart timerStart() const { return m_timerStart; }
    void setTimerStart(TimerStart start);

    // "MM:SS" below one hour, else "HH:MM:SS" with at least two hour digits.
    static QString formatTime(int hours, int minutes, int seconds);
    static QString formatTime(std::chrono::seconds timer);
    // "H    M    S" from one hour up, else "M    S".
    static QString unitLegend(std::chrono::seconds timer);
    // Filled fraction of the ring: the timer over 99:59:59, clamped to 0..1.
    static qreal getProgress(std::chrono::seconds timer);
    // Colour of the digits and the filled ring, by whole minutes.
    static QRgb getTimerColor(std::chrono::seconds timer);

    struct StartIndicator {
        char16_t glyph;
        QString text; // "NOW", "@TEMP" or "MANUAL"
    };
    static StartIndicator startIndicator(TimerStart start);

    QSize sizeHint() const override { return {kSide + 2 * kHaloMargin, kSide + 2 * kHaloMargin}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleText();
    static void paintNoTimer(QPainter& painter);
    void paintDigits(QPainter& painter, QRgb color);
    void paintStartPill(QPainter& painter) const;

    struct Layers;
    std::unique_ptr<Layers> m_layers;
    std::chrono::seconds m_timer{0};
    TimerStart m_timerStart = TimerStart::immediate;
};

} // namespace corvalen
