/*
 * Builds a list page as a vertical stack: a PageBar title bar, then a body holding the search row,
 * an optional filter bar and the ListArea. The body can be wrapped in a scroll area. The frame
 * owns one RowFilterProxy between the page's model and the table, and the search field feeds its
 * query. Status, notice and empty-view calls are handed straight to the ListArea. Buttons added
 * later are placed in the tab order where they read, and each show moves the table to the end of
 * that order.
 */
#include "app/widgets/table/list_page_frame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/page_bar.h"
#include "app/widgets/tab_stops.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "app/widgets/table/row_table_view.h"

using namespace Qt::StringLiterals;

ListPageFrame::ListPageFrame(Navigator& navigator, const Options& options, QWidget* parent)
    : QWidget(parent), m_proxy(new RowFilterProxy(this)), m_layout(new QVBoxLayout(this)), m_area(new ListArea(this))
{
    setObjectName(u"listPageFrame"_s);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // buildTitleBar sets the table's accessible name, so it relies on m_area already being made in
    // the initialiser list.
    m_layout->addWidget(buildTitleBar(navigator, options));
    auto* body = new QWidget(this);
    body->setObjectName(u"listPageBody"_s);
    body->setProperty("surfaceRole", u"pageBody"_s);
    auto* column = new QVBoxLayout(body);
    column->addWidget(buildSearchRow(options));
    column->addWidget(m_area, 1);
    // scrolling() puts the body inside the scroll area, so the layout gets either the scroll area
    // or the body itself, never both.
    m_layout->addWidget(options.scrollsWhenLow ? scrolling(body) : body, 1);
    m_area->setIdleText(options.idleText);
    m_area->table()->setAlternatingRowColors(options.zebraRows);
    m_area->setEmptyContent(options.noData, options.noResults);
    connect(m_area, &ListArea::retryRequested, this, &ListPageFrame::retryRequested);
    connect(m_area->table(), &RowTableView::actionTriggered, this, &ListPageFrame::actionTriggered);
}

void ListPageFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Redone on every show, since buttons and bars added after construction would otherwise follow
    // the table in focus order.
    placeTableLastInTabOrder();
}

// The table is made before the bars above it and the page's buttons and filters, yet reads last.
void ListPageFrame::placeTableLastInTabOrder()
{
    RowTableView* table = m_area->table();
    QList<QWidget*> stops = tabStopsIn(*this);
    stops.removeAll(table);
    // The table is removed from the list first so it is never chained after itself.
    QWidget::setTabOrder(stops.isEmpty() ? nullptr : stops.last(), table);
}

QWidget* ListPageFrame::scrolling(QWidget* body)
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"listPageScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    return scroll;
}

QWidget* ListPageFrame::buildTitleBar(Navigator& navigator, const Options& options)
{
    auto* bar = new PageBar(options.title, this);
    if (!options.backLocation.isEmpty())
        bar->addBackButton([&navigator, location = options.backLocation] { navigator.go(location); });
    m_title = bar->titleLabel();
    m_area->table()->setAccessibleName(options.title);
    m_titleButtons = bar->trailingLayout();
    m_refresh = bar->addIconButton(u"refresh"_s, options.refreshToolTip, u"refreshButton"_s);
    connect(m_refresh, &QToolButton::clicked, this, &ListPageFrame::refreshRequested);
    return bar;
}

QWidget* ListPageFrame::buildSearchRow(const Options& options)
{
    auto* tools = new QWidget(this);
    tools->setObjectName(u"listPageTools"_s);
    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    if (!options.searchHint.isEmpty()) {
        m_search = new QLineEdit(tools);
        m_search->setObjectName(u"searchField"_s);
        m_search->setPlaceholderText(options.searchHint);
        m_search->addAction(materialIcon(u"search"_s, AppTheme::grey), QLineEdit::LeadingPosition);
        // A clear button follows the text while there is any.
        QAction* clear = m_search->addAction(materialIcon(u"close"_s, AppTheme::grey), QLineEdit::TrailingPosition);
        clear->setObjectName(u"clearSearchAction"_s);
        clear->setVisible(false);
        connect(clear, &QAction::triggered, m_search, &QLineEdit::clear);
        connect(m_search, &QLineEdit::textChanged, clear,
                [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
        // setQuery ignores a repeated query, while searchChanged is emitted on every text change.
        connect(m_search, &QLineEdit::textChanged, m_proxy, &RowFilterProxy::setQuery);
        connect(m_search, &QLineEdit::textChanged, this, &ListPageFrame::searchChanged);
        row->addWidget(m_search, 1);
    } else {
        // Without a search field, a stretch pushes the action buttons to the row's end.
        row->addStretch(1);
    }
    m_actions = new QHBoxLayout;
    row->addLayout(m_actions);
    column->addLayout(row);
    return tools;
}

void ListPageFrame::setModel(RowTableModelBase* model)
{
    m_model = model;
    m_proxy->setSourceModel(model);
    m_area->setModel(model, m_proxy);
}

void ListPageFrame::clearSearch()
{
    if (m_search)
        m_search->clear();
}

QPushButton* ListPageFrame::addActionButton(const QString& text, const QString& icon, const QString& kind)
{
    auto* button = labelledButton(text, icon, kind, this);
    m_actions->addWidget(button);
    // A filter bar made before the button stands below its row: the button still comes first.
    QWidget* before = m_actions->count() > 1 ? m_actions->itemAt(m_actions->count() - 2)->widget()
                                             : (m_search ? static_cast<QWidget*>(m_search) : m_refresh);
    // The new button follows the previous action button; the first one follows the search field,
    // or the refresh button when there is none. For example, after two earlier buttons the count
    // is 3, and item 1 is the button before.
    QWidget::setTabOrder(before, button);
    return button;
}

QPushButton* ListPageFrame::addTitleButton(const QString& text, const QString& icon, const QString& kind)
{
    auto* button = labelledButton(text, icon, kind, this);
    m_titleButtons->addWidget(button);
    // Made after the search row, the button still comes before the refresh button, as it reads.
    QWidget* before = m_refresh->previousInFocusChain();
    // Walks back over widgets that take no focus to the nearest one that does, and chains the
    // button after it.
    while (before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    QWidget::setTabOrder(before, button);
    return button;
}

void ListPageFrame::setFilterBar(QWidget* bar)
{
    delete m_filterBar;
    m_filterBar = bar;
    if (!bar)
        return;
    auto* body = m_area->parentWidget();
    // Index 1 puts the bar under the search row at index 0 and above the list area. This relies on
    // the body's layout being the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(body->layout())->insertWidget(1, bar);
}

void ListPageFrame::setTableBar(QWidget* bar)
{
    m_area->setTableBar(bar);
}

void ListPageFrame::showStatus(const LoadStatus& status)
{
    m_area->showStatus(status);
}

void ListPageFrame::showNotice(const StatusContent& notice)
{
    m_area->showNotice(notice);
}

void ListPageFrame::setEmptyContent(const StatusContent& noData, const StatusContent& noResults)
{
    m_area->setEmptyContent(noData, noResults);
}

QList<QStringList> ListPageFrame::shownCsvRows(const RowTableModelBase::ExportOptions& options) const
{
    // Maps the shown rows back to model rows, so the export follows the current search, filters
    // and sort; with no model it yields no rows.
    return m_model ? m_model->csvRows(m_proxy->sourceRows(), options) : QList<QStringList>();
}

QString ListPageFrame::shownClipboardText(const RowTableModelBase::ExportOptions& options) const
{
    return RowTableModelBase::clipboardText(shownCsvRows(options));
}
