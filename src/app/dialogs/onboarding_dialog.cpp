/*
 * Shows a short introduction as sliding pages and stores a flag when the user ends it. pages()
 * supplies the table from which the constructor registers a builder and makes an indicator bar for
 * each page. nextPage() only asks the page view to move; when the view reports that it has
 * settled, m_currentPage is updated and refresh() redraws the bars and button labels. Skip and the
 * last press of the main button both end in complete(). introduce() does not test the flag itself,
 * so shouldShow() has to be asked first.
 */
#include "onboarding_dialog.h"

#include "settings.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "platform.h"
#include "sliding_pages.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace corvalen {

namespace {

// Glyphs only this introduction uses.
constexpr char16_t kWavingHand = 0xe766;
constexpr char16_t kDragHandle = 0xe25d;
constexpr char16_t kKeyboard = 0xe312;
constexpr char16_t kSaveAlt = 0xe171;

constexpr int kTileSide = 80;
constexpr int kTileRadius = 20;
constexpr int kTileGlyph = 40;
constexpr int kTileTintPercent = 15;

// The page's glyph in its accent on a rounded tile of the same accent, faint.
QPixmap pageTile(char16_t glyph, QRgb accent) {
    // The image is made in real pixels so that it stays sharp: at a ratio of 2 it is 160 by 160,
    // with a corner radius of 40.
    const qreal dpr = qApp->devicePixelRatio();
    QImage tile(QSize(kTileSide, kTileSide) * dpr, QImage::Format_ARGB32_Premultiplied);
    tile.fill(withOpacity(accent, kTileTintPercent));
    roundCorners(tile, kTileRadius * dpr);
    // Set after the corners are rounded, because that radius is given in real pixels. From here on
    // the painter works in logical units.
    tile.setDevicePixelRatio(dpr);
    QPainter painter(&tile);
    // (80 - 40) / 2 leaves 20 logical pixels on each side of the glyph.
    const int inset = (kTileSide - kTileGlyph) / 2;
    painter.drawPixmap(inset, inset,
                       glyphIcon(glyph, accent, kTileGlyph).pixmap(QSize(kTileGlyph, kTileGlyph), dpr));
    // The painter must let go of the image before the image is moved from.
    painter.end();
    return QPixmap::fromImage(std::move(tile));
}

// Centred plain text whose lines are one and a half times their natural height, as rich text
// with a line height of 150 % lays them out, without building a text document for it.
class SpacedParagraph final : public QLabel {
public:
    static constexpr qreal kLineHeight = 1.5;

    SpacedParagraph(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
    }

    // QLabel would answer for natural line spacing and the layout would reserve too little height.
    // Rounding up keeps a fraction of a pixel from being cut off.
    int heightForWidth(int width) const override { return qCeil(layOut(width, nullptr)); }
    // The width stays QLabel's own choice; only the height is replaced, by the one the spaced
    // lines need at that width.
    QSize sizeHint() const override {
        const int width = QLabel::sizeHint().width();
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        const int width = QLabel::minimumSizeHint().width();
        return {width, heightForWidth(width)};
    }

protected:
    // Replaces QLabel's drawing altogether, since that would use the natural line height. The same
    // layOut() that measured the text draws it, so both follow the same rules for breaking lines.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layOut(contentsRect().width(), &painter);
    }

private:
    // The paragraph's height at `width`; drawn too when there is a painter.
    qreal layOut(int width, QPainter* painter) const {
        QTextLayout layout(text(), font());
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width comes first: it decides how much text the line takes, and the height is
            // read only after that.
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            // The extra half goes below each line, the last one included: two lines of 20 take 60.
            y += line.height() * kLineHeight;
        }
        layout.endLayout();
        if (painter != nullptr) {
            layout.draw(painter, contentsRect().topLeft());
        }
        return y;
    }
};

// The stretches at the top and bottom share the spare height, which keeps the content centred
// vertically.
QWidget* buildPage(const OnboardingDialog::Page& page, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(0);
    column->addStretch();

    // The icon as a picture: it is decoration, and assistive technology skips it.
    auto* tile = new QLabel(widget);
    tile->setPixmap(pageTile(page.icon, page.accent));
    tile->setFixedSize(kTileSide, kTileSide);
    tile->setAlignment(Qt::AlignCenter);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addSpacing(28);

    auto* title = new QLabel(page.title, widget);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setProperty("role", "pageTitle");
    column->addWidget(title);
    column->addSpacing(14);

    auto* description = new SpacedParagraph(page.description, widget);
    description->setObjectName(QStringLiteral("pageDescription"));
    description->setAccessibleName(page.description);
    description->setProperty("role", "pageText");
    column->addWidget(description);
    column->addStretch();
    return widget;
}

} // namespace

// The order of the rows is the order of the pages. The bars, the page numbers and the last-page
// test take their count from this table, so a new row needs no other change here.
std::vector<OnboardingDialog::Page> OnboardingDialog::pages(const QList<ShortcutRow>& shortcuts) {
    // Puts the keys from `shortcuts` into the text instead of fixed ones. All five go into a
    // single arg() call, which fills the places in one pass, so a key text that itself looks like
    // a placeholder is not replaced again.
    const auto keys = [&shortcuts](const char* command) {
        return shortcutKeys(shortcuts, QString::fromLatin1(command));
    };
    return {
        {kWavingHand, palette::tone::amber, tr("Welcome!"),
         tr("Recipe Manager helps you create and organize recipes for your Velmora Corvalen induction "
            "cooktop.")},
        {icons::folderOpen, palette::tone::sky, tr("Open .FA1 Files"),
         tr("Load recipe files from your Corvalen. The file is named QV7305.FA1 on the USB drive.")},
        {icons::addCircle, palette::tone::green, tr("Create Recipes"),
         tr("Add new recipes with custom temperatures, timers, and intensity settings. Choose from 50+ "
            "built-in presets.")},
        {kDragHandle, palette::tone::coral, tr("Organize"),
         tr("Drag and drop to reorder recipes. Search and filter by category. Export to CSV or JSON.")},
        {kKeyboard, palette::tone::purple, tr("Keyboard Shortcuts"),
         tr("Use %1 to open, %2 to save, %3 to add recipes, %4 to undo, %5 to merge recipes from "
            "another file, and arrow keys to navigate.")
             .arg(keys("open"), keys("saveAs"), keys("add"), keys("undo"), keys("mergeFile"))},
        {kSaveAlt, colors().accent, tr("Save & Transfer"),
         tr("Save your recipes as an .FA1 file and copy it to your Corvalen's USB drive. That's it!")},
    };
}

OnboardingDialog::OnboardingDialog(PreferenceStore& prefs, const QList<ShortcutRow>& shortcuts,
                                   QWidget* parent)
    // Only Skip and Get Started end it: Escape would close it without storing the flag.
    : OverlayDialog(parent, tr("Introduction"), QSize(480, 400), ClickOutside::staysOpen, Escape::ignored),
      m_prefs(prefs) {
    setObjectName(QStringLiteral("onboardingDialog"));
    // A click on the card keeps the focus in the sheet; the keyboard starts on the main button.
    setFocusPolicy(Qt::ClickFocus);

    auto* layout = new QVBoxLayout(card());
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(20);

    const std::vector<Page> table = pages(shortcuts);
    m_pages = new SlidingPages(card());
    m_pages->setObjectName(QStringLiteral("pageView"));
    m_pages->setSwipeEnabled(true);
    for (const Page& page : table) {
        // Each builder holds its own copy of its page, so it does not depend on the local table
        // still existing when it is called.
        m_pages->addPage([this, page] { return buildPage(page, m_pages); });
    }
    // m_currentPage has to change before refresh() reads it. Indexes start at 0 but are announced
    // from 1, so index 0 of the six pages is "Page 1 of 6". The table is captured by copy because
    // this handler outlives the constructor.
    connect(m_pages, &SlidingPages::settled, this, [this, table](int page) {
        m_currentPage = page;
        refresh();
        announce(this,
                 tr("Page %1 of %2: %3").arg(page + 1).arg(table.size()).arg(table[std::size_t(page)].title));
    });
    layout->addWidget(m_pages, 1);

    auto* indicator = new QWidget(card());
    indicator->setObjectName(QStringLiteral("pageIndicator"));
    auto* bars = new QHBoxLayout(indicator);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(8); // 4 on each side of every bar
    bars->addStretch();
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* bar = new QFrame(indicator);
        bar->setFixedHeight(8);
        bar->setProperty("role", "pageDot");
        // One bar per page: nextPage() and refresh() take the number of pages from the size of
        // this list.
        m_indicator.push_back(bar);
        bars->addWidget(bar);
    }
    bars->addStretch();
    layout->addWidget(indicator);

    auto* buttons = new QHBoxLayout;
    m_skipButton = new QPushButton(card());
    m_skipButton->setObjectName(QStringLiteral("skipButton"));
    m_skipButton->setProperty("variant", "quiet");
    // Otherwise Skip would become the default button while focused, and Enter would end the
    // introduction instead of moving on.
    m_skipButton->setAutoDefault(false);
    m_skipButton->setMinimumWidth(72);
    // The label goes blank on the last page; the name stays for assistive technology.
    m_skipButton->setAccessibleName(tr("Skip"));

    connect(m_skipButton, &QPushButton::clicked, this, &OnboardingDialog::complete);
    m_mainButton = new QPushButton(card());
    m_mainButton->setObjectName(QStringLiteral("mainButton"));
    m_mainButton->setDefault(true);
    m_mainButton->setMinimumWidth(120);
    connect(m_mainButton, &QPushButton::clicked, this, &OnboardingDialog::nextPage);
    buttons->addWidget(m_skipButton);
    buttons->addStretch();
    buttons->addWidget(m_mainButton);
    layout->addLayout(buttons);

    // Both buttons were created without text; this gives them their first labels and the bars
    // their first widths.
    refresh();
    // The sheet itself asks for the focus for now; showEvent() passes it on to the main button.
    setFocus();
}

void OnboardingDialog::showEvent(QShowEvent* event) {
    // The base class goes first, so the test below sees the focus as it left it. Focus held by
    // another widget is not taken away.
    OverlayDialog::showEvent(event);
    // Once the sheet holds the keyboard, it starts on the main button, where the focus shows.
    if (QApplication::focusWidget() == this) {
        m_mainButton->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QWidget* OnboardingDialog::firstFocus() const {
    return m_mainButton;
}

// During a slide this is already the page being moved to, while m_currentPage still names the one
// last settled on.
int OnboardingDialog::targetPage() const {
    return m_pages->currentIndex();
}

void OnboardingDialog::nextPage() {
    // With six pages `last` is 5. A press during the slide from 4 to 5 still finds m_currentPage
    // at 4, and min(5 + 1, 5) keeps the target at 5. The main button therefore cannot complete the
    // introduction before the last page has settled.
    const int last = int(m_indicator.size()) - 1;
    if (m_currentPage < last) {
        // Pressed again while sliding: go one further than the slide's end.
        m_pages->setCurrentIndex(std::min(m_pages->currentIndex() + 1, last));
    } else {
        complete();
    }
}

// Stores the flag before closing, so it is already written when run() returns.
void OnboardingDialog::complete() {
    markCompleted(m_prefs);
    accept();
}

void OnboardingDialog::refresh() {
    const int last = int(m_indicator.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const bool current = i == m_currentPage;
        // The bars are 8 high, so the current page shows as a wide bar and the others as 8 by 8
        // dots.
        m_indicator[std::size_t(i)]->setFixedWidth(current ? 24 : 8);
        setStyleProperty(m_indicator[std::size_t(i)], "current", current);
    }
    // The parent of the bars is the indicator widget made in the constructor. front() needs at
    // least one bar, which holds because pages() returns a fixed, non-empty table.
    m_indicator.front()->parentWidget()->setAccessibleName(
        tr("Page %1 of %2").arg(m_currentPage + 1).arg(last + 1));
    // Only the label goes on the last page; the button keeps its place in the row, so the main
    // button does not move.
    m_skipButton->setText(m_currentPage < last ? tr("Skip") : QString());
    m_mainButton->setText(m_currentPage < last ? tr("Next") : tr("Get Started"));
}

bool OnboardingDialog::shouldShow(PreferenceStore& prefs) {
    // Preferences that cannot be read must not bring the introduction back on every start.
    const Settings settings(prefs);
    // Readability is tested first, so the flag is consulted only when the store can be read.
    return settings.isReadable() && !settings.introductionSeen();
}

void OnboardingDialog::introduce(QWidget* parent, PreferenceStore& prefs,
                                 const QList<ShortcutRow>& shortcuts) {
    // On the heap: the parent may go away while the dialog runs.
    QPointer<OnboardingDialog> dialog = new OnboardingDialog(prefs, shortcuts, parent);
    // The result is not needed, because complete() has already stored the flag. If the parent
    // destroys the dialog first, the pointer is null, the delete does nothing and the flag stays
    // as it was.
    dialog->run();
    delete dialog.data();
}

// Writes through the same Settings class that shouldShow() reads with, so both refer to the same
// stored flag.
void OnboardingDialog::markCompleted(PreferenceStore& prefs) {
    Settings(prefs).setIntroductionSeen(true);
}

} // namespace corvalen
