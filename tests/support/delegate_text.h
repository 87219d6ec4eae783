#pragma once

#include <gtest/gtest.h>

#include <QStyledItemDelegate>

// The text a styled delegate draws for an index, as its own initStyleOption prepares it (protected,
// so reached through a subclass's member pointer).
struct OptionPeek : QStyledItemDelegate {
    static QString shownText(QAbstractItemDelegate* delegate, const QModelIndex& index)
    {
        QStyleOptionViewItem option;
        auto* styled = dynamic_cast<QStyledItemDelegate*>(delegate);
        EXPECT_NE(styled, nullptr);
        if (styled)
            (styled->*(&OptionPeek::initStyleOption))(&option, index);
        return option.text;
    }
};
