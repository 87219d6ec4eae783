/*
 * Shrinks a line edit's minimum width from the font's widest glyph down to room for four zero
 * digits.
 */
#include "app/widgets/field_line_edit.h"

namespace {

constexpr int shortestShownDigits = 4;

} // namespace

QSize FieldLineEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int room = metrics.horizontalAdvance(QLatin1Char('0')) * shortestShownDigits;
    // For example, a widest glyph of 40 px and a '0' of 8 px give room 32, so the width drops by
    // 8; it is never widened.
    size.rwidth() -= qMax(0, metrics.maxWidth() - room);
    return size;
}
