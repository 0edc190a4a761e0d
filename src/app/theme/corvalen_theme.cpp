#include "corvalen_theme.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>

namespace corvalen {

namespace {
// Chooses the set for colors() and corvalenTheme(); changed by setHighContrast().
bool g_highContrast = false;
// False until the theme is first applied. It keeps the font filter from being installed twice, and
// setHighContrast() from styling the application too early.
bool g_themeApplied = false;
} // namespace

// The reference points to one of two statics and stays valid, but it does not follow a later
// switch: ask again when painting instead of keeping it.
const ThemeColors& colors() {
    return g_highContrast ? highContrastColors() : defaultColors();
}

bool isHighContrast() {
    return g_highContrast;
}

namespace {

// Colours for what the style draws by itself and for widgets that read their palette; the style
// sheet covers the rest from the same set. A new role in one usually needs its counterpart in the
// other, or the two drift apart.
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
    // The same pair as the selection colours of text fields in the style sheet, so selected text
    // looks alike with and without a rule.
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, QColor::fromRgba(c.onAccent));
    p.setColor(QPalette::Link, accent);
    // The style derives bevels and frame lines from the next roles; giving three of them the
    // border colour keeps such lines flat.
    p.setColor(QPalette::Light, QColor::fromRgba(c.border));
    p.setColor(QPalette::Midlight, QColor::fromRgba(c.border));
    p.setColor(QPalette::Mid, QColor::fromRgba(c.border));
    p.setColor(QPalette::Dark, QColor::fromRgba(c.pageBackground));
    p.setColor(QPalette::Shadow, Qt::black);
    // The calls above set a role for all colour groups at once, the disabled one included, so this
    // exception has to come after them.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, dim);
    }
    return p;
}

} // namespace

// Returns a static that is rewritten in place, so a kept reference shows the new theme after the
// next rebuild. Calling it often is cheap: as long as set and scale are the same, it compares two
// values and returns.
const Theme& corvalenTheme() {
    // One per colour set and text size in use; rebuilt when either changes.
    static Theme theme;
    static std::optional<std::pair<bool, qreal>> builtFor;
    const std::pair<bool, qreal> now{g_highContrast, textScale()};
    // The empty optional differs from any value, which makes the first call build the theme.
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

// Before the theme has been applied this just records the choice, and the first
// applyCorvalenTheme() picks it up. Afterwards the whole application changes over at once.
void setHighContrast(bool on) {
    // Setting the style and the sheet restyles all widgets, so a call that changes nothing must
    // not get that far.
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

} // namespace corvalen
