/*
 * Switches one status stack between the idle text, a loading ring, the table page, an empty view,
 * an error view and a notice, and records in m_view which one shows. showStatus() takes the load
 * phases. After a Loaded status, proxy resets, layout changes and row inserts or removals call
 * showLoadedRows(). That method acts only while the table or the empty view is current, so a late
 * proxy signal never replaces a loading, error or notice view. The status view's button becomes
 * retryRequested() only while the error view shows.
 */
#include "app/widgets/table/list_area.h"

#include <QVBoxLayout>

#include "app/widgets/common_texts.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "app/widgets/table/row_table_model_base.h"
#include "app/widgets/table/row_table_view.h"

using namespace Qt::StringLiterals;

ListArea::ListArea(QWidget* parent)
    : StatusStack(parent), m_idleText(CommonTexts::startLoading), m_tablePage(new QWidget(this)),
      m_table(new RowTableView(m_tablePage))
{
    setObjectName(u"listArea"_s);
    m_tableLayout = new QVBoxLayout(m_tablePage);
    m_tableLayout->setContentsMargins(0, 0, 0, 0);
    m_tableLayout->addWidget(m_table, 1);
    m_tablePage->setObjectName(u"tableView"_s);
    setContent(m_tablePage);
    connect(this, &StatusStack::statusButtonClicked, this, [this] {
        if (m_view == View::Failed)
            emit retryRequested();
    });
    // Starts on the idle view, so m_view and the shown widget agree before any status arrives.
    showStatus(LoadStatus::idle());
}

void ListArea::setModel(RowTableModelBase* model, RowFilterProxy* proxy)
{
    m_proxy = proxy;
    m_table->setRowModel(model, proxy);
    // The table and the empty view follow what the search leaves.
    connect(proxy, &QAbstractItemModel::modelReset, this, &ListArea::showLoadedRows);
    connect(proxy, &QAbstractItemModel::layoutChanged, this, &ListArea::showLoadedRows);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, &ListArea::showLoadedRows);
    connect(proxy, &QAbstractItemModel::rowsRemoved, this, &ListArea::showLoadedRows);
}

void ListArea::setTableBar(QWidget* bar)
{
    // Deleting the old bar first keeps at most one bar over the table; passing null just removes
    // it, and deleting a null pointer does nothing.
    delete m_tableBar;
    m_tableBar = bar;
    if (bar)
        m_tableLayout->insertWidget(0, bar);
}

void ListArea::setEmptyContent(const StatusContent& noData, const StatusContent& noResults)
{
    m_noData = noData;
    m_noResults = noResults;
    // Only redraws while a loaded view shows; otherwise the new texts wait for the next Loaded
    // status.
    if (m_view == View::Empty || m_view == View::Table)
        showLoadedRows();
}

void ListArea::setIdleText(const QString& text)
{
    m_idleText = text;
    if (m_view == View::Idle)
        showMessage(text);
}

void ListArea::showStatus(const LoadStatus& status)
{
    switch (status.phase) {
    case LoadStatus::Phase::Idle:
        m_view = View::Idle;
        showMessage(m_idleText);
        return;
    case LoadStatus::Phase::Loading:
        m_view = View::Loading;
        showLoading();
        return;
    case LoadStatus::Phase::Loaded:
        m_view = View::Table;
        showLoadedRows();
        return;
    case LoadStatus::Phase::Failed:
        showStatusContent(View::Failed, {.icon = u"error_outline"_s,
                                         .iconRole = u"danger"_s,
                                         .title = CommonTexts::loadFailed,
                                         .line = status.message,
                                         .buttonText = CommonTexts::retry,
                                         .buttonIcon = u"refresh"_s});
        return;
    }
}

void ListArea::showNotice(const StatusContent& notice)
{
    showStatusContent(View::Notice, notice);
}

void ListArea::showLoadedRows()
{
    if (m_view != View::Table && m_view != View::Empty)
        return;
    if (m_proxy && m_proxy->rowCount() > 0) {
        m_view = View::Table;
        showContent();
        return;
    }
    // With no rows shown, a narrowing query or filter picks the no-results text; with no proxy
    // yet, or nothing narrowing, it picks the no-data text.
    showStatusContent(View::Empty, m_proxy && m_proxy->isNarrowing() ? m_noResults : m_noData);
}

void ListArea::showStatusContent(View view, const StatusContent& content)
{
    m_view = view;
    showStatusView(content);
}
