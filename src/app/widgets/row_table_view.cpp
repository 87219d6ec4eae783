/*
 * Shows a RowTableModelBase, possibly through a proxy, as a read-only table without selection,
 * focus or grid, drawn by RowTableDelegate whose action clicks it re-emits. Column widths are
 * shared out by the model's width weights over the viewport on each resize and model reset.
 */
#include "app/widgets/row_table_view.h"

#include <QHeaderView>

#include "app/widgets/row_table_delegate.h"
#include "app/widgets/row_table_model_base.h"

using namespace Qt::StringLiterals;

RowTableView::RowTableView(QWidget* parent) : QTableView(parent), m_delegate(new RowTableDelegate(this))
{
    setObjectName(u"rowTable"_s);
    setProperty("surfaceRole", u"card"_s);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    connect(m_delegate, &RowTableDelegate::actionTriggered, this, &RowTableView::actionTriggered);
}

void RowTableView::setRowModel(RowTableModelBase* model, QAbstractItemModel* shown)
{
    m_rowModel = model;
    // The proxy, when given, is what is displayed; the weights are still read from the source
    // model.
    setModel(shown ? shown : model);
    connect(model, &QAbstractItemModel::modelReset, this, &RowTableView::shareWidth);
    shareWidth();
}

void RowTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
}

void RowTableView::shareWidth()
{
    if (!m_rowModel)
        return;
    const int columns = m_rowModel->columnCount();
    int totalWeight = 0;
    for (int column = 0; column < columns; ++column)
        totalWeight += qMax(0, m_rowModel->columnWidth(column));
    // Negative weights count as zero; when all are zero the widths are left as they are.
    if (totalWeight == 0)
        return;
    const int available = viewport()->width();
    for (int column = 0; column < columns; ++column) {
        const int share = available * qMax(0, m_rowModel->columnWidth(column)) / totalWeight;
        // Example: a 900-pixel viewport with weights 3, 1 and 2 gives 450, 150 and 300; integer
        // division may leave a few pixels over, and no column goes below the header's size hint.
        setColumnWidth(column, qMax(share, horizontalHeader()->sectionSizeHint(column)));
    }
}
