/*
 * Presents the document's recipes to Qt views as flat, top-level rows. It keeps no copy of them:
 * row counts, data and selection are read from the document on each call, and the document's
 * signals are turned into the begin/end notifications Qt requires. User drags take the other
 * direction: the dragged row number travels as mime data, and moveRows() hands the move to the
 * document.
 */
#include "recipe_list_model.h"

#include "accessibility.h"
#include "recipe_card.h"

#include <QMimeData>

namespace corvalen {

namespace {
const QString kRowMime = QStringLiteral("application/x-corvalen-recipe-row");
}

RecipeListModel::RecipeListModel(RecipeDocument* document, TemperatureUnit unit, QObject* parent)
    : QAbstractListModel(parent), m_document(document), m_unit(unit) {
    // The "about to" signal must arrive before the document changes its list and the second one
    // after it, because rowCount() reads that list live and views would otherwise see counts that
    // disagree with the announced range.
    connect(document, &RecipeDocument::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(document, &RecipeDocument::rowsInserted, this, [this] { endInsertRows(); });
    connect(document, &RecipeDocument::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(document, &RecipeDocument::rowsRemoved, this, [this] { endRemoveRows(); });
    // Moving row 1 to 3 passes 4 to Qt, while moving row 3 to 1 passes 1 unchanged.
    connect(document, &RecipeDocument::rowAboutToBeMoved, this, [this](int from, int to) {
        // Qt counts the destination before the move.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    });
    connect(document, &RecipeDocument::rowMoved, this, [this] { endMoveRows(); });
    connect(document, &RecipeDocument::rowChanged, this, [this](int row) {
        if (row >= 0) {
            emit dataChanged(index(row), index(row));
        }
    });
    connect(document, &RecipeDocument::aboutToBeReset, this, [this] { beginResetModel(); });
    connect(document, &RecipeDocument::reset, this, [this] { endResetModel(); });
    // Selected rows are painted so; any of them may have changed.
    const auto repaintSelection = [this] {
        // An empty list has no last row to name: rowCount() - 1 would be -1, an invalid index.
        if (rowCount() > 0) {
            emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole, CurrentRole});
        }
    };
    connect(document, &RecipeDocument::currentRecipeChanged, this, repaintSelection);
    connect(document, &RecipeDocument::selectionChanged, this, repaintSelection);
}

void RecipeListModel::setReorderable(bool reorderable) {
    m_reorderable = reorderable;
}

RecipePtr RecipeListModel::recipeAt(int row) const {
    const RecipeList& recipes = m_document->recipes();
    return row >= 0 && row < int(recipes.size()) ? recipes[row] : nullptr;
}

// Takes one top-level row at a time. beginMoveRows() is not called here, since the
// rowAboutToBeMoved handler does that and a second call would announce the move twice.
bool RecipeListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || !m_reorderable) {
        return false;
    }
    return m_document->moveRecipe(sourceRow, destinationChild);
}

int RecipeListModel::rowOf(const Recipe* recipe) const {
    return m_document->indexOf(recipe);
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_document->recipes().size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    const RecipePtr row = index.isValid() ? recipeAt(index.row()) : nullptr;
    if (!row) {
        return {};
    }
    const Recipe& recipe = *row;
    switch (role) {
    case Qt::DisplayRole:
        return recipe.name();
    case Qt::AccessibleTextRole:
        return spokenRecipe(recipe, m_unit);
    case RecipeRole:
        // The variant carries a bare pointer that does not keep the recipe alive, so receivers
        // should not store it past a change to the document.
        return QVariant::fromValue(&recipe);
    case SelectedRole:
        // Selection goes by object identity, so two recipes with equal names are still told apart.
        return m_document->isSelected(&recipe);
    case CurrentRole:
        return &recipe == m_document->currentRecipe().get();
    default:
        return {};
    }
}

Qt::ItemFlags RecipeListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (!index.isValid()) {
        // The invalid index stands for the root, which is where a drop between rows lands.
        return m_reorderable ? f | Qt::ItemIsDropEnabled : f;
    }
    f &= ~Qt::ItemIsDropEnabled; // drops land between rows, never on one
    return m_reorderable ? f | Qt::ItemIsDragEnabled : f;
}

Qt::DropActions RecipeListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList RecipeListModel::mimeTypes() const {
    return {kRowMime};
}

QMimeData* RecipeListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    // Only the first index is carried, as decimal text: row 12 becomes "12". It is a position, not
    // a recipe, so it holds only while the rows stay as they are.
    data->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool RecipeListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                      const QModelIndex&) const {
    return m_reorderable && data != nullptr && data->hasFormat(kRowMime);
}

int RecipeListModel::draggedRow(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(kRowMime)) {
        return -1;
    }
    // Row 0 is valid and toInt() also returns 0 on failure, so only the flag tells them apart.
    bool ok = false;
    const int row = data->data(kRowMime).toInt(&ok);
    return ok ? row : -1;
}

} // namespace corvalen
