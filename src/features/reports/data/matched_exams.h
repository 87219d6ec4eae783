#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QUtf8StringView>

// The stored ids of a report's matched exams with their row ids, added in storage order, found
// again by the stored exam id of each seat range read in storage order. A range is stored with its
// exam, so its exam is mostly the one asked for last or the matched exam stored after the last one
// found; only the others are looked up by id, in a table made the first time one is.
class MatchedExams {
public:
    void add(QUtf8StringView id, qint64 rowId);
    // The row id of the matched exam of that stored id, if one was added.
    [[nodiscard]] std::optional<qint64> rowIdOf(QUtf8StringView id);

private:
    struct Exam {
        qsizetype at;
        qsizetype size;
        qint64 rowId;
    };

    [[nodiscard]] QByteArray idOf(size_t number) const;
    [[nodiscard]] std::optional<qint64> find(QUtf8StringView id);
    qint64 foundAt(size_t number);
    // Keyed by the ids' own bytes in m_ids, which no longer change once the look-ups begin.
    const QHash<QByteArray, size_t>& numbersById();

    QByteArray m_ids;
    std::vector<Exam> m_exams;
    QHash<QByteArray, size_t> m_numbersById;
    size_t m_next = 0;
    bool m_asked = false;
    std::string m_lastId;
    std::optional<qint64> m_last;
};
