#include "app/widgets/row_table_header.h"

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

int RowTableHeader::leastWidth(int logicalIndex) const
{
    const QString title = titleOf(logicalIndex);
    const QFontMetrics metrics = titleMetrics();
    const int margins = QHeaderView::sectionSizeFromContents(logicalIndex).width() - metrics.horizontalAdvance(title);
    int widestWord = 0;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : title.split(spaces, Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
    return widestWord + margins;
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
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString title = titleOf(logicalIndex);
    const QFontMetrics metrics = titleMetrics();
    const int margins = oneLine.width() - metrics.horizontalAdvance(title);
    const int room = qMax(1, sectionSize(logicalIndex) - margins);
    const int wrapped = metrics.boundingRect(QRect(0, 0, room, unboundedTitleHeight), Qt::TextWordWrap, title).height();
    return {oneLine.width(), oneLine.height() + qMax(0, wrapped - metrics.height())};
}

void RowTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->textAlignment = Qt::Alignment::fromInt(option->textAlignment.toInt() | Qt::TextWordWrap);
}
