#include "app/widgets/table/row_table_header.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionHeader>

#include "app/widgets/table/cell_text_lines.h"

namespace {

// Room enough for any title's lines.
constexpr int unboundedTitleHeight = 10000;

} // namespace

RowTableHeader::RowTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideNone);
}

QString RowTableHeader::titleOf(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

// The titles are drawn bold by the theme.
QFontMetrics RowTableHeader::titleMetrics() const
{
    return QFontMetrics(titleFont(m_density));
}

QFont RowTableHeader::titleFont(const CellDensity& density) const
{
    QFont bold = font();
    if (density.textSize != m_density.textSize)
        bold.setPixelSize(density.textSize);
    bold.setBold(true);
    return bold;
}

// A copy, never a reference into the measures: Qt can call back into the header while a title is
// measured (a posted resize, a style), and such a call may add to the measures or forget them.
// The header is styled first, so that nothing is measured in a font its style sheet replaces.
RowTableHeader::Measure RowTableHeader::measureOf(int logicalIndex) const
{
    ensurePolished();
    const QString title = titleOf(logicalIndex);
    Measure measure = m_measures.value(logicalIndex);
    if (measure.title != title || measure.sortIndicator != isSortIndicatorShown())
        measure = {.title = title, .sortIndicator = isSortIndicatorShown()};
    return measure;
}

int RowTableHeader::margins(int logicalIndex, const QString& title) const
{
    return QHeaderView::sectionSizeFromContents(logicalIndex).width() - titleMetrics().horizontalAdvance(title);
}

int RowTableHeader::leastWidth(int logicalIndex) const
{
    return leastWidth(logicalIndex, m_density);
}

int RowTableHeader::leastWidth(int logicalIndex, const CellDensity& density) const
{
    Measure measure = measureOf(logicalIndex);
    if (measure.margins < 0) {
        measure.margins = margins(logicalIndex, measure.title);
        measure.leastWidth = leastTextWidth(measure.title, titleFont(m_density), {}) + measure.margins;
        m_measures.insert(logicalIndex, measure);
    }
    if (density == m_density)
        return measure.leastWidth;
    // The sheet sets a title's room beside it as the cells have theirs; the style may round the
    // title's width in another size a pixel the other way.
    constexpr int rounding = 1;
    const int room = measure.margins + 2 * (density.paddingX - m_density.paddingX) + rounding;
    return leastTextWidth(measure.title, titleFont(density), {}) + room;
}

void RowTableHeader::setDensity(const CellDensity& density)
{
    if (density == m_density)
        return;
    const CellDensity& theme = CellDensity::steps().front();
    QFont titles;
    if (density.textSize != theme.textSize) {
        titles = font();
        titles.setPixelSize(density.textSize);
    }
    m_density = density;
    setProperty("density", density.paddingX != theme.paddingX ? QVariant(QStringLiteral("tight")) : QVariant());
    style()->unpolish(this);
    style()->polish(this);
    // Set after the sheet, which gives the header its font again. An unset font takes the table's.
    setFont(titles);
    m_measures.clear();
    updateGeometry();
}

QSize RowTableHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    for (int section = 0; section < count(); ++section) {
        if (!isSectionHidden(section))
            hint.setHeight(qMax(hint.height(), sectionSizeFromContents(section).height()));
    }
    return hint;
}

QSize RowTableHeader::sectionSizeFromContents(int logicalIndex) const
{
    const int sectionWidth = sectionSize(logicalIndex);
    Measure measure = measureOf(logicalIndex);
    if (measure.sectionWidth == sectionWidth)
        return measure.size;
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QFontMetrics metrics = titleMetrics();
    const int room = qMax(1, sectionWidth - (oneLine.width() - metrics.horizontalAdvance(measure.title)));
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, room, unboundedTitleHeight), Qt::TextWordWrap, measure.title).height();
    measure.sectionWidth = sectionWidth;
    measure.size = {oneLine.width(), oneLine.height() + qMax(0, wrapped - metrics.height())};
    m_measures.insert(logicalIndex, measure);
    return measure.size;
}

void RowTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->textAlignment = Qt::Alignment::fromInt(option->textAlignment.toInt() | Qt::TextWordWrap);
    // A column that gave way below its title's longest word shows the title elided on one line.
    if (sectionSize(logicalIndex) < leastWidth(logicalIndex)) {
        const QString title = option->text;
        option->text =
            titleMetrics().elidedText(title, Qt::ElideRight, sectionSize(logicalIndex) - margins(logicalIndex, title));
    }
}

void RowTableHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measures.clear();
    QHeaderView::changeEvent(event);
}
