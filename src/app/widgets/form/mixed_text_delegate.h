#pragma once

#include <QStyledItemDelegate>

// The entries of a right-to-left list drawn in their reading order: an Arabic entry keeps the signs
// of its Latin names ("البرمجة بلغة C++", not "++C"), a Latin one reads left to right.
class MixedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
