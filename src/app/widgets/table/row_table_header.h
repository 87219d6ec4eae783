#pragma once

#include <QHash>
#include <QHeaderView>

#include "app/widgets/table/row_table_delegate.h"

// The heading row of a RowTableView. A title wraps between its words when its column is
// narrower than it, the row growing to the tallest title; a column is never narrower than the
// longest word of its title. Its titles take the room beside them and the size of the table's
// density (RowTableDelegate): the style sheet gives a tight density's titles a tight room.
class RowTableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RowTableHeader(QWidget* parent = nullptr);

    // The least width of a column: the longest word of its title and the section's margins, at
    // the present density or, foreseen to within a pixel over, at another.
    [[nodiscard]] int leastWidth(int logicalIndex) const;
    [[nodiscard]] int leastWidth(int logicalIndex, const CellDensity& density) const;
    void setDensity(const CellDensity& density);
    // As tall as the title with the most lines at the present widths.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // What a title measured, kept while its text, the section's width and the sort indicator stay:
    // a list loaded again under the same titles shapes none of them anew. A font or style change
    // forgets every measure.
    struct Measure {
        QString title;
        int sectionWidth = -1;
        bool sortIndicator = false;
        QSize size;
        // At the present density.
        int margins = -1;
        int leastWidth = -1;
    };
    [[nodiscard]] Measure measureOf(int logicalIndex) const;

    [[nodiscard]] QString titleOf(int logicalIndex) const;
    [[nodiscard]] QFontMetrics titleMetrics() const;
    [[nodiscard]] QFont titleFont(const CellDensity& density) const;
    [[nodiscard]] int margins(int logicalIndex, const QString& title) const;

    mutable QHash<int, Measure> m_measures;
    CellDensity m_density = CellDensity::steps().front();
};
