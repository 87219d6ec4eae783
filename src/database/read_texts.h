#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QUtf8StringView>

#include "database/sqlite_connection.h"

// The texts of one read by their stored bytes: the rows of a list repeat a few texts (a college,
// a level, a time of day, a hall), and turning UTF-8 into a QString costs a decode and an
// allocation. Each distinct text is converted at its first sight and shared by every later row, so
// a list holds one copy of it. Keep one for a read (or a few reads that belong together), not for
// the program's life.
class ReadTexts {
public:
    // The text of the bytes; a null view (a NULL column) gives a null QString.
    [[nodiscard]] QString of(QUtf8StringView bytes);
    // The text of a column of the statement's current row.
    [[nodiscard]] QString of(const SqliteStatement& row, int column) { return of(row.utf8(column)); }

private:
    struct Slot {
        size_t hash = 0;
        QByteArray bytes; // null while the slot is free
        QString text;
    };

    [[nodiscard]] Slot& slotFor(size_t hash, QUtf8StringView bytes);
    void grow();

    // Open addressing over a power-of-two table, kept at most half full: a look-up is a few
    // instructions of hashing and one comparison, where a general hash table costs several times
    // that for each column of each row.
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};
