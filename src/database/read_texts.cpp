#include "database/read_texts.h"

QString ReadTexts::of(QUtf8StringView bytes)
{
    if (!bytes.data())
        return {};
    // Looked up without a copy of the bytes; only a text seen for the first time is kept.
    const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
    auto found = m_texts.constFind(key);
    if (found == m_texts.constEnd())
        found = m_texts.insert(QByteArray(bytes.data(), bytes.size()), storedText(bytes));
    return found.value();
}
