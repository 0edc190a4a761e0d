#include "corvalen_theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace corvalen {

QColor withOpacity(QRgb argb, int percent) {
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(percent * 255 / 100);
    return c;
}

QString cssColor(QRgb argb) {
    if (qAlpha(argb) == 255) {
        return QColor::fromRgb(argb).name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(argb))
        .arg(qGreen(argb))
        .arg(qBlue(argb))
        .arg(qAlpha(argb));
}

const ThemeColors& defaultColors() {
    static const ThemeColors colors{
        .background = palette::background,
        .pageBackground = palette::pageBackground,
        .surface = palette::surface,
        .border = palette::border,
        .fieldBorder = palette::border,
        .selection = palette::border,
        .selectionHint = palette::hintText,
        .selectedBarLit = palette::accent,
        .selectedBarUnlit = palette::border,
        .accent = palette::accent,
        .onAccent = palette::text,
        .secondaryAccent = palette::secondaryAccent,
        .error = palette::error,
        .errorHover = palette::errorHover,
        .warning = palette::warning,
        .success = palette::success,
        .donation = palette::donation,
        .noticeFill = palette::noticeFill,
        .secondaryText = palette::secondaryText,
        .hintText = palette::hintText,
        .text = palette::text,
        .sliderOverlay = palette::sliderOverlay,
        .fieldFill = palette::fieldFill,
        .accentHover = palette::accentHover,
        .accentPressed = palette::accentPressed,
        .hoverTint = palette::hoverTint,
        .scrim = palette::scrim,
        .knob = palette::knob,
        .liftsColors = false,
    };
    return colors;
}

const ThemeColors& highContrastColors() {
    // Black behind, a lighter orange of the same hue with black text on it, borders and dim
    // texts light enough to read on the cards.
    static const ThemeColors colors{
        .background = 0xFF000000,
        .pageBackground = 0xFF000000,
        .surface = 0xFF1A1A1A,
        .border = 0xFF8A8A8A,
        .fieldBorder = 0xFF8A8A8A,
        .selection = 0xFF6B6B6B,
        .selectionHint = 0xFFFFFFFF,
        .selectedBarLit = 0xFFFFB381, // the accent lightened to 3:1 on the selected row
        .selectedBarUnlit = 0xFF1A1A1A,
        .accent = 0xFFFF8A3D,
        .onAccent = 0xFF000000,
        .secondaryAccent = 0xFF33BBFF,
        .error = 0xFFFF6659,
        .errorHover = 0xFFFF7A70,
        .warning = 0xFFFF9800,
        .success = 0xFF5CC160,
        .donation = 0xFFFFDD00,
        .noticeFill = 0xFF1A1A1A,
        .secondaryText = 0xFFD6D6D6,
        .hintText = 0xFFBDBDBD,
        .text = 0xFFFFFFFF,
        .sliderOverlay = 0x29FF8A3D,
        .fieldFill = 0xFF000000,
        .accentHover = 0xFFFF9F5F,
        .accentPressed = 0xFFFF7A1A,
        .hoverTint = 0x29FFFFFF,
        .scrim = 0xB3000000,
        .knob = 0xFFFFFFFF,
        .liftsColors = true,
    };
    return colors;
}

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

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb color) {
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) + 0.0722 * channel(qBlue(color));
}

} // namespace

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb composite(QRgb over, QRgb under) {
    const int a = qAlpha(over);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

QRgb readableOn(QRgb color, QRgb fill, const ThemeColors& set) {
    constexpr double kTextGoal = 4.5;
    if (!set.liftsColors || contrastRatio(color, fill) >= kTextGoal) {
        return color;
    }
    const QRgb target = luminance(fill) < 0.18 ? 0xFFFFFFFF : 0xFF000000;
    for (int step = 1; step <= 20; ++step) {
        const QRgb mixed = composite((target & 0x00FFFFFF) | (QRgb(step * 255 / 20) << 24), color);
        if (contrastRatio(mixed, fill) >= kTextGoal) {
            return mixed;
        }
    }
    return target;
}

namespace {

struct Fonts {
    QString mono;
    QString icons;
};

const Fonts& fonts() {
    static const Fonts loaded = [] {
        ensureResources();
        // System fonts first: a family registered twice resolves to the file registered last, and
        // an installed copy of a bundled family (say a compressed web font) must not win over ours.
        QFontDatabase::families();
        auto load = [](std::initializer_list<const char*> files, const QString& fallback) {
            QString family;
            for (const char* file : files) {
                const int id = QFontDatabase::addApplicationFontFromData(resourceBytes(file));
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (id >= 0 && !families.isEmpty() && family.isEmpty()) {
                    family = families.first();
                }
            }
            return family.isEmpty() ? fallback : family;
        };
        return Fonts{
            load({":/fonts/RobotoMono_400Regular.ttf", ":/fonts/RobotoMono_500Medium.ttf",
                  ":/fonts/RobotoMono_700Bold.ttf"},
                 QStringLiteral("monospace")),
            load({":/fonts/MaterialIcons-Regular.ttf"}, QStringLiteral("Material Icons")),
        };
    }();
    return loaded;
}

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

// The system's own fonts for menus, tooltips, lists and message boxes, where it sets them.
void fallBackInClassFonts() {
    // Every class the system may give a font of its own.
    for (const char* className : {"QMenu",
                                  "QMenuBar",
                                  "QMenuItem",
                                  "QMessageBox",
                                  "QLabel",
                                  "QTipLabel",
                                  "QStatusBar",
                                  "QMdiSubWindowTitleBar",
                                  "QDockWidgetTitle",
                                  "QPushButton",
                                  "QCheckBox",
                                  "QRadioButton",
                                  "QToolButton",
                                  "QAbstractItemView",
                                  "QListView",
                                  "QHeaderView",
                                  "QListBox",
                                  "QComboMenuItem",
                                  "QComboLineEdit",
                                  "QSmallFont",
                                  "QMiniFont"}) {
        const QFont own = QApplication::font(className);
        if (own != QApplication::font() && withSansSerifFallback(own) != own) {
            QApplication::setFont(withSansSerifFallback(own), className);
        }
    }
}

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

QFont withSansSerifFallback(QFont font) {
    QStringList families = font.families();
    if (families.isEmpty()) {
        families << font.family();
    }
    // Windows' own, then the common Linux ones, then the oldest.
    static constexpr const char* kSansSerifFamilies[] = {
        "Segoe UI", "Noto Sans", "DejaVu Sans", "Liberation Sans", "Tahoma", "Arial", "Helvetica"};
    for (const char* fallback : kSansSerifFamilies) {
        const QString family = QString::fromLatin1(fallback);
        if (!families.contains(family, Qt::CaseInsensitive)) {
            families << family;
        }
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif, font.styleStrategy());
    // A name that is not a face of its own (an alias, or one whose face is missing, as Wine's
    // "MS Shell Dlg") is drawn by whatever the system substitutes, which may be serif: it gives
    // way to the face the list above resolves to.
    const QString first = families.front();
    if (QFontInfo(QFont(first)).family().compare(first, Qt::CaseInsensitive) != 0) {
        families.front() = QFontInfo(font).family();
        families.removeDuplicates();
        font.setFamilies(families);
    }
    return font;
}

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

QString monoFamily() {
    return fonts().mono;
}

QString iconFamily() {
    return fonts().icons;
}

qreal textScale() {
    const qreal points = QApplication::font().pointSizeF();
    return points > 0 ? points / kDesignPointSize : 1.0;
}

qreal textPoints(qreal designPixels) {
    return designPixels * 0.75 * textScale();
}

QFont textFont(qreal designPixels, QFont::Weight weight) {
    QFont f = QApplication::font();
    f.setPointSizeF(textPoints(designPixels));
    f.setWeight(weight);
    return f;
}

QFont monoFont(int pixelSize, QFont::Weight weight) {
    // Painting code asks for the same few fonts on every paint: keep them.
    static QHash<quint64, QFont> cache;
    const quint64 key =
        (quint64(qRound(textScale() * 1000)) << 40) | (quint64(pixelSize) << 20) | quint64(weight);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont f(monoFamily());
        f.setPointSizeF(textPoints(pixelSize));
        f.setWeight(weight);
        f.setStyleHint(QFont::Monospace);
        it = cache.insert(key, f);
    }
    return *it;
}

QFont iconFont(int pixelSize) {
    static QHash<int, QFont> cache;
    auto it = cache.find(pixelSize);
    if (it == cache.end()) {
        QFont f(iconFamily());
        f.setPixelSize(pixelSize);
        f.setStyleStrategy(QFont::NoFontMerging);
        it = cache.insert(pixelSize, f);
    }
    return *it;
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

TemperatureBand temperatureBand(int fahrenheit) {
    if (fahrenheit < 150) {
        return TemperatureBand::cold;
    }
    if (fahrenheit < 250) {
        return TemperatureBand::warm;
    }
    if (fahrenheit < 400) {
        return TemperatureBand::hot;
    }
    return TemperatureBand::searing;
}

QRgb bandColor(TemperatureBand band) {
    switch (band) {
    case TemperatureBand::cold:
        return palette::band::cold;
    case TemperatureBand::warm:
        return palette::band::warm;
    case TemperatureBand::hot:
        return palette::band::hot;
    case TemperatureBand::searing:
        break;
    }
    return palette::band::searing;
}

const char* bandName(TemperatureBand band) {
    switch (band) {
    case TemperatureBand::cold:
        return "cold";
    case TemperatureBand::warm:
        return "warm";
    case TemperatureBand::hot:
        return "hot";
    case TemperatureBand::searing:
        break;
    }
    return "searing";
}

namespace {

struct ColorRow {
    std::initializer_list<const char*> keywords;
    QRgb color;
};

// First matching row wins; keywords match anywhere, inside longer words too.
const std::array<ColorRow, 13>& colorRows() {
    static const std::array<ColorRow, 13> rows{{
        {{"chocolate", "temper"}, 0xFF8B4513},
        {{"egg", "omelet", "omelette", "custard", "pastry cream", "curd"}, 0xFFFFD700},
        {{"fish", "lobster", "scallop", "shrimp", "crab", "salmon"}, 0xFF26A69A},
        {{"poach"}, 0xFF26A69A}, // only below 160 °F
        {{"butter", "beurre", "ghee"}, 0xFFFFC107},
        {{"tea"}, 0xFF7CB342},
        {{"stock", "broth", "dashi", "consomm", "sauce", "fond", "reduction", "glace"}, 0xFFFF8F00},
        {{"blanch", "vegetable", "confit", "artichoke", "asparagus", "broccoli"}, 0xFF66BB6A},
        {{"candy", "caramel", "sugar", "crack", "syrup", "toffee", "fudge"}, 0xFFEC407A},
        {{"sear", "wok", "stir fry", "blacken"}, 0xFFC62828},
        {{"steak", "beef", "burger", "pork", "chicken", "lamb", "duck", "bacon", "meat", "rib", "chop"},
         0xFFE53935},
        {{"fry", "fried", "donut", "pancake", "crepe", "waffle", "french toast", "grilled cheese", "tempura",
          "fritter"},
         0xFFFF6B00},
        {{"spice", "toast"}, 0xFFFF8F00},
    }};
    return rows;
}

constexpr std::size_t kPoachRow = 3;

} // namespace

QRgb getRecipeColor(const QString& name, int temperature) {
    const QString lower = name.toLower();
    const auto& rows = colorRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == kPoachRow && temperature >= 160) {
            continue;
        }
        for (const char* keyword : rows[i].keywords) {
            if (lower.contains(QLatin1String(keyword))) {
                return rows[i].color;
            }
        }
    }
    return bandColor(temperatureBand(temperature));
}

std::vector<ContrastPair> contrastPairs(const ThemeColors& c) {
    constexpr double kText = 4.5;
    constexpr double kBorder = 3.0;
    const QRgb accentTint = composite(withOpacity(c.accent, 15).rgba(), c.surface);
    const QRgb errorTint = composite(withOpacity(c.error, 15).rgba(), c.surface);
    const QRgb warningTint = composite(withOpacity(c.warning, 20).rgba(), c.background);
    std::vector<ContrastPair> pairs{
        {QStringLiteral("text on window"), c.text, c.background, kText},
        {QStringLiteral("text on card"), c.text, c.surface, kText},
        {QStringLiteral("text in field"), c.text, c.fieldFill, kText},
        {QStringLiteral("text on notice"), c.text, c.noticeFill, kText},
        {QStringLiteral("text on selected row"), c.text, c.selection, kText},
        {QStringLiteral("secondary on window"), c.secondaryText, c.background, kText},
        {QStringLiteral("secondary on card"), c.secondaryText, c.surface, kText},
        {QStringLiteral("secondary in field"), c.secondaryText, c.fieldFill, kText},
        {QStringLiteral("dim on window"), c.hintText, c.background, kText},
        {QStringLiteral("dim on card"), c.hintText, c.surface, kText},
        {QStringLiteral("placeholder in field"), c.hintText, c.fieldFill, kText},
        {QStringLiteral("dim on selected row"), c.selectionHint, c.selection, kText},
        {QStringLiteral("accent text on window"), c.accent, c.background, kText},
        {QStringLiteral("accent text on card"), c.accent, c.surface, kText},
        {QStringLiteral("accent text on accent tint"), c.accent, accentTint, kText},
        {QStringLiteral("text on accent button"), c.onAccent, c.accent, kText},
        {QStringLiteral("text on hovered accent button"), c.onAccent, c.accentHover, kText},
        {QStringLiteral("text on pressed accent button"), c.onAccent, c.accentPressed, kText},
        {QStringLiteral("text on danger button"), c.onAccent, c.error, kText},
        {QStringLiteral("text on hovered danger button"), c.onAccent, c.errorHover, kText},
        {QStringLiteral("error on window"), c.error, c.background, kText},
        {QStringLiteral("error on card"), c.error, c.surface, kText},
        {QStringLiteral("error on error tint"), c.error, errorTint, kText},
        {QStringLiteral("unsaved badge"), c.warning, warningTint, kText},
        {QStringLiteral("warning on card"), c.warning, c.surface, kText},
        {QStringLiteral("success on card"), c.success, c.surface, kText},
        {QStringLiteral("donation on window"), c.donation, c.background, kText},
        {QStringLiteral("field border on field"), c.fieldBorder, c.fieldFill, kBorder},
        {QStringLiteral("field border on card"), c.fieldBorder, c.surface, kBorder},
        {QStringLiteral("field border on window"), c.fieldBorder, c.background, kBorder},
        {QStringLiteral("border on card"), c.border, c.surface, kBorder},
        {QStringLiteral("border on window"), c.border, c.background, kBorder},
        {QStringLiteral("lit intensity bar on selected row"), c.selectedBarLit, c.selection, kBorder},
        {QStringLiteral("unlit intensity bar on selected row"), c.selectedBarUnlit, c.selection, kBorder},
        {QStringLiteral("selected row on cards"), c.selection, c.surface, kBorder},
        {QStringLiteral("selected row on window"), c.selection, c.background, kBorder},
        {QStringLiteral("focus ring on window"), c.accent, c.background, kBorder},
        {QStringLiteral("focus ring on card"), c.accent, c.surface, kBorder},
        {QStringLiteral("focus ring on field"), c.accent, c.fieldFill, kBorder},
        {QStringLiteral("danger border on card"), c.error, c.surface, kBorder},
        {QStringLiteral("donation border on window"), c.donation, c.background, kBorder},
    };
    for (const TemperatureBand band :
         {TemperatureBand::cold, TemperatureBand::warm, TemperatureBand::hot, TemperatureBand::searing}) {
        pairs.push_back({QStringLiteral("%1 temperature on card").arg(QLatin1String(bandName(band))),
                         readableOn(bandColor(band), c.surface, c), c.surface, kText});
    }
    // The temperature badges of the list: the recipe's colour on a faint fill of itself.
    std::vector<QRgb> badgeColors{bandColor(TemperatureBand::cold), bandColor(TemperatureBand::warm),
                                  bandColor(TemperatureBand::hot), bandColor(TemperatureBand::searing)};
    for (const ColorRow& row : colorRows()) {
        if (std::find(badgeColors.begin(), badgeColors.end(), row.color) == badgeColors.end()) {
            badgeColors.push_back(row.color);
        }
    }
    for (const QRgb color : badgeColors) {
        for (const auto& [where, fill] : {std::pair{QStringLiteral("card"), c.surface},
                                          std::pair{QStringLiteral("selected row"), c.selection}}) {
            const QRgb chip = composite(withOpacity(color, 15).rgba(), fill);
            pairs.push_back({QStringLiteral("badge %1 on %2").arg(cssColor(color), where),
                             readableOn(color, chip, c), chip, kText});
        }
    }
    return pairs;
}

} // namespace corvalen
