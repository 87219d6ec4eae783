/*
 * Makes header titles wrap between words: each section's height is measured with word wrap at its
 * current width, the header takes the tallest visible one, and leastWidth gives the floor a column
 * may shrink to. Measurements are cached per column in m_measures, checked against the title and
 * sort indicator, and dropped on font or style changes.
 */
#include "app/widgets/row_table_header.h"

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

RowTableHeader::Measure& RowTableHeader::measureOf(int logicalIndex) const
{
    Measure& measure = m_measures[logicalIndex];
    const QString title = titleOf(logicalIndex);
    // A new title or sort-indicator setting replaces the entry, so its cached widths and size are
    // measured again.
    if (measure.title != title || measure.sortIndicator != isSortIndicatorShown())
        measure = {.title = title, .sortIndicator = isSortIndicatorShown()};
    return measure;
}

int RowTableHeader::margins(int logicalIndex, const QString& title) const
{
    // The one-line section width minus the bold title's width leaves the padding and indicator
    // space the style adds.
    return QHeaderView::sectionSizeFromContents(logicalIndex).width() - titleMetrics().horizontalAdvance(title);
}

int RowTableHeader::leastWidth(int logicalIndex) const
{
    Measure& measure = measureOf(logicalIndex);
    if (measure.leastWidth >= 0)
        return measure.leastWidth;
    const QFontMetrics metrics = titleMetrics();
    int widestWord = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Example: a title of two words 60 and 90 pixels wide with 24 pixels of margins gives a least
    // width of 114.
    for (const QString& word : measure.title.split(spaces, Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
    measure.leastWidth = widestWord + margins(logicalIndex, measure.title);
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
    Measure& measure = measureOf(logicalIndex);
    if (measure.sectionWidth == sectionSize(logicalIndex))
        return measure.size;
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QFontMetrics metrics = titleMetrics();
    // Room for the text is the section width less the margins, never below one pixel.
    const int room = qMax(1, sectionSize(logicalIndex) - (oneLine.width() - metrics.horizontalAdvance(measure.title)));
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, room, unboundedTitleHeight), Qt::TextWordWrap, measure.title).height();
    measure.sectionWidth = sectionSize(logicalIndex);
    // The width stays the one-line width and only the height grows by the wrapped text's extra
    // lines: a 16-pixel line wrapping to 32 adds 16.
    measure.size = {oneLine.width(), oneLine.height() + qMax(0, wrapped - metrics.height())};
    return measure.size;
}

void RowTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Adds word wrap to the alignment so the style draws the title on the lines measured above.
    option->textAlignment = Qt::Alignment::fromInt(option->textAlignment.toInt() | Qt::TextWordWrap);
}

void RowTableHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measures.clear();
    QHeaderView::changeEvent(event);
}
