/*
 * Builds the home screen's header once, from left to right, and afterwards changes only its file
 * label and unsaved badge. The buttons and the menu carry no command logic of their own: they lead
 * to the shared actions, so a command behaves the same wherever it is started. Three document
 * signals end in one slot, which reads the file path and the modified flag afresh, so the order in
 * which the signals arrive does not matter.
 */
#include "app_bar.h"

#include "accessibility.h"
#include "actions.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "home_screen.h"
#include "icons.h"
#include "recipe_document.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

// The app bar's square icon buttons, which click focus too.
QToolButton* appBarButton(char16_t glyph, const QString& name, QWidget* parent) {
    QToolButton* button = makeIconButton(glyph, 22, name, parent);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(40, 40);
    return button;
}

// The part of a path after its last "/" or "\".
QString fileNameOf(const QString& path) {
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last
    // separator of either kind. "C:\a/b.FA1" has them at 2 and 4, and mid(5) leaves "b.FA1"; with
    // neither, mid(0) keeps the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The logo as a clickable 56 x 56 image with rounded corners.
class LogoButton : public QToolButton {
public:
    explicit LogoButton(QWidget* parent) : QToolButton(parent) {
        setFixedSize(56, 56);
        setCursor(Qt::PointingHandCursor);
        // The class has no Q_OBJECT, so a bare tr() would look the text up under QToolButton;
        // naming AppBar keeps it with the bar's other texts.
        setAccessibleName(AppBar::tr("About Recipe Manager"));
        setToolTip(AppBar::tr("About"));
        setProperty("role", "logo");
    }

protected:
    // The base class is not called, so the style draws nothing here, not even a focus mark; the
    // ring below is what shows keyboard users where they are.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, logoPixmap(width(), 0, kCornerRadius));
        if (hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor::fromRgba(colors().accent), 2));
            // A pen 2 wide straddles its path, so the path is inset by 1: at 56 x 56 it runs from
            // 1 to 55 and the stroke fills 0 to 2 and 54 to 56, with nothing clipped.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
        }
    }

private:
    static constexpr qreal kCornerRadius = 12;
};

} // namespace

// Neither the document nor the actions are owned here.
AppBar::AppBar(RecipeDocument* document, Actions* actions, QWidget* parent)
    : QFrame(parent), m_document(document), m_actions(actions) {
    setProperty("role", "appBar");
    setObjectName(QStringLiteral("header"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 16, 10);
    row->setSpacing(12);
    // The order of these three calls is the order on screen, and addFileState() must have created
    // the labels before refresh() uses them.
    addTitle(row);
    addFileState(row);
    addCommands(row);

    connect(document, &RecipeDocument::recipesChanged, this, &AppBar::refresh);
    connect(document, &RecipeDocument::filePathChanged, this, &AppBar::refresh);
    connect(document, &RecipeDocument::modifiedChanged, this, &AppBar::refresh);
    // The signals tell only of later changes; this call shows the state the document already has.
    refresh();
}

void AppBar::addTitle(QHBoxLayout* row) {
    row->addWidget(makeGlyphLabel(icons::flame, 30, "accent", this));

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(tr("RECIPE MANAGER"), this);
    title->setObjectName(QStringLiteral("appTitle"));
    QFont titleFont = monoFont(18, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(tr("for Corvalen"), this);
    subtitle->setProperty("role", "appSubtitle");
    titles->addWidget(title);
    titles->addWidget(subtitle);
    row->addLayout(titles);
    row->addSpacing(12);
}

void AppBar::addFileState(QHBoxLayout* row) {
    m_fileLabel = new QLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setProperty("role", "fileName");
    row->addWidget(m_fileLabel);

    m_unsavedBadge = new QLabel(tr("UNSAVED"), this);
    m_unsavedBadge->setObjectName(QStringLiteral("unsavedBadge"));
    m_unsavedBadge->setProperty("role", "badge");
    m_unsavedBadge->setAccessibleName(tr("Unsaved changes"));
    // A small pill beside the file name, not a block as high as the header.
    m_unsavedBadge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_unsavedBadge, 0, Qt::AlignVCenter);
    // Takes up the spare width, which pushes the commands to the right edge.
    row->addStretch(1);
}

void AppBar::addCommands(QHBoxLayout* row) {
    auto* open = appBarButton(icons::folderOpen, tr("Open"), this);
    open->setObjectName(QStringLiteral("openButton"));
    bindButton(open, m_actions->open);
    row->addWidget(open);

    auto* save = appBarButton(icons::save, tr("Save As"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    bindButton(save, m_actions->saveAs);
    row->addWidget(save);

    auto* add = new QPushButton(glyphIcon(icons::add, colors().onAccent), tr("Add"), this);
    add->setObjectName(QStringLiteral("addButton"));
    add->setCursor(Qt::PointingHandCursor);
    bindButton(add, m_actions->add);
    row->addWidget(add);

    auto* wizard = new QPushButton(glyphIcon(icons::wand, colors().text), tr("Wizard"), this);
    wizard->setObjectName(QStringLiteral("wizardButton"));
    wizard->setProperty("variant", "outlined");
    wizard->setCursor(Qt::PointingHandCursor);
    bindButton(wizard, m_actions->wizard);
    row->addWidget(wizard);

    row->addWidget(buildMoreButton());

    auto* logo = new LogoButton(this);
    logo->setObjectName(QStringLiteral("logoButton"));
    // trigger() does nothing while the action is disabled, so the logo obeys Actions::update()
    // although it is not bound like the other buttons.
    connect(logo, &QToolButton::clicked, m_actions->about, &QAction::trigger);
    row->addSpacing(4);
    row->addWidget(logo);
}

QToolButton* AppBar::buildMoreButton() {
    auto* more = appBarButton(icons::moreVert, tr("More Options"), this);
    more->setObjectName(QStringLiteral("moreButton"));
    more->setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership; the button as parent deletes the menu.
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("moreMenu"));
    menu->addAction(m_actions->undo);
    menu->addAction(m_actions->redo);
    menu->addAction(m_actions->moveUp);
    menu->addAction(m_actions->moveDown);
    menu->addSeparator();
    menu->addAction(m_actions->backupHistory);
    menu->addSeparator();
    menu->addAction(m_actions->exportCsv);
    menu->addAction(m_actions->exportJson);
    menu->addAction(m_actions->exportSelectedCsv);
    menu->addAction(m_actions->exportSelectedJson);
    menu->addSeparator();
    menu->addAction(m_actions->importCsv);
    menu->addAction(m_actions->importJson);
    menu->addAction(m_actions->mergeFile);
    menu->addSeparator();
    // The menu is added by reference, so entries filled in later appear here without rebuilding
    // anything.
    menu->addMenu(m_actions->recentMenu);
    menu->addSeparator();
    menu->addMenu(m_actions->unitMenu);
    menu->addAction(m_actions->highContrast);
    more->setMenu(menu);
    return more;
}

void AppBar::refresh() {
    const std::optional<QString>& path = m_document->filePath();
    m_fileLabel->setText(path ? fileNameOf(*path) : tr("No file loaded"));
    // The name alone can stand for two files; the full path tells them apart.
    const QString fullPath = path ? QDir::toNativeSeparators(*path) : QString();
    m_fileLabel->setToolTip(fullPath);
    m_fileLabel->setAccessibleDescription(fullPath);
    // Must be read before setVisible() changes it. It is true only when the badge goes from hidden
    // to shown, so further edits to an already modified list are not announced again. isHidden()
    // tells the badge's own state, whereas isVisible() would also be false while the window is not
    // shown.
    const bool appears = m_document->isModified() && m_unsavedBadge->isHidden();
    m_unsavedBadge->setVisible(m_document->isModified());
    if (appears) {
        announce(this, m_unsavedBadge->accessibleName());
    }
}

} // namespace corvalen
