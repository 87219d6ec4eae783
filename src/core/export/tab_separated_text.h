#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows of texts as the tab-separated text every copy button puts on the clipboard: cells joined by
// TAB, every line (the last too) ended by LF. A spreadsheet that pastes it must read one row per
// line with the same cells, and run no cell as a formula, so each cell is flattened and
// neutralised first.
[[nodiscard]] QString tabSeparatedText(const QList<QStringList>& rows);

// The cell as it is pasted: neutralised as in a CSV file (judged on the text as stored), then
// every TAB, CR and LF replaced by one space.
[[nodiscard]] QString tabSeparatedCell(const QString& cell);
