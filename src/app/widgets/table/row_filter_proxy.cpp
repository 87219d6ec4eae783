/*
 * Decides which model rows a list table shows and in what order. Each setter stores its setting
 * and re-runs the row filter. filterAcceptsRow then requires a top-level row that matches the
 * query and passes every named filter. setRowOrder instead invalidates the whole proxy so that
 * sorting is redone.
 */
#include "app/widgets/table/row_filter_proxy.h"

#include "app/widgets/table/row_table_model_base.h"

RowFilterProxy::RowFilterProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Sorting compares the model's SortRole values rather than its display text.
    setSortRole(RowTableModelBase::SortRole);
}

void RowFilterProxy::setSearchColumns(QList<int> columns)
{
    m_searchColumns = std::move(columns);
    invalidateRowsFilter();
}

void RowFilterProxy::setSearchPredicate(SearchPredicate predicate)
{
    m_searchPredicate = std::move(predicate);
    invalidateRowsFilter();
}

void RowFilterProxy::setSearchRule(SearchRule rule)
{
    m_rule = rule;
    invalidateRowsFilter();
}

void RowFilterProxy::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    invalidateRowsFilter();
}

void RowFilterProxy::setFilter(const QString& key, RowFilter filter)
{
    m_filters[key] = std::move(filter);
    invalidateRowsFilter();
}

void RowFilterProxy::clearFilter(const QString& key)
{
    if (m_filters.erase(key) > 0)
        invalidateRowsFilter();
}

bool RowFilterProxy::isNarrowing() const
{
    return !m_query.isEmpty() || !m_filters.empty();
}

void RowFilterProxy::setRowOrder(RowOrder order)
{
    m_order = std::move(order);
    // Calls invalidate() rather than re-running the rows filter alone, because the order changes,
    // not which rows show.
    invalidate();
}

std::vector<int> RowFilterProxy::sourceRows() const
{
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(rowCount()));
    for (int shown = 0; shown < rowCount(); ++shown)
        rows.push_back(sourceRow(shown));
    return rows;
}

int RowFilterProxy::sourceRow(int shownRow) const
{
    return mapToSource(index(shownRow, 0)).row();
}

bool RowFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || !matchesQuery(sourceRow))
        return false;
    for (const auto& [key, filter] : m_filters) {
        if (!filter(sourceRow))
            return false;
    }
    return true;
}

bool RowFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The page's order compares source rows, since the indexes lessThan receives belong to the
    // source model.
    if (m_order)
        return m_order(left.row(), right.row());
    return QSortFilterProxyModel::lessThan(left, right);
}

QString RowFilterProxy::readQuery() const
{
    const QString query = m_rule.trimmed ? m_query.trimmed() : m_query;
    return m_rule.caseSensitive ? query : query.toLower();
}

bool RowFilterProxy::matchesQuery(int sourceRow) const
{
    // An empty query shows every row. With blankShowsAll, so does a query of spaces only: "  "
    // trims to empty even when the rule keeps spaces for matching.
    if (m_query.isEmpty() || (m_rule.blankShowsAll && m_query.trimmed().isEmpty()))
        return true;
    const QString query = readQuery();
    if (m_searchPredicate)
        return m_searchPredicate(sourceRow, query);
    return columnsContain(sourceRow, query);
}

bool RowFilterProxy::columnsContain(int sourceRow, const QString& query) const
{
    for (int column : m_searchColumns) {
        const QString text = sourceModel()->index(sourceRow, column).data(Qt::DisplayRole).toString();
        // readQuery already lowered the query when case is ignored, so only the cell text is
        // lowered here; "Eng" becomes "eng" and matches "engineering". With no search columns, no
        // row matches a non-blank query.
        if ((m_rule.caseSensitive ? text : text.toLower()).contains(query))
            return true;
    }
    return false;
}
