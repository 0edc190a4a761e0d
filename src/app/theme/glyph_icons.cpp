#include "glyph_icons.h"

#include "fonts.h"
#include "palette.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace corvalen {

namespace {

QIcon renderGlyphIcon(char16_t codePoint, QRgb color, int pixelSize) {
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(pixelSize, pixelSize) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(iconFont(pixelSize));
        painter.setPen(QColor::fromRgba(color));
        painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, QString(QChar(codePoint)));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// An icon drawn the first time it is shown: most of the window's icons (its menus') are not shown
// at start, and drawing them all cost start-up time and memory. Holds a square picture at one and
// two times `side`, as the drawn icon does.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> draw, int side)
        : m_state(std::make_shared<State>(State{std::move(draw), {}})), m_side(side) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // `size` is in device pixels here: the icon that asks has already applied the ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), 2 * m_side});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(m_side, m_side), QSize(2 * m_side, 2 * m_side)};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        std::function<QIcon()> draw;
        std::optional<QIcon> icon;
    };
    const QIcon& icon() {
        if (!m_state->icon) {
            m_state->icon = m_state->draw();
        }
        return *m_state->icon;
    }

    std::shared_ptr<State> m_state; // shared by the copies Qt makes of the icon
    int m_side;
};

} // namespace

QIcon glyphIcon(char16_t codePoint, QRgb color, int pixelSize) {
    return QIcon(new DeferredIconEngine(
        [codePoint, color, pixelSize] { return renderGlyphIcon(codePoint, color, pixelSize); }, pixelSize));
}

QIcon buttonIcon(char16_t glyph, QRgb color) {
    constexpr int kSide = 18;
    return QIcon(new DeferredIconEngine(
        [glyph, color] {
            QIcon icon = renderGlyphIcon(glyph, color, kSide);
            const QIcon dim = renderGlyphIcon(glyph, palette::hintText, kSide);
            for (const qreal dpr : {1.0, 2.0}) {
                icon.addPixmap(dim.pixmap(QSize(kSide, kSide), dpr), QIcon::Disabled);
            }
            return icon;
        },
        kSide));
}

} // namespace corvalen
