#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QList>
#include <QSortFilterProxyModel>

// The search and filters of a list page over a RowTableModel. A row is shown when it matches the
// query and passes every named filter (college, level, role, ...). Rows keep the model's order
// until sort() is called; sorting reads the model's sort values or the page's own order.
class RowFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // How the typed query is read. The pages lower-case it and keep its spaces; some show every
    // row while it is blank.
    struct SearchRule {
        bool caseSensitive = false;
        bool trimmed = false;
        bool blankShowsAll = false;
    };
    // Whether the row of the model matches the query as the rule has read it.
    using SearchPredicate = std::function<bool(int sourceRow, const QString& query)>;
    using RowFilter = std::function<bool(int sourceRow)>;
    using RowOrder = std::function<bool(int leftSourceRow, int rightSourceRow)>;

    explicit RowFilterProxy(QObject* parent = nullptr);

    // The query matches a row when the text of one of these columns contains it.
    void setSearchColumns(QList<int> columns);
    void setSearchPredicate(SearchPredicate predicate);
    void setSearchRule(SearchRule rule);
    [[nodiscard]] const QString& query() const { return m_query; }

    void setFilter(const QString& key, RowFilter filter);
    void clearFilter(const QString& key);
    // A query or a filter may hide rows: an empty list then means no match, not no data.
    [[nodiscard]] bool isNarrowing() const;

    // The page's own order in place of the sort values (a key that is no column).
    void setRowOrder(RowOrder order);

    // The model's rows as shown, in order.
    [[nodiscard]] std::vector<int> sourceRows() const;
    // The model row of a shown row.
    [[nodiscard]] int sourceRow(int shownRow) const;

public slots:
    void setQuery(const QString& query);

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    [[nodiscard]] QString readQuery() const;
    [[nodiscard]] bool matchesQuery(int sourceRow) const;
    [[nodiscard]] bool columnsContain(int sourceRow, const QString& query) const;

    QString m_query;
    SearchRule m_rule;
    QList<int> m_searchColumns;
    SearchPredicate m_searchPredicate;
    std::map<QString, RowFilter> m_filters;
    RowOrder m_order;
};
