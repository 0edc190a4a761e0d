/*
 * Lets the user make a new recipe either from a preset, chosen by category, or as a copy of a
 * loaded recipe. getRecipe runs the dialog and returns m_result, which stays empty unless
 * createRecipe gets as far as accepting. Each list is paired with a vector by row number: row i of
 * the preset list is m_categoryPresets[i], and row i of the copy list is m_existingRecipes[i]. The
 * selection handlers turn a row into the remembered choice, and createRecipe works from that
 * choice, not from the highlighted rows.
 */
#include "add_recipe_dialog.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "notice.h"
#include "recipe_card.h"
#include "services/file_check.h"
#include "sliding_pages.h"
#include "temperature_unit.h"

#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace corvalen {

namespace {

// Tab positions, which createRecipe compares with the current tab. They have to match the order in
// which the constructor adds the tabs and the pages.
constexpr int kFromPreset = 0;
constexpr int kCopyExisting = 1;
constexpr int kRowHeight = 60;

// One list row: title and subtitle on the left, the temperature chip at the right end.
QWidget* makeRow(const QString& title, const QString& subtitle, int temperature, TemperatureUnit unit,
                 const QString& recipeName) {
    // Has no parent yet: addRow gives it to setItemWidget, which makes the list its owner.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* heading = new QLabel(title, row);
    heading->setObjectName(QStringLiteral("rowTitle"));
    // Names come from recipe files, so anything in them that looks like markup is shown as typed.
    // The subtitle is treated alike.
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("role", "rowTitle");
    texts->addWidget(heading);
    auto* detail = new QLabel(subtitle, row);
    detail->setObjectName(QStringLiteral("rowSubtitle"));
    detail->setTextFormat(Qt::PlainText);
    detail->setProperty("role", "rowSubtitle");
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    layout->addWidget(new TemperatureChip(temperature, unit, recipeName, row), 0, Qt::AlignVCenter);
    // The list takes the clicks and its item speaks for the row.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* part : row->findChildren<QWidget*>()) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return row;
}

// Without a `spoken` text the item is read out as title, subtitle and temperature, joined by
// commas. The row widget is laid over the item and the item itself has no display text, so this
// role is what describes it.
void addRow(QListWidget* list, const QString& title, const QString& subtitle, int temperature,
            TemperatureUnit unit, const QString& recipeName, const QString& spoken = {}) {
    // Passing the list to the constructor appends the item at once; setItemWidget below needs an
    // item that is already in the list.
    auto* item = new QListWidgetItem(list);
    item->setData(
        Qt::AccessibleTextRole,
        !spoken.isEmpty()
            ? spoken
            : QStringLiteral("%1, %2, %3").arg(title, subtitle, temperatureText(temperature, unit)));
    // A width of 0 makes no demand on the list's width. The equal height is what lets makeList
    // promise uniform item sizes.
    item->setSizeHint(QSize(0, kRowHeight));
    list->setItemWidget(item, makeRow(title, subtitle, temperature, unit, recipeName));
}

// Shows exactly the rows for which `chosen` holds as selected, without reporting it as a choice.
void selectRows(QListWidget* list, const std::function<bool(int)>& chosen) {
    // The rows are gathered first and applied in one step, so the old selection is replaced as a
    // whole; if no row is chosen, the list ends up with none selected. Going through the selection
    // model allows several rows at once although the list is in single-selection mode.
    QItemSelection selection;
    for (int i = 0; i < list->count(); ++i) {
        if (chosen(i)) {
            const QModelIndex index = list->model()->index(i, 0);
            selection.select(index, index);
        }
    }
    // Both selection handlers call this function, so without the block itemSelectionChanged would
    // call them again from inside themselves. The selection model's own signals still go out, and
    // the view repaints.
    const QSignalBlocker block(list);
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QListWidget* makeList(const QString& accessibleName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setProperty("role", "choiceList");
    return list;
}

} // namespace

AddRecipeDialog::AddRecipeDialog(QWidget* parent, const std::vector<Recipe>& existingRecipes,
                                 TemperatureUnit unit)
    : ThemedDialog(parent, tr("Add Recipe"), ClickOutside::closes), m_existingRecipes(existingRecipes),
      m_unit(unit) {
    setObjectName(QStringLiteral("addRecipeDialog"));
    setFixedSize(500, 500);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    column->setSpacing(12);

    auto* close = makeCloseButton(this);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    column->addLayout(makeDialogHeader(icons::addCircle, tr("Add Recipe"), close, this));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("addRecipeTabs"));
    m_tabs->addTab(tr("FROM PRESET"));
    m_tabs->addTab(tr("COPY EXISTING"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    m_tabs->setAccessibleName(tr("Source of the new recipe"));
    auto* tabArea = new QVBoxLayout;
    tabArea->setSpacing(0);
    tabArea->addWidget(m_tabs);
    tabArea->addWidget(makeDivider(this));
    column->addLayout(tabArea);

    // Same order as the tabs, because the tab index is passed on unchanged as the page index.
    m_pages = new SlidingPages(this);
    m_pages->addPage(buildPresetTab());
    m_pages->addPage(buildCopyTab());
    column->addWidget(m_pages, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { m_pages->setCurrentIndex(index); });

    // Notices show at the foot of the page area, above the buttons, and let clicks through.
    m_notice = new Notice(m_pages);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* add = new QPushButton(tr("Add Recipe"), this);
    add->setObjectName(QStringLiteral("addButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &AddRecipeDialog::createRecipe);
    column->addLayout(makeButtonRow(cancel, add));

    // Has to come after the pages are built, since m_category and the two lists are created there.
    setTabOrder(close, m_tabs);
    setTabOrder(m_tabs, m_category);
    setTabOrder(m_category, m_presetList);
    setTabOrder(m_presetList, m_copyList);
    setTabOrder(m_copyList, cancel);
    setTabOrder(cancel, add);
    m_tabs->setFocus();
}

QWidget* AddRecipeDialog::buildPresetTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(12);

    m_category = new QComboBox(page);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    // Shown in the user's language and in its alphabetical order; the library's own word is
    // the item's data. (In English the order is the library's.)
    QList<std::pair<QString, QString>> categories;
    for (const QString& category : Presets::categories()) {
        categories.append({Presets::displayText(category), category});
    }
    const QCollator collator(QLocale{});
    // A stable sort keeps the library's order for categories whose shown texts compare as equal.
    std::stable_sort(categories.begin(), categories.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    for (const auto& [shown, category] : categories) {
        m_category->addItem(shown, category);
    }
    // Adding the first item to an empty combo box makes it current, so the field is emptied after
    // the loop. The signals are connected later still: selectCategory fills m_presetList, which
    // does not exist at this point.
    m_category->setCurrentIndex(-1); // no category yet: an empty field
    m_category->setMaxVisibleItems(12);
    m_category->setCursor(Qt::PointingHandCursor);
    // Every choice counts, the one already shown too: choosing a category clears the preset.
    connect(m_category, &QComboBox::activated, this, &AddRecipeDialog::selectCategory);
    // Also catches index changes made by code, which do not emit activated. An unset
    // m_selectedCategory counts as different from any text, so the first category gets through; an
    // index that leads to the same category changes nothing, and the chosen preset stays.
    connect(m_category, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && m_category->itemData(index).toString() != m_selectedCategory) {
            selectCategory(index);
        }
    });
    column->addLayout(makeCaptionedRow(tr("Category"), m_category, page));

    // The prompt is added first and is therefore the page shown, until selectCategory switches to
    // the list.
    m_presetArea = new QStackedWidget(page);
    auto* prompt = new QLabel(tr("Select a category"), page);
    prompt->setObjectName(QStringLiteral("selectCategoryHint"));
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setProperty("role", "hint");
    m_presetArea->addWidget(prompt);
    m_presetList = makeList(tr("Presets"), page);
    m_presetList->setObjectName(QStringLiteral("presetList"));
    connect(m_presetList, &QListWidget::itemSelectionChanged, this, &AddRecipeDialog::presetSelectionChanged);
    m_presetArea->addWidget(m_presetList);
    column->addWidget(m_presetArea, 1);
    return page;
}

QWidget* AddRecipeDialog::buildCopyTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 0);
    m_copyList = makeList(tr("Loaded recipes"), page);
    m_copyList->setObjectName(QStringLiteral("copyList"));
    for (const Recipe& recipe : m_existingRecipes) {
        addRow(m_copyList, recipe.name(), recipeDescription(recipe, m_unit), recipe.temperature(), m_unit,
               recipe.name(), spokenRecipe(recipe, m_unit));
    }
    connect(m_copyList, &QListWidget::itemSelectionChanged, this, &AddRecipeDialog::recipeSelectionChanged);
    column->addWidget(m_copyList);
    return page;
}

// Forgets the chosen preset and refills the list, even when the category is the same as before.
void AddRecipeDialog::selectCategory(int index) {
    m_selectedCategory = m_category->itemData(index).toString();
    m_selectedPreset.reset();
    m_categoryPresets = Presets::byCategory(*m_selectedCategory);
    // m_categoryPresets already holds the new category while the list still has the old rows. A
    // selection signal from clear() would make presetSelectionChanged work on a row and a vector
    // that do not belong together.
    const QSignalBlocker block(m_presetList);
    m_presetList->clear();
    for (const Preset& preset : m_categoryPresets) {
        addRow(m_presetList, preset.name, Presets::displayText(preset.description), preset.temperature,
               m_unit, preset.name);
    }
    m_presetArea->setCurrentWidget(m_presetList);
}

void AddRecipeDialog::presetSelectionChanged() {
    const int row = m_presetList->currentRow();
    QListWidgetItem* current = m_presetList->currentItem();
    // A Ctrl+click on the selected row deselects it but leaves it current, so being current is not
    // enough to count as a choice.
    if (current != nullptr && current->isSelected()) {
        m_selectedPreset = m_categoryPresets.at(static_cast<std::size_t>(row));
        return;
    }
    // A choice cannot be cleared: show the chosen preset again.
    selectRows(m_presetList, [this](int i) {
        return m_selectedPreset && m_categoryPresets[static_cast<std::size_t>(i)].id == m_selectedPreset->id;
    });
}

// When the click took the selection away, m_selectedRecipe keeps its value and the rows are
// highlighted again from it.
void AddRecipeDialog::recipeSelectionChanged() {
    QListWidgetItem* current = m_copyList->currentItem();
    if (current != nullptr && current->isSelected()) {
        m_selectedRecipe = static_cast<std::size_t>(m_copyList->currentRow());
    }
    showRecipeSelection();
}

// Rows are shown chosen by name: every row named like the chosen recipe is highlighted.
void AddRecipeDialog::showRecipeSelection() {
    // If rows 2 and 5 are both named "Salmon", a click on row 5 highlights both, yet
    // m_selectedRecipe is 5 and the copy is taken from that one. With nothing chosen yet, no row
    // matches.
    selectRows(m_copyList, [this](int i) {
        return m_selectedRecipe && m_existingRecipes[static_cast<std::size_t>(i)].name() ==
                                       m_existingRecipes[*m_selectedRecipe].name();
    });
}

// The visible tab decides which choice counts; one made on the other tab is ignored. If the choice
// is missing, a notice appears and the dialog stays open with m_result untouched.
void AddRecipeDialog::createRecipe() {
    if (m_tabs->currentIndex() == kFromPreset) {
        if (!m_selectedPreset) {
            m_notice->showMessage(tr("Please select a preset"));
            return;
        }
        m_result = m_selectedPreset->toRecipe();
    } else if (m_tabs->currentIndex() == kCopyExisting) {
        if (!m_selectedRecipe) {
            m_notice->showMessage(tr("Please select a recipe to copy"));
            return;
        }
        const Recipe& source = m_existingRecipes[*m_selectedRecipe];
        // The suffix becomes part of a name in the file, which holds Latin-1 only.
        QString suffix = tr(" Copy");
        // One character that a name cannot hold is enough to drop the whole translated suffix, for
        // example a single Cyrillic letter; the English one is used instead.
        if (!std::all_of(suffix.cbegin(), suffix.cend(), isAcceptedNameCharacter)) {
            suffix = QStringLiteral(" Copy");
        }
        // "Salmon" becomes "Salmon Copy" here; the other values are those of the source.
        m_result = source.copyWith(source.name() + suffix);
    }
    accept();
}

// Cancel, the close button and a click outside do not set m_result, so the caller gets an empty
// optional and needs no separate result code.
std::optional<Recipe> AddRecipeDialog::getRecipe(QWidget* parent, const std::vector<Recipe>& existingRecipes,
                                                 TemperatureUnit unit) {
    AddRecipeDialog dialog(parent, existingRecipes, unit);
    dialog.run();
    return dialog.m_result;
}

} // namespace corvalen
