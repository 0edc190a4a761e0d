/*
 * The constructor builds the whole dialog from the save report in one pass, top to bottom, and
 * inform() runs it. The report decides the rows: an empty note adds none, and backupFailure
 * chooses between a warning and the donation part. Each paragraph of report text also goes into a
 * description, which is set on the dialog at the end.
 */
#include "save_success_dialog.h"

#include "dialog_layout.h"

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
    setFixedWidth(320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(8);

    auto* check = new QLabel(icons::glyph(icons::checkCircle), this);
    check->setFont(iconFont(56));
    check->setProperty("role", "glyph");
    check->setProperty("tone", "success");
    check->setAlignment(Qt::AlignCenter);
    // The label's text is only an icon font glyph, so a screen reader needs words for it.
    check->setAccessibleName(tr("Saved"));
    layout->addWidget(check);

    auto* title = new QLabel(tr("File Saved!"), this);
    title->setProperty("role", "dialogHeadline");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    // The full path: a save must never land somewhere the user does not know of.
    // Plain text as given, wrapped and centred.
    const auto paragraph = [this, layout](const QString& text, const char* role, const char* name) {
        QLabel* label = makeRoleLabel(text, role, this);
        label->setObjectName(QString::fromLatin1(name));
        // QLabel would otherwise guess the format, and a path or reason containing something like
        // "<b>" could be shown as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        return label;
    };
    QLabel* where = paragraph(QDir::toNativeSeparators(report.path), "dialogMessage", "savedPath");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Takes the label's text, so the description has the same native separators as the screen.
    QStringList description{tr("Saved to %1").arg(where->text())};

    if (!report.note.isEmpty()) {
        description << paragraph(report.note, "dialogWarning", "saveNote")->text();
    }

    if (!report.backupFailure.isEmpty()) {
        // The save went ahead; the user must know the old version was not kept.
        description << paragraph(tr("No backup could be made: %1").arg(report.backupFailure), "dialogWarning",
                                 "backupWarning")
                           ->text();
        layout->addSpacing(8);
    } else {
        auto* question = new QLabel(tr("Enjoying Recipe Manager?"), this);
        question->setProperty("role", "dialogMessage");
        question->setAlignment(Qt::AlignCenter);
        layout->addWidget(question);
        layout->addSpacing(8);
        // `launcher` is dereferenced, so it must not be null when backupFailure is empty. A null
        // button adds no row.
        if (QPushButton* donate = createDonationButton(*launcher, this)) {
            layout->addWidget(donate, 0, Qt::AlignHCenter);
        }
    }

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("variant", "text");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setDefault(true);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // The donation button, when present, was created earlier; explicit focus here keeps Enter and
    // Space on Close.
    close->setFocus();
    // Set last, once the optional lines are in: a note and a failed backup together give three
    // lines.
    setAccessibleDescription(description.join(QLatin1Char('\n')));
}

void SaveSuccessDialog::inform(QWidget* parent, UrlLauncher* launcher, const SaveReport& report) {
    // Lives on the stack, so its child widgets go when run() returns.
    SaveSuccessDialog dialog(parent, launcher, report);
    dialog.run();
}

} // namespace corvalen
