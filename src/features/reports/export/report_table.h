#pragma once

#include <functional>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

// The exported form of a table report: the header texts ("#" first) and each item's cells
// without its running number. The three exports number the rows from 1 in list order.
struct ReportTable {
    QStringList headers;
    QList<QStringList> cells;

    template <class Row>
    [[nodiscard]] static ReportTable of(QStringList headers, const std::vector<Row>& rows,
                                        const std::function<QStringList(const Row&)>& cellsOf)
    {
        ReportTable table{std::move(headers), {}};
        table.cells.reserve(qsizetype(rows.size()));
        for (const Row& row : rows)
            table.cells.append(cellsOf(row));
        return table;
    }

    // The header row, then one numbered row per item.
    [[nodiscard]] QList<QStringList> csvRows() const;
    // One "<tr>" per item with every cell escaped; a closing row, where the report has one, is
    // the caller's to append.
    [[nodiscard]] QString htmlRows() const;
    // One class per printed column, naming its width in the report's style sheet: "col-position" for
    // the running number, "col-number" for a column of figures (counts, percentages), "col-text"
    // for the names, which share the width the others leave.
    [[nodiscard]] QStringList columnClasses() const;
    // The clipboard's tab-separated text (tabSeparatedText) of the header and the numbered rows.
    [[nodiscard]] QString clipboardText() const;

    bool operator==(const ReportTable&) const = default;

private:
    [[nodiscard]] QList<QStringList> numberedRows() const;
};
