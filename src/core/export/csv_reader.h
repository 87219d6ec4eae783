#pragma once

#include <expected>

#include <QList>
#include <QString>
#include <QStringList>

// Why a file gave no text: it cannot be read, or its bytes are not UTF-8 text (a spreadsheet's
// plain "CSV" on Windows, UTF-16 or a code page).
enum class CsvReadFailure { Unreadable, NotUtf8 };

// CSV text to rows of texts: fields separated by ",", rows by LF, a field opened by a double
// quote may hold commas, line ends and doubled quotes. Text that breaks the quoting rules is read
// as far as it goes rather than refused. A line end at the very end adds no row; an empty line
// inside the text is a row of one empty field.
class CsvReader {
public:
    [[nodiscard]] static QList<QStringList> parse(QStringView text);
    // The whole file as UTF-8 text (a byte-order mark at its start is dropped). Bytes that are not
    // valid UTF-8, or a NUL byte (no text holds one; UTF-16 holds one in every ASCII character),
    // are NotUtf8.
    [[nodiscard]] static std::expected<QString, CsvReadFailure> readUtf8File(const QString& path);
};
