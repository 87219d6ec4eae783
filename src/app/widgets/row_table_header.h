#pragma once

#include <QHeaderView>

// The heading row of a RowTableView. A title wraps between its words when its column is
// narrower than it, the row growing to the tallest title; a column is never narrower than the
// longest word of its title.
class RowTableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RowTableHeader(QWidget* parent = nullptr);

    // The least width of a column: the longest word of its title and the section's margins.
    [[nodiscard]] int leastWidth(int logicalIndex) const;
    // As tall as the title with the most lines at the present widths.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    [[nodiscard]] QString titleOf(int logicalIndex) const;
    [[nodiscard]] QFontMetrics titleMetrics() const;
};
