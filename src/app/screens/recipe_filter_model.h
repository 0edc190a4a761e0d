#pragma once

#include <QSortFilterProxyModel>
#include <unordered_map>

namespace corvalen {

// What the list shows of the recipes: name search (case-insensitive, text as typed),
// category filter, then sort by lower-cased name or by temperature (highest first); in
// custom order the rows keep the list's order. A keystroke filters the rows in place:
// the list model underneath is never reset, so the selection stays by itself.
class RecipeFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RecipeFilterModel(QObject* parent = nullptr);
    void setSourceModel(QAbstractItemModel* model) override;

    QString searchQuery() const { return m_searchQuery; }
    QString category() const { return m_category; }
    QString sortBy() const { return m_sortBy; }
    void setSearchQuery(const QString& query);
    void setCategory(const QString& category);
    // "custom", "name" or "temp".
    void setSortBy(const QString& sortBy);
    // Back to all recipes in custom order.
    void clear();
    // Any search, category or sort order other than the defaults.
    bool isFiltered() const;

signals:
    void viewChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // What filtering and sorting compare, worked out once per recipe instead of on every
    // keystroke and every comparison; forgotten when the recipe changes or leaves.
    struct Keys {
        QString lowerName;
        QString category;
    };
    const Keys& keysOf(const QModelIndex& sourceIndex) const;
    void forgetRows(int first, int last);

    mutable std::unordered_map<const void*, Keys> m_keys;
    QString m_searchQuery;
    QString m_lowerQuery;
    QString m_category = QStringLiteral("All");
    QString m_sortBy = QStringLiteral("custom");
};

} // namespace corvalen
