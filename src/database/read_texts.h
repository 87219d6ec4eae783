#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUtf8StringView>

#include "database/sqlite_connection.h"

// The texts of one read by their stored bytes: the rows of a list repeat a few texts (a college,
// a level, a time of day, a hall), and turning UTF-8 into a QString costs a decode and an
// allocation. Each distinct text is decoded at its first sight and shared by every later row, so
// a list holds one copy of it; the distinct texts are numbered from 0 in the order each first
// appears, so that a reader can add up rows by text as they come. Stored bytes that decode to one
// text share its number, so the numbers tell texts apart exactly as the decoded texts do. Keep one
// for a read (or a few reads that belong together), not for the program's life.
class ReadTexts {
public:
    // The text of the bytes; a null view (a NULL column) gives a null QString.
    [[nodiscard]] QString of(QUtf8StringView bytes);
    // The text of a column of the statement's current row.
    [[nodiscard]] QString of(const SqliteStatement& row, int column) { return of(row.utf8(column)); }

    // The number of a column's text; a NULL column counts as the empty text.
    [[nodiscard]] size_t numberOf(const SqliteStatement& row, int column) { return numberOf(row.utf8(column)); }
    [[nodiscard]] const QString& text(size_t number) const { return m_texts[number]; }

private:
    [[nodiscard]] size_t numberOf(QUtf8StringView bytes);

    QHash<QByteArray, size_t> m_byBytes;
    QHash<QString, size_t> m_byText;
    std::vector<QString> m_texts;
};
