/*
 * Looks a row's text up by its raw bytes first and decodes it only on a miss, reusing the number
 * of any equal decoded text.
 */
#include "features/reports/data/stored_text_index.h"

size_t StoredTextIndex::numberOf(const SqliteStatement& row, int column)
{
    const QUtf8StringView bytes = row.utf8(column);
    const auto known = m_byBytes.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
    if (known != m_byBytes.constEnd())
        return known.value();
    QString text = row.text(column);
    auto decoded = m_byText.constFind(text);
    if (decoded == m_byText.constEnd()) {
        decoded = m_byText.insert(text, m_texts.size());
        m_texts.push_back(std::move(text));
    }
    // fromRawData only borrows the row's bytes, so the stored key is copied.
    m_byBytes.insert(QByteArray(bytes.data(), bytes.size()), decoded.value());
    return decoded.value();
}
