/*
 * Builds a small modal question on the stack, runs it and returns which of two import modes was
 * picked. The two answer buttons write a local variable and then accept the dialog; Cancel only
 * rejects it.
 */
#include "import_dialog.h"

#include "themed_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalen {

// `count` only chooses the wording: 1 gets the singular texts, and any other number, 0 included,
// goes into the plural ones.
std::optional<ImportChoice> getImportChoice(QWidget* parent, int count) {
    const QString title =
        count == 1 ? QObject::tr("Import 1 Recipe") : QObject::tr("Import %1 Recipes").arg(count);
    ThemedDialog dialog(parent, title, ThemedDialog::ClickOutside::closes);
    dialog.setObjectName(QStringLiteral("importDialog"));
    dialog.setMinimumWidth(420);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(10);
    auto* heading = new QLabel(title, &dialog);
    heading->setProperty("role", "dialogTitle");
    layout->addWidget(heading);
    auto* found = new QLabel(count == 1 ? QObject::tr("Found 1 recipe to import.")
                                        : QObject::tr("Found %1 recipes to import.").arg(count),
                             &dialog);
    auto* question = new QLabel(QObject::tr("How would you like to import them?"), &dialog);
    question->setProperty("role", "dialogMessage");
    layout->addWidget(found);
    layout->addWidget(question);
    layout->addSpacing(8);
    dialog.setAccessibleDescription(found->text() + QLatin1Char(' ') + question->text());

    // Starts empty and is set only by the Add and Replace handlers, so the dialog's result code
    // need not be looked at.
    std::optional<ImportChoice> choice;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QObject::tr("Cancel"), &dialog);
    cancel->setProperty("variant", "text");
    auto* add = new QPushButton(QObject::tr("Add to Existing"), &dialog);
    add->setProperty("variant", "outlined");
    auto* replace = new QPushButton(QObject::tr("Replace All"), &dialog);
    for (QPushButton* b : {cancel, add, replace}) {
        // An auto-default button becomes the default while it has the focus, so Enter would follow
        // the focus to Replace All.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Enter adds: replacing the whole list is never one key away.
    add->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Capturing locals by reference works here because run() returns before `choice` and `dialog`
    // go out of scope.
    QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
        choice = ImportChoice::add;
        dialog.accept();
    });
    QObject::connect(replace, &QPushButton::clicked, &dialog, [&] {
        choice = ImportChoice::replace;
        dialog.accept();
    });
    // The keyboard starts on the default, as in every question.
    add->setFocus();
    dialog.run();
    return choice;
}

} // namespace corvalen
