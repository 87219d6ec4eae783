/*
 * Keeps every added id end to end in one byte buffer, each with its offset, length and row id, and
 * answers look-ups in three steps. A repeat of the last asked id returns the cached answer;
 * otherwise the exam after the last one found is tried; only then is a hash over all ids used,
 * built on first need.
 */
#include "features/reports/data/matched_exams.h"

void MatchedExams::add(QUtf8StringView id, qint64 rowId)
{
    // The offset is taken before the append, so it is where this id begins.
    m_exams.push_back({m_ids.size(), id.size(), rowId});
    m_ids.append(id.data(), id.size());
}

std::optional<qint64> MatchedExams::rowIdOf(QUtf8StringView id)
{
    // The cache also holds misses: a repeated unknown id returns nullopt without searching again.
    if (!m_asked || QUtf8StringView(m_lastId) != id) {
        m_asked = true;
        m_lastId.assign(id.data(), size_t(id.size()));
        m_last = find(id);
    }
    return m_last;
}

QByteArray MatchedExams::idOf(size_t number) const
{
    return QByteArray::fromRawData(m_ids.constData() + m_exams[number].at, m_exams[number].size);
}

std::optional<qint64> MatchedExams::find(QUtf8StringView id)
{
    const QByteArray bytes = QByteArray::fromRawData(id.data(), id.size());
    // After exam 4 is found, m_next is 5, so exam 5 is compared first.
    if (m_next < m_exams.size() && idOf(m_next) == bytes)
        return foundAt(m_next);
    const QHash<QByteArray, size_t>& byId = numbersById();
    const auto found = byId.constFind(bytes);
    if (found == byId.constEnd())
        return std::nullopt;
    return foundAt(found.value());
}

qint64 MatchedExams::foundAt(size_t number)
{
    m_next = number + 1;
    return m_exams[number].rowId;
}

const QHash<QByteArray, size_t>& MatchedExams::numbersById()
{
    // An empty hash means it was never built. With no exams the loop adds nothing, and every
    // look-up misses.
    if (m_numbersById.isEmpty()) {
        m_numbersById.reserve(qsizetype(m_exams.size()));
        for (size_t number = 0; number < m_exams.size(); ++number)
            m_numbersById.insert(idOf(number), number);
    }
    return m_numbersById;
}
