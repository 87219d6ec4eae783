#pragma once

#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>

#include "database/sqlite_connection.h"

// Numbers the distinct texts of one column as the rows come, from 0 in the order each first
// appears: a text is decoded once and found again by its stored bytes, and stored bytes that decode
// to one text share its number, so the numbers tell texts apart exactly as the decoded texts do.
class StoredTextIndex {
public:
    [[nodiscard]] size_t numberOf(const SqliteStatement& row, int column);
    [[nodiscard]] const QString& text(size_t number) const { return m_texts[number]; }

private:
    QHash<QByteArray, size_t> m_byBytes;
    QHash<QString, size_t> m_byText;
    std::vector<QString> m_texts;
};
