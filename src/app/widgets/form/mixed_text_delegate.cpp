/*
 * Lets the base fill the item's option, then rewrites its text through rightToLeftShown() before
 * drawing.
 */
#include "app/widgets/form/mixed_text_delegate.h"

#include "core/bidi_text.h"

void MixedTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = rightToLeftShown(option->text);
}
