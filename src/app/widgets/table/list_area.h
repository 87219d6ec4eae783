#pragma once

#include "app/widgets/status_stack.h"
#include "core/load_state.h"

class QVBoxLayout;
class RowFilterProxy;
class RowTableModelBase;
class RowTableView;

// The list part of a page, one view at a time: a progress ring while loading, the table (under an
// optional bar of its own), the empty view when the loaded list shows no row (the no-results
// variant while a search or filter narrows it), the error view with a retry button, a notice, or
// the idle text. While the table or the empty view shows, it follows the proxy as the user types.
// The kit's status stack with the table as its content. ListPageFrame holds one; a page with a
// list beside other parts makes its own and calls showStatus().
class ListArea : public StatusStack {
    Q_OBJECT
public:
    enum class View { Idle, Loading, Table, Empty, Failed, Notice };

    explicit ListArea(QWidget* parent = nullptr);

    void setModel(RowTableModelBase* model, RowFilterProxy* proxy);
    [[nodiscard]] RowTableView* table() const { return m_table; }
    // A bar over the table, shown with it (counts, copy, print, export).
    void setTableBar(QWidget* bar);

    // The empty view's two variants.
    void setEmptyContent(const StatusContent& noData, const StatusContent& noResults);
    void setIdleText(const QString& text);

    // Loaded shows the table or the empty view, by what the proxy shows.
    void showStatus(const LoadStatus& status);
    void showNotice(const StatusContent& notice);
    [[nodiscard]] View view() const { return m_view; }

signals:
    void retryRequested();

private:
    void showLoadedRows();
    void showStatusContent(View view, const StatusContent& content);

    View m_view = View::Idle;
    QString m_idleText;
    QWidget* m_tablePage;
    QVBoxLayout* m_tableLayout;
    RowTableView* m_table;
    QWidget* m_tableBar = nullptr;
    RowFilterProxy* m_proxy = nullptr;
    StatusContent m_noData;
    StatusContent m_noResults;
};
