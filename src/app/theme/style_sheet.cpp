/*
 * Turns the bundled style sheet, a template with named colours, into the text the application
 * sets. buildStyleSheet() runs the steps: colours are filled in for their role names, pixel text
 * sizes become points, and comments and spare blanks are dropped last. The template is read once
 * and kept, while colours and sizes are worked out on each build, so a change of either needs a
 * new build.
 */
#include "style_sheet.h"

#include "fonts.h"
#include "palette.h"
#include "theme_resources.h"

#include <QRegularExpression>
#include <functional>

namespace corvalen {

namespace {

// `text` with each match of `pattern` replaced by what `replacement` makes of it.
QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    QString out;
    out.reserve(text.size());
    // End of the input already copied. Replacements go straight to the output and are not searched
    // again, so a value containing a role name would stay as it is.
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += replacement(match);
        last = match.capturedEnd();
    }
    // The rest after the last match; without a match this is the whole text.
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

QString styleSheetSource() {
    static const QString source = [] {
        // Must come before the read: the resource cannot be found until it is registered.
        ensureResources();
        return QString::fromUtf8(resourceBytes(":/theme/corvalen.qss"));
    }();
    return source;
}

QHash<QString, QString> styleSheetRoles(const ThemeColors& c) {
    // The names are those the sheet writes after the at sign and can differ from the fields:
    // hintText is "dim", secondaryText is "secondary". Band colours are not part of `c`, so
    // readableOn() adapts them to the surface fill in high contrast.
    const std::pair<const char*, QString> roles[] = {
        {"background", cssColor(c.background)},
        {"surface", cssColor(c.surface)},
        {"border", cssColor(c.border)},
        {"fieldBorder", cssColor(c.fieldBorder)},
        {"fieldFill", cssColor(c.fieldFill)},
        {"selection", cssColor(c.selection)},
        {"accent", cssColor(c.accent)},
        {"accentHover", cssColor(c.accentHover)},
        {"accentPressed", cssColor(c.accentPressed)},
        {"accentTint", cssColor(accentTint(c))},
        {"onAccent", cssColor(c.onAccent)},
        {"error", cssColor(c.error)},
        {"errorHover", cssColor(c.errorHover)},
        {"errorTint", cssColor(errorTint(c))},
        {"warning", cssColor(c.warning)},
        {"warningTint", cssColor(warningTint(c))},
        {"success", cssColor(c.success)},
        {"donation", cssColor(c.donation)},
        {"noticeFill", cssColor(c.noticeFill)},
        {"text", cssColor(c.text)},
        {"secondary", cssColor(c.secondaryText)},
        {"dim", cssColor(c.hintText)},
        {"sliderOverlay", cssColor(c.sliderOverlay)},
        {"hoverTint", cssColor(c.hoverTint)},
        {"bandCold", cssColor(readableOn(palette::band::cold, c.surface, c))},
        {"bandWarm", cssColor(readableOn(palette::band::warm, c.surface, c))},
        {"bandHot", cssColor(readableOn(palette::band::hot, c.surface, c))},
        {"bandSearing", cssColor(readableOn(palette::band::searing, c.surface, c))},
        {"mono", monoFamily()}, // the monospaced family
    };
    QHash<QString, QString> byName;
    for (const auto& [name, value] : roles) {
        byName.insert(QString::fromLatin1(name), value);
    }
    return byName;
}

QString fillStyleSheet(const QString& css, const QHash<QString, QString>& roles, QStringList* unknown) {
    // The whole name: "@errorTint" is not "@error" and "Tint".
    static const QRegularExpression role(QStringLiteral("@(\\w+)"));
    return replaceMatches(css, role, [&](const QRegularExpressionMatch& match) {
        const auto value = roles.constFind(match.captured(1));
        if (value != roles.cend()) {
            return *value;
        }
        // Added once per occurrence, so a name used twice is listed twice.
        if (unknown != nullptr) {
            unknown->append(match.captured(1));
        }
        // The whole match, at sign included, so the text stays as written.
        return match.captured();
    });
}

QString sizesAsPoints(const QString& css) {
    // Takes whole numbers only, and only after font-size; other pixel lengths such as padding keep
    // their unit.
    static const QRegularExpression pixels(QStringLiteral("font-size:\\s*(\\d+)px"));
    return replaceMatches(css, pixels, [](const QRegularExpressionMatch& match) {
        // At most six significant digits without trailing zeros, and a decimal point in every
        // locale: 10.5 gives "10.5pt", 12 gives "12pt".
        return QStringLiteral("font-size: %1pt").arg(textPoints(match.captured(1).toInt()), 0, 'g', 6);
    });
}

// Works in one pass, holding a blank back until the next character shows whether it is needed:
// "QWidget  QLabel { color: red; }" becomes "QWidget QLabel{color:red;}".
QString compactStyleSheet(const QString& css) {
    QString out;
    out.reserve(css.size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar c = css[i];
        if (c == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(QLatin1String("*/"), i + 2);
            // Stops on the closing slash, which the loop's increment then passes. A comment that
            // is never closed swallows the rest of the sheet.
            i = end < 0 ? css.size() : end + 1;
            // A comment counts as a blank, so the words on either side of it do not run together.
            pendingSpace = true;
            continue;
        }
        if (c.isSpace()) {
            pendingSpace = true;
            continue;
        }
        // A blank stays only between two words, as in a descendant selector.
        static const QString tight = QStringLiteral("{};:,");
        // The empty check drops leading blanks and also guards back(). Trailing blanks are never
        // written, as nothing follows them.
        if (pendingSpace && !out.isEmpty() && !tight.contains(out.back()) && !tight.contains(c)) {
            out += u' ';
        }
        pendingSpace = false;
        out += c;
    }
    return out;
}

QString buildStyleSheet(const ThemeColors& colors) {
    QStringList unknown;
    const QString filled = fillStyleSheet(styleSheetSource(), styleSheetRoles(colors), &unknown);
    // An unknown name is only logged; the sheet is still built with the name left in it.
    if (!unknown.isEmpty()) {
        qWarning("style sheet: no role named %s", qPrintable(unknown.join(QStringLiteral(", "))));
    }
    // Compacting last also shortens the filled-in values, such as the blanks after the commas in
    // rgba().
    return compactStyleSheet(sizesAsPoints(filled));
}

} // namespace corvalen
