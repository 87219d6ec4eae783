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
    [[nodiscard]] QString of(QUtf8StringView bytes) { return bytes.data() ? entryOf(bytes).text : QString(); }
    // The text of a column of the statement's current row.
    [[nodiscard]] QString of(const SqliteStatement& row, int column) { return of(row.utf8(column)); }

    // A column's text that the rows do not share (an id), though the row before may repeat it (the
    // seat ranges of one exam name it one after another): decoded unless it equals the column's
    // last one, and never kept beyond that.
    [[nodiscard]] QString ownOf(const SqliteStatement& row, int column);

    // The number of a column's text; a NULL column counts as the empty text.
    [[nodiscard]] size_t numberOf(const SqliteStatement& row, int column);
    [[nodiscard]] const QString& text(size_t number) const { return m_texts[number]; }

private:
    // Stored bytes as a key, with their hash. A read looks up each text column of each row, so the
    // bytes are hashed once, by a few multiplications over eight bytes at a time rather than by
    // QByteArray's keyed hash, which costs several times that for the short texts of a row, and
    // keys of another hash are told apart without comparing their bytes.
    struct Bytes {
        size_t hash;
        QByteArray bytes;

        bool operator==(const Bytes& other) const { return hash == other.hash && bytes == other.bytes; }
        friend size_t qHash(const Bytes& key, size_t seed) { return key.hash ^ seed; }
    };
    struct Entry {
        QString text;
        size_t number;
    };

    [[nodiscard]] const Entry& entryOf(QUtf8StringView bytes);
    [[nodiscard]] Entry newEntry(QString text);

    struct LastOwn {
        QByteArray bytes;
        QString text;
    };

    QHash<Bytes, Entry> m_byBytes;
    std::vector<LastOwn> m_lastOwn;
    QHash<QString, size_t> m_byReplacedText;
    std::vector<QString> m_texts;
};
