#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// CSV text to rows of texts: fields separated by ",", rows by LF, a field opened by a double
// quote may hold commas, line ends and doubled quotes. Text that breaks the quoting rules is read
// as far as it goes rather than refused. A line end at the very end adds no row; an empty line
// inside the text is a row of one empty field.
class CsvReader {
public:
    [[nodiscard]] static QList<QStringList> parse(QStringView text);
    // The whole file as UTF-8 text; none when it cannot be read or holds bytes that are not valid
    // UTF-8 (a byte-order mark at its start is dropped).
    [[nodiscard]] static std::optional<QString> readUtf8File(const QString& path);
};
