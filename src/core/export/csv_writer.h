#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows of texts to CSV text: every field quoted with inner quotes doubled, fields joined by ",",
// rows by CR LF, no line break after the last row. A text that a spreadsheet would run as a
// formula gets a leading "'".
class CsvWriter {
public:
    [[nodiscard]] static QString encode(const QList<QStringList>& rows);
    [[nodiscard]] static QString neutralised(const QString& field);
};
