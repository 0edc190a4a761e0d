/*
 * Builds a fixed-width dialog from a save report and runs it until it is closed. The constructor
 * adds the labels from top to bottom and gathers the path, the note and the backup warning into
 * one description for screen readers. A backup failure takes the place of the donation part, so
 * the two are never shown together. The report is read only while the dialog is built.
 */
#include "save_success_dialog.h"

#include "corvalen_theme.h"
#include "donation_button.h"
#include "icons.h"
#include "platform.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalen {

SaveSuccessDialog::SaveSuccessDialog(QWidget* parent, UrlLauncher* launcher, const SaveReport& report)
    : ThemedDialog(parent, tr("File Saved!"), ClickOutside::closes) {
    setObjectName(QStringLiteral("saveSuccessDialog"));
    // With margins of 24 pixels left and right, 320 leaves 272 pixels for text, so labels of
    // variable length need word wrap.
    setFixedWidth(320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(8);

    auto* check = new QLabel(icons::glyph(icons::checkCircle), this);
    check->setFont(iconFont(56));
    check->setProperty("role", "glyph");
    check->setProperty("tone", "success");
    check->setAlignment(Qt::AlignCenter);
    check->setAccessibleName(tr("Saved"));
    layout->addWidget(check);

    auto* title = new QLabel(tr("File Saved!"), this);
    title->setProperty("role", "dialogHeadline");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    // The full path: a save must never land somewhere the user does not know of.
    auto* where = new QLabel(QDir::toNativeSeparators(report.path), this);
    where->setObjectName(QStringLiteral("savedPath"));
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    where->setAlignment(Qt::AlignCenter);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setProperty("role", "dialogMessage");
    layout->addWidget(where);
    // Uses the label's text, so screen readers get the same native separators that are shown.
    QStringList description{tr("Saved to %1").arg(where->text())};

    if (!report.note.isEmpty()) {
        auto* note = new QLabel(report.note, this);
        note->setObjectName(QStringLiteral("saveNote"));
        // A QLabel guesses the format by default, so a note that looks like HTML would be rendered
        // as markup without this.
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setProperty("role", "dialogWarning");
        layout->addWidget(note);
        description << note->text();
    }

    if (!report.backupFailure.isEmpty()) {
        // The save went ahead; the user must know the old version was not kept.
        auto* warning = new QLabel(tr("No backup could be made: %1").arg(report.backupFailure), this);
        warning->setObjectName(QStringLiteral("backupWarning"));
        warning->setTextFormat(Qt::PlainText);
        warning->setWordWrap(true);
        warning->setAlignment(Qt::AlignCenter);
        warning->setProperty("role", "dialogWarning");
        layout->addWidget(warning);
        description << warning->text();
        layout->addSpacing(8);
    } else {
        auto* question = new QLabel(tr("Enjoying Recipe Manager?"), this);
        question->setProperty("role", "dialogMessage");
        question->setAlignment(Qt::AlignCenter);
        layout->addWidget(question);
        layout->addSpacing(8);
        // The function may return null; then the question stands without a button below it.
        if (QPushButton* donate = createDonationButton(launcher, this)) {
            layout->addWidget(donate, 0, Qt::AlignHCenter);
        }
    }

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("variant", "text");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // As the default button with the focus, Close answers Return at once.
    close->setDefault(true);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    close->setFocus();
    // One line for each part, such as path, note and backup warning when a save has all three.
    setAccessibleDescription(description.join(QLatin1Char('\n')));
}

void SaveSuccessDialog::inform(QWidget* parent, UrlLauncher* launcher, const SaveReport& report) {
    SaveSuccessDialog dialog(parent, launcher, report);
    dialog.run();
}

} // namespace corvalen
