#include "fonts.h"

#include "theme_resources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <initializer_list>

namespace corvalen {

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
        if (own == QApplication::font()) {
            continue; // none of its own
        }
        if (const QFont fallback = withSansSerifFallback(own); fallback != own) {
            QApplication::setFont(fallback, className);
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

} // namespace corvalen
