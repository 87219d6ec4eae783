#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "support/checked_models.h"
#include "support/typing.h"

// What a test of a list page reads and does through the page's frame: the shown rows, the list
// area's view, the search, the action buttons of a row and the snack bar. The page's models run
// under the model tester meanwhile.
class ListPageDriver {
public:
    explicit ListPageDriver(QWidget* page) : m_page(page) { checkModels(page); }

    [[nodiscard]] ListArea& area() const { return *frame().findChild<ListArea*>(QStringLiteral("listArea")); }
    [[nodiscard]] RowTableView* table() const { return area().table(); }
    [[nodiscard]] ListArea::View view() const { return area().view(); }
    [[nodiscard]] QString statusTitle() const { return area().statusContent().title; }
    [[nodiscard]] QString cell(int shownRow, int column, int role = Qt::DisplayRole) const
    {
        return table()->model()->index(shownRow, column).data(role).toString();
    }
    [[nodiscard]] QStringList column(int column = 0) const
    {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << cell(row, column);
        return texts;
    }
    [[nodiscard]] int shownRowOf(const QString& name) const { return int(column().indexOf(name)); }

    void search(const QString& text) const
    {
        auto* field = frame().findChild<QLineEdit*>(QStringLiteral("searchField"));
        field->clear();
        typeText(field, text);
    }
    // Clicks the action button at `position` among those the row shows.
    void clickAction(const QString& name, int actionsColumn, int position) const
    {
        RowTableView* tableView = table();
        const QModelIndex index = tableView->model()->index(shownRowOf(name), actionsColumn);
        QStyleOptionViewItem option;
        option.rect = tableView->visualRect(index);
        option.direction = tableView->layoutDirection();
        const int count = int(index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>().size());
        QTest::mouseClick(tableView->viewport(), Qt::LeftButton, {},
                          RowTableDelegate::actionRects(count, option)[position].center());
    }
    [[nodiscard]] QString snack() const
    {
        const SnackBar* bar = SnackBar::shownIn(m_page);
        return bar ? bar->text() : QString();
    }
    [[nodiscard]] std::optional<SnackBar::Kind> snackKind() const
    {
        const SnackBar* bar = SnackBar::shownIn(m_page);
        return bar ? std::optional(bar->kind()) : std::nullopt;
    }
    // Runs what the page queued for after its dialogs, and lets closed dialogs go.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    [[nodiscard]] ListPageFrame& frame() const { return *m_page->findChild<ListPageFrame*>(); }

    QWidget* m_page;
};
