#include "app/widgets/table/row_table_header.h"

#include <QEvent>
#include <QRegularExpression>
#include <QStyleOptionHeader>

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
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold);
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
    Measure measure = measureOf(logicalIndex);
    if (measure.leastWidth >= 0)
        return measure.leastWidth;
    const QFontMetrics metrics = titleMetrics();
    int widestWord = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : measure.title.split(spaces, Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
    measure.leastWidth = widestWord + margins(logicalIndex, measure.title);
    m_measures.insert(logicalIndex, measure);
    return measure.leastWidth;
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
