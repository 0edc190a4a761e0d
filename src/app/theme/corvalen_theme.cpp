#include "corvalen_theme.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace corvalen {

namespace {
bool g_highContrast = false;
bool g_themeApplied = false;
} // namespace

const ThemeColors& colors() {
    return g_highContrast ? highContrastColors() : defaultColors();
}

bool isHighContrast() {
    return g_highContrast;
}

namespace {

QPalette buildPalette(const ThemeColors& c) {
    QPalette p;
    const QColor text = QColor::fromRgba(c.text);
    const QColor window = QColor::fromRgba(c.background);
    const QColor surface = QColor::fromRgba(c.surface);
    const QColor accent = QColor::fromRgba(c.accent);
    const QColor dim = QColor::fromRgba(c.hintText);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor::fromRgba(c.fieldFill));
    p.setColor(QPalette::AlternateBase, surface);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dim);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor::fromRgba(c.error));
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, QColor::fromRgba(c.onAccent));
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::Light, QColor::fromRgba(c.border));
    p.setColor(QPalette::Midlight, QColor::fromRgba(c.border));
    p.setColor(QPalette::Mid, QColor::fromRgba(c.border));
    p.setColor(QPalette::Dark, QColor::fromRgba(c.pageBackground));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, dim);
    }
    return p;
}

} // namespace

const Theme& corvalenTheme() {
    // One per colour set and text size in use; rebuilt when either changes.
    static Theme theme;
    static std::optional<std::pair<bool, qreal>> builtFor;
    const std::pair<bool, qreal> now{g_highContrast, textScale()};
    if (builtFor != now) {
        const ThemeColors& set = g_highContrast ? highContrastColors() : defaultColors();
        theme = Theme{buildPalette(set), buildStyleSheet(set)};
        builtFor = now;
    }
    return theme;
}

namespace {

// Applies the theme again when the application font changes: its text sizes follow it. The
// system sets its fonts for menus and lists again when its theme changes (on Windows once the
// first window is on its screen), after the theme was applied: they get their fallback again.
class FontFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && !m_themeChanging) {
            m_themeChanging = true;
            QTimer::singleShot(0, this, [this] {
                m_themeChanging = false;
                fallBackInClassFonts();
            });
        }
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange && !m_applying) {
            m_applying = true;
            applyCorvalenTheme(*qApp);
            for (QWidget* widget : QApplication::allWidgets()) {
                widget->updateGeometry();
                widget->update();
            }
            m_applying = false;
        }
        return false;
    }

private:
    bool m_applying = false;
    bool m_themeChanging = false;
};

} // namespace

void applyCorvalenTheme(QApplication& app) {
    ensureResources();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QFont font = withSansSerifFallback(QApplication::font());
    if (font != QApplication::font()) {
        QApplication::setFont(font); // before the follower below: no second pass at start
    }
    if (!g_themeApplied) {
        app.installEventFilter(new FontFollower(&app));
    }
    g_themeApplied = true;
    const Theme& theme = corvalenTheme();
    app.setPalette(theme.palette);
    app.setStyleSheet(theme.styleSheet);
    // A new style (the style sheet's too) takes the system's class fonts afresh.
    fallBackInClassFonts();
}

void setHighContrast(bool on) {
    if (on == g_highContrast) {
        return;
    }
    g_highContrast = on;
    if (g_themeApplied && qApp != nullptr) {
        applyCorvalenTheme(*qApp);
        // Painted views read the colours when they paint.
        for (QWidget* widget : QApplication::allWidgets()) {
            widget->update();
        }
    }
}

void roundCorners(QImage& image, qreal radius) {
    const int w = image.width();
    const int h = image.height();
    const int reach = qCeil(radius);
    for (int y = 0; y < h; ++y) {
        const qreal dy = std::max({radius - (y + 0.5), (y + 0.5) - (h - radius), 0.0});
        if (dy <= 0) {
            continue;
        }
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (x >= reach && x < w - reach) {
                continue;
            }
            const qreal dx = std::max({radius - (x + 0.5), (x + 0.5) - (w - radius), 0.0});
            const qreal coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
            if (coverage < 1.0) {
                const QRgb p = row[x];
                row[x] = qRgba(qRound(qRed(p) * coverage), qRound(qGreen(p) * coverage),
                               qRound(qBlue(p) * coverage), qRound(qAlpha(p) * coverage));
            }
        }
    }
}

QPixmap logoPixmap(int side, qreal devicePixelRatio, qreal cornerRadius) {
    if (devicePixelRatio <= 0) {
        devicePixelRatio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    }
    const int pixels = qCeil(side * devicePixelRatio);
    constexpr int kSmallLogo = 64;
    // Made at the size it is drawn, once: scaling on every paint costs more than the paint.
    static QHash<quint64, QPixmap> cache;
    const quint64 key = (quint64(pixels) << 40) | (quint64(qRound(devicePixelRatio * 100)) << 20) |
                        quint64(qRound(cornerRadius * 100));
    auto it = cache.find(key);
    if (it == cache.end()) {
        ensureResources();
        // The smallest bundled picture that is big enough: decoding the full one costs as much
        // as the rest of the window's first frame.
        QImageReader reader(
            pixels <= kSmallLogo ? QStringLiteral(":/logo-64.png") : QStringLiteral(":/logo.png"), "png");
        // Otherwise the reader loads every image format plugin to ask it about the file.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.width() != pixels) {
            image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (cornerRadius > 0) {
            roundCorners(image, cornerRadius * devicePixelRatio);
        }
        QPixmap logo = QPixmap::fromImage(std::move(image));
        logo.setDevicePixelRatio(devicePixelRatio);
        it = cache.insert(key, logo);
    }
    return *it;
}

QIcon logoIcon() {
    // One size: window managers scale it to theirs.
    return QIcon(logoPixmap(64, 1.0));
}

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
