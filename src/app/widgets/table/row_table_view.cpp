#include "app/widgets/table/row_table_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_header.h"
#include "app/widgets/table/row_table_model_base.h"

using namespace Qt::StringLiterals;

namespace {

// The rows of a new list whose words set the columns' least widths.
constexpr int sampledRows = 24;
// A column narrower than this (a position, a count) never gives way.
constexpr int leastGivingWidth = 48;

// When even the least widths do not fit, the wrapped text columns give way, the least needed
// first: those of the smallest share of the table, each down to half its least width, in
// proportion to what it holds above that. Their longest words are elided rather than the table
// scrolling sideways; dates, times, ranges and codes keep their widths.
void squeezeIntoRoom(std::vector<int>& least, const std::vector<int>& weights, const std::vector<bool>& givesWay,
                     int room)
{
    std::vector<int> levels;
    for (size_t column = 0; column < least.size(); ++column) {
        if (givesWay[column])
            levels.push_back(weights[column]);
    }
    std::ranges::sort(levels);
    const auto [end, last] = std::ranges::unique(levels);
    levels.erase(end, last);
    for (const int level : levels) {
        const int excess = std::accumulate(least.begin(), least.end(), 0) - room;
        if (excess <= 0)
            return;
        int spare = 0;
        for (size_t column = 0; column < least.size(); ++column)
            spare += givesWay[column] && weights[column] == level ? least[column] - least[column] / 2 : 0;
        if (spare <= 0)
            continue;
        const double given = std::min(1.0, double(excess) / spare);
        for (size_t column = 0; column < least.size(); ++column) {
            if (givesWay[column] && weights[column] == level)
                least[column] -= int(std::ceil((least[column] - least[column] / 2) * given));
        }
    }
}

// While it updates, a header finds where each resized row stands by walking every row above it;
// with its updates off it only stores the heights, which the view lays out once afterwards.
[[nodiscard]] auto updatesOff(QHeaderView* header)
{
    header->setUpdatesEnabled(false);
    return qScopeGuard([header] { header->setUpdatesEnabled(true); });
}

// Where a menu of `size` opens from `row`: under it, from its leading edge towards the trailing
// one, or above it where there is no room below, and kept within `room`. QMenu::popup takes the
// point as the menu's top left in either direction.
QPoint menuPlacement(const QRect& row, const QSize& size, const QRect& room, Qt::LayoutDirection direction)
{
    const int x = direction == Qt::RightToLeft ? row.right() - size.width() + 1 : row.left();
    const int below = row.bottom() + 1;
    const int y = below + size.height() - 1 <= room.bottom() ? below : row.top() - size.height();
    return {std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width() + 1)),
            std::clamp(y, room.top(), std::max(room.top(), room.bottom() - size.height() + 1))};
}

} // namespace

RowTableView::RowTableView(QWidget* parent)
    : QTableView(parent), m_delegate(new RowTableDelegate(this)), m_header(new RowTableHeader(this))
{
    setObjectName(u"rowTable"_s);
    setProperty("surfaceRole", u"card"_s);
    setHorizontalHeader(m_header);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reached by Tab, left by Tab: the arrows move between the rows. A click on a row's button
    // leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setTabKeyNavigation(false);
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    m_header->setHighlightSections(false);
    m_header->setSectionsClickable(false);
    m_header->setSectionResizeMode(QHeaderView::Fixed);
    // The widths come from the titles and the cells' words (shareWidth), not from the widest glyph
    // of the font, which would make every column as wide as an Arabic ligature allows.
    m_header->setMinimumSectionSize(1);
    connect(m_delegate, &RowTableDelegate::actionTriggered, this, &RowTableView::actionTriggered);
}

void RowTableView::setRowModel(RowTableModelBase* model, QAbstractItemModel* shown)
{
    QAbstractItemModel* previous = QTableView::model();
    m_rowModel = model;
    setModel(shown ? shown : model);
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    followShownRows(QTableView::model());
    startOver();
}

void RowTableView::followShownRows(QAbstractItemModel* shown)
{
    connect(shown, &QAbstractItemModel::modelReset, this, &RowTableView::startOver);
    connect(shown, &QAbstractItemModel::layoutChanged, this, [this] {
        m_measured.assign(m_measured.size(), false);
        estimateRows(0, QTableView::model()->rowCount() - 1);
    });
    connect(shown, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        const bool wasEmpty = m_measured.empty();
        m_measured.insert(m_measured.begin() + first, size_t(last - first + 1), false);
        estimateRows(first, last);
        if (wasEmpty)
            findLeastWidths();
    });
    connect(shown, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        m_measured.erase(m_measured.begin() + first, m_measured.begin() + last + 1);
    });
    connect(shown, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& end) {
        std::fill(m_measured.begin() + topLeft.row(), m_measured.begin() + end.row() + 1, false);
        estimateRows(topLeft.row(), end.row());
    });
}

// A new list: every row starts at its estimated height and the columns share the width anew.
void RowTableView::startOver()
{
    m_measured.assign(size_t(QTableView::model()->rowCount()), false);
    estimateRows(0, QTableView::model()->rowCount() - 1);
    findLeastWidths();
}

void RowTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
}

void RowTableView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (m_leastWidthsDue)
        findLeastWidths();
}

bool RowTableView::viewportEvent(QEvent* event)
{
    // The rows about to be painted get their true heights first.
    if (event->type() == QEvent::Paint)
        fitRowsInView();
    return QTableView::viewportEvent(event);
}

void RowTableView::findLeastWidths()
{
    if (!m_rowModel)
        return;
    m_leastWidthsDue = !isVisible();
    if (m_leastWidthsDue)
        return;
    QAbstractItemModel* shown = QTableView::model();
    const int rows = qMin(shown->rowCount(), sampledRows);
    m_samples.assign(size_t(m_rowModel->columnCount()), {});
    for (int column = 0; column < m_rowModel->columnCount(); ++column) {
        for (int row = 0; row < rows; ++row)
            m_samples[size_t(column)].push_back(RowTableDelegate::sampleOf(shown->index(row, column)));
    }
    for (std::vector<int>& widths : m_leastWidths)
        widths.clear();
    const std::vector<int>& least = leastWidthsAt(0);
    m_givesWay.assign(size_t(m_rowModel->columnCount()), false);
    for (int column = 0; column < m_rowModel->columnCount(); ++column) {
        const std::vector<CellSample>& cells = m_samples[size_t(column)];
        m_givesWay[size_t(column)] = m_rowModel->columnKind(column) == CellKind::Text &&
                                     least[size_t(column)] >= leastGivingWidth &&
                                     (cells.empty() || !cells.front().rule.unbroken);
    }
    shareWidth();
}

const std::vector<int>& RowTableView::leastWidthsAt(size_t step)
{
    std::vector<int>& least = m_leastWidths.at(step);
    if (!least.empty() || !m_rowModel)
        return least;
    const CellDensity& density = CellDensity::steps().at(step);
    least.assign(size_t(m_rowModel->columnCount()), 0);
    for (int column = 0; column < m_rowModel->columnCount(); ++column) {
        int widest = m_header->leastWidth(column, density);
        for (const CellSample& cell : m_samples.at(size_t(column)))
            widest = qMax(widest, RowTableDelegate::leastWidth(cell, density));
        least[size_t(column)] = widest;
    }
    return least;
}

// A change of density has the rows measured again as they come into view, at their new size; the
// others keep their estimates until then, so that a long list is not walked again.
bool RowTableView::setDensity(const CellDensity& density)
{
    if (density == m_delegate->density())
        return false;
    m_delegate->setDensity(density);
    m_header->setDensity(density);
    m_measured.assign(m_measured.size(), false);
    return true;
}

// Each column gets its weight's share of the width; a column whose share is below its least
// width takes that, and the others share what is left. When even the least widths do not fit,
// the cells are set closer, a density at a time; when they do not fit at the closest either, the
// wrapped text columns give way (squeezeIntoRoom), and only then does the table scroll sideways.
// No least width passes half the table's: one word of thousands of letters does not push the
// other columns out of view.
void RowTableView::shareWidth()
{
    if (!m_rowModel || m_givesWay.size() != size_t(m_rowModel->columnCount()))
        return;
    const int columns = m_rowModel->columnCount();
    const auto neededAt = [this](size_t step) {
        std::vector<int> least(leastWidthsAt(step));
        for (int& width : least)
            width = qMin(width, viewport()->width() / 2);
        return least;
    };
    size_t step = 0;
    std::vector<int> least = neededAt(step);
    while (step + 1 < CellDensity::stepCount && std::accumulate(least.begin(), least.end(), 0) > viewport()->width())
        least = neededAt(++step);
    if (setDensity(CellDensity::steps().at(step))) {
        // The titles are measured again in their new room and size, to the pixel.
        for (std::vector<int>& widths : m_leastWidths)
            widths.clear();
        least = neededAt(step);
    }
    std::vector<int> weights(static_cast<size_t>(columns), 0);
    for (int column = 0; column < columns; ++column)
        weights[size_t(column)] = m_rowModel->columnWidth(column);
    squeezeIntoRoom(least, weights, m_givesWay, viewport()->width());
    std::vector<int> widths(least);
    std::vector<bool> atLeast(size_t(columns), false);
    bool settled = false;
    while (!settled) {
        int room = viewport()->width();
        int weight = 0;
        for (int column = 0; column < columns; ++column) {
            if (atLeast[size_t(column)])
                room -= least[size_t(column)];
            else
                weight += qMax(0, m_rowModel->columnWidth(column));
        }
        settled = true;
        for (int column = 0; column < columns && weight > 0; ++column) {
            if (atLeast[size_t(column)])
                continue;
            const int share = qMax(0, room) * qMax(0, m_rowModel->columnWidth(column)) / weight;
            widths[size_t(column)] = qMax(share, least[size_t(column)]);
            if (share < least[size_t(column)]) {
                atLeast[size_t(column)] = true;
                settled = false;
            }
        }
    }
    bool changed = false;
    for (int column = 0; column < columns; ++column) {
        changed = changed || widths[size_t(column)] != columnWidth(column);
        setColumnWidth(column, widths[size_t(column)]);
    }
    if (!changed)
        return;
    // Text and titles wrap anew at other widths.
    m_measured.assign(m_measured.size(), false);
    updateGeometries();
}

void RowTableView::estimateRows(int first, int last)
{
    if (!m_rowModel || first > last)
        return;
    QAbstractItemModel* shown = QTableView::model();
    // Rows of as many lines are as tall: each count is measured from the fonts once.
    std::map<int, int> heights;
    const auto quiet = updatesOff(verticalHeader());
    for (int row = first; row <= last; ++row) {
        const int lines = shown->index(row, 0).data(RowTableModelBase::LinesRole).toInt();
        auto [known, isNew] = heights.try_emplace(lines, 0);
        if (isNew)
            known->second = m_delegate->estimatedRowHeight(*m_rowModel, lines);
        if (rowHeight(row) != known->second)
            setRowHeight(row, known->second);
    }
}

void RowTableView::fitRowsInView()
{
    const int first = rowAt(0);
    if (first < 0)
        return;
    const int bottom = viewport()->height();
    const int rows = QTableView::model()->rowCount();
    const auto quiet = updatesOff(verticalHeader());
    for (int row = first, top = rowViewportPosition(first); row < rows && top < bottom; ++row) {
        if (!m_measured[size_t(row)]) {
            m_measured[size_t(row)] = true;
            const int height = measuredHeight(row);
            if (height != rowHeight(row))
                setRowHeight(row, height);
        }
        top += rowHeight(row);
    }
}

int RowTableView::measuredHeight(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int height = 0;
    for (int column = 0; column < QTableView::model()->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const QModelIndex index = QTableView::model()->index(row, column);
        option.rect = QRect(0, 0, columnWidth(column), 0);
        height = qMax(height, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    return height;
}

void RowTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    constexpr int ring = 2;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::focus, ring));
    const QRect row(0, rowViewportPosition(current.row()), viewport()->width(), rowHeight(current.row()));
    painter.drawRoundedRect(QRectF(row).adjusted(ring / 2.0, ring / 2.0, -ring / 2.0, -ring / 2.0), 4, 4);
}

// The ring goes round the whole row, not only the cell Qt repaints.
void RowTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

void RowTableView::keyPressEvent(QKeyEvent* event)
{
    const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    const bool menuKey = pressed == QKeySequence(Qt::Key_Menu) || pressed == QKeySequence(Qt::SHIFT | Qt::Key_F10);
    if (menuKey && !currentRowActions().isEmpty()) {
        showCurrentRowMenu();
        return;
    }
    if (triggerCurrentRowActionOn(pressed))
        return;
    QTableView::keyPressEvent(event);
}

QList<QKeySequence> RowTableView::keysOf(RowActionKind kind)
{
    switch (kind) {
    case RowActionKind::Edit:
        return {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    case RowActionKind::Delete:
        return {QKeySequence(Qt::Key_Delete)};
    case RowActionKind::Other:
        break;
    }
    return {};
}

QList<CellAction> RowTableView::currentRowActions() const
{
    const QModelIndex current = currentIndex();
    if (!m_rowModel || !current.isValid())
        return {};
    QList<CellAction> actions;
    for (int column = 0; column < m_rowModel->columnCount(); ++column) {
        if (m_rowModel->columnKind(column) == CellKind::Actions)
            actions += current.siblingAtColumn(column).data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    }
    return actions;
}

bool RowTableView::triggerCurrentRowActionOn(const QKeySequence& pressed)
{
    const QList<CellAction> actions = currentRowActions();
    const auto bound = std::find_if(actions.begin(), actions.end(), [&pressed](const CellAction& action) {
        return keysOf(action.kind).contains(pressed);
    });
    if (bound == actions.end())
        return false;
    emit actionTriggered(currentIndex().data(RowTableModelBase::SourceRowRole).toInt(), bound->name);
    return true;
}

// The menu drops from the row's leading edge, under the row, inside the window.
void RowTableView::showCurrentRowMenu()
{
    const int sourceRow = currentIndex().data(RowTableModelBase::SourceRowRole).toInt();
    auto* menu = new QMenu(this);
    menu->setObjectName(u"rowActionsMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CellAction& action : currentRowActions()) {
        QAction* item =
            menu->addAction(materialIcon(action.icon, AppTheme::roleColor(action.colorRole)), action.toolTip);
        // Shown beside the action, as the key that presses it from the row.
        if (const QList<QKeySequence> keys = keysOf(action.kind); !keys.isEmpty()) {
            item->setShortcut(keys.first());
            item->setShortcutVisibleInContextMenu(true);
        }
        connect(item, &QAction::triggered, this,
                [this, sourceRow, name = action.name] { emit actionTriggered(sourceRow, name); });
    }
    const int row = currentIndex().row();
    const QRect shownRow(viewport()->mapToGlobal(QPoint(0, rowViewportPosition(row))),
                         QSize(viewport()->width(), rowHeight(row)));
    const QRect screenRoom = screen()->availableGeometry();
    const QRect windowRoom = window()->geometry().intersected(screenRoom);
    menu->popup(
        menuPlacement(shownRow, menu->sizeHint(), windowRoom.isEmpty() ? screenRoom : windowRoom, layoutDirection()));
    // Opened from the keyboard, the keys go on from the first entry at once.
    const QList<QAction*> entries = menu->actions();
    const auto first = std::ranges::find_if(entries, &QAction::isEnabled);
    if (first != entries.end())
        menu->setActiveAction(*first);
}
