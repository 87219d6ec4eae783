/*
 * Stacks four pages (an idle text, a loading ring, a status view and the table) and shows one at a
 * time by the load phase and by the rows the filter proxy leaves. m_view records the state shown:
 * proxy signals switch between the table and the empty notice only in the loaded states, and the
 * status view's button asks for a retry only after a failure. Until setModel gives it a proxy, a
 * loaded area shows the no-data notice.
 */
#include "app/widgets/list_area.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/centred.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/row_filter_proxy.h"
#include "app/widgets/row_table_model_base.h"
#include "app/widgets/row_table_view.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int loadingDiameter = 40;

} // namespace

ListArea::ListArea(QWidget* parent)
    : QStackedWidget(parent), m_idle(new QLabel(CommonTexts::startLoading)), m_status(new StatusView(this)),
      m_tablePage(new QWidget(this)), m_table(new RowTableView(m_tablePage)), m_errorTitle(CommonTexts::loadFailed)
{
    setObjectName(u"listArea"_s);
    m_idle->setObjectName(u"idleText"_s);
    m_idle->setProperty("textRole", u"muted"_s);
    m_idle->setAlignment(Qt::AlignCenter);
    m_idle->setWordWrap(true);
    auto* ring = new ProgressRing(loadingDiameter);
    m_loading = centred(ring, this);
    m_loading->setObjectName(u"loadingView"_s);
    m_tableLayout = new QVBoxLayout(m_tablePage);
    m_tableLayout->setContentsMargins(0, 0, 0, 0);
    m_tableLayout->addWidget(m_table, 1);
    m_tablePage->setObjectName(u"tableView"_s);
    m_status->setObjectName(u"statusView"_s);

    // The idle label is added wrapped by centred(), so showStatus reaches it by index 0 rather
    // than by widget.
    addWidget(centred(m_idle, this));
    addWidget(m_loading);
    addWidget(m_status);
    addWidget(m_tablePage);
    // One status view shows failures, notices and empty results; only in the Failed state does its
    // button mean retry.
    connect(m_status, &StatusView::buttonClicked, this, [this] {
        if (m_view == View::Failed)
            emit retryRequested();
    });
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
    // The previous bar is deleted, so the area owns each bar handed in; passing null just removes
    // the current one.
    delete m_tableBar;
    m_tableBar = bar;
    if (bar)
        m_tableLayout->insertWidget(0, bar);
}

void ListArea::setEmptyContent(const StatusContent& noData, const StatusContent& noResults)
{
    m_noData = noData;
    m_noResults = noResults;
    // Refreshes at once when rows are on show, so the new texts replace an empty notice already
    // displayed.
    if (m_view == View::Empty || m_view == View::Table)
        showLoadedRows();
}

void ListArea::setIdleText(const QString& text)
{
    m_idle->setText(text);
}

void ListArea::setErrorTitle(const QString& title)
{
    m_errorTitle = title;
}

void ListArea::showStatus(const LoadStatus& status)
{
    switch (status.phase) {
    case LoadStatus::Phase::Idle:
        m_view = View::Idle;
        setCurrentIndex(0);
        return;
    case LoadStatus::Phase::Loading:
        m_view = View::Loading;
        setCurrentWidget(m_loading);
        return;
    case LoadStatus::Phase::Loaded:
        m_view = View::Table;
        showLoadedRows();
        return;
    case LoadStatus::Phase::Failed:
        showStatusContent(View::Failed, {.icon = u"error_outline"_s,
                                         .iconRole = u"danger"_s,
                                         .title = m_errorTitle,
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

const StatusContent& ListArea::statusContent() const
{
    return m_status->content();
}

void ListArea::showLoadedRows()
{
    // Ignored while idle, loading, failed or showing a notice, so a search or reset arriving then
    // does not pull the table over that page.
    if (m_view != View::Table && m_view != View::Empty)
        return;
    if (m_proxy && m_proxy->rowCount() > 0) {
        m_view = View::Table;
        setCurrentWidget(m_tablePage);
        return;
    }
    // With no visible rows, a proxy narrowing by a search shows noResults; otherwise, or with no
    // proxy, noData.
    showStatusContent(View::Empty, m_proxy && m_proxy->isNarrowing() ? m_noResults : m_noData);
}

void ListArea::showStatusContent(View view, const StatusContent& content)
{
    m_view = view;
    m_status->setContent(content);
    setCurrentWidget(m_status);
}
