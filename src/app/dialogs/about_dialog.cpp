/*
 * Fills a fixed-width dialog from top to bottom with the logo, the program's details, the caller's
 * shortcut table, an optional donation button and a close button. The constructor does all the
 * building and is private, so about() is the way in: it makes the dialog on the stack, runs it and
 * lets it go. The labels and buttons are children of the dialog or of its shortcut section, so Qt
 * deletes them along with it.
 */
#include "about_dialog.h"

#include "accessibility.h"
#include "build_config.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "donation_button.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

// A centred, wrapped line in the theme's text role `role` (none: plain).
QLabel* centred(const QString& text, const char* role, QWidget* parent) {
    auto* label = role != nullptr ? makeRoleLabel(text, role, parent) : new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The shortcut table as two aligned columns: keys left, what they do right.
QWidget* shortcutSection(const QList<ShortcutRow>& shortcuts, QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("shortcutSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* heading = new QLabel(AboutDialog::tr("Keyboard Shortcuts"), section);
    heading->setProperty("textStyle", QStringLiteral("labelSmall"));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const ShortcutRow& shortcut : shortcuts) {
        auto* keys = new QLabel(shortcut.keys, section);
        keys->setObjectName(QStringLiteral("shortcutKeys"));
        keys->setFont(monoFont(11));
        keys->setProperty("role", "shortcutKeys");
        // Read as one line: "Ctrl+Z: Undo".
        keys->setAccessibleName(QStringLiteral("%1: %2").arg(shortcut.keys, shortcut.action));
        auto* action = new SilentLabel(shortcut.action, section); // the keys' label says it
        action->setObjectName(QStringLiteral("shortcutAction"));
        action->setProperty("role", "shortcutAction");
        action->setWordWrap(true);
        // Aligned to the top so that the keys stay level with the first line of an action that
        // wraps.
        grid->addWidget(keys, row, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(action, row, 1);
        ++row;
    }
    // The action column takes the spare width, which leaves the keys as narrow as their text and
    // gives long actions room before they wrap.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    return section;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, UrlLauncher* launcher, const QList<ShortcutRow>& shortcuts)
    : ThemedDialog(parent, tr("About Recipe Manager"), ClickOutside::closes) {
    setObjectName(QStringLiteral("aboutDialog"));
    // A text scale of 1.5 gives 540 pixels; a scale below 1, such as 0.8, still gives 360.
    setFixedWidth(qRound(360 * std::max<qreal>(1, textScale()))); // wider for a larger system font

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 22);
    layout->setSpacing(6);

    auto* logo = new QLabel(this);
    logo->setPixmap(logoPixmap(80, 0, 16));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(tr("Recipe Manager logo"));
    layout->addWidget(logo);
    layout->addSpacing(8);

    layout->addWidget(centred(tr("Recipe Manager"), "aboutTitle", this));
    layout->addWidget(centred(tr("for Corvalen"), "secondary", this));
    layout->addWidget(centred(tr("Version %1").arg(QString::fromLatin1(build::kVersion)), "smallDim", this));
    layout->addSpacing(10);
    auto* description =
        centred(tr("Create, edit, and organize your .FA1 recipe files for the Velmora Corvalen "
                   "induction cooktop.\n\nNot affiliated with Velmora."),
                "secondary", this);
    description->setObjectName(QStringLiteral("aboutDescription"));
    layout->addWidget(description);
    layout->addSpacing(10);

    // All four pieces go in through a single arg() call, so a percent sign followed by a digit in
    // one of them is not taken for a placeholder of the next.
    auto* maker =
        centred(QStringLiteral(
                    "<span style=\"color:%1\">%2</span><span style=\"color:%3; font-weight:bold\">%4</span>")
                    .arg(cssColor(colors().hintText), tr("Built by "), cssColor(colors().accent),
                         QStringLiteral("Quintrel")),
                nullptr, this);
    maker->setObjectName(QStringLiteral("builtBy"));
    maker->setTextFormat(Qt::RichText);
    // Gives assistive tools the plain sentence in place of the markup.
    maker->setAccessibleName(tr("Built by Quintrel"));
    layout->addWidget(maker);
    layout->addSpacing(14);
    layout->addWidget(shortcutSection(shortcuts, this));
    layout->addSpacing(14);

    // The launcher is dereferenced here, so `launcher` must not be null. When no button comes
    // back, its spacing is left out too and the close button follows the shortcuts directly.
    if (QPushButton* donate = createDonationButton(*launcher, this)) {
        layout->addWidget(donate, 0, Qt::AlignHCenter);
        layout->addSpacing(6);
    }

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Return closes the dialog, and the focus set below makes this button the starting point for
    // the keyboard instead of the donation button, which was created earlier.
    close->setDefault(true);
    layout->addWidget(close);
    close->setFocus();
}

// The shortcuts are read while the dialog is being built and their texts are copied into labels.
void AboutDialog::about(QWidget* parent, UrlLauncher* launcher, const QList<ShortcutRow>& shortcuts) {
    AboutDialog dialog(parent, launcher, shortcuts);
    dialog.run();
}

} // namespace corvalen
