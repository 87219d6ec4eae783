#include "database/read_texts.h"

QString ReadTexts::of(QUtf8StringView bytes)
{
    if (!bytes.data())
        return {};
    return m_texts[numberOf(bytes)];
}

size_t ReadTexts::numberOf(QUtf8StringView bytes)
{
    if (!bytes.data())
        bytes = QUtf8StringView("", 0);
    // Raw data is looked up without a copy; only a text seen for the first time keeps its bytes.
    const auto known = m_byBytes.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
    if (known != m_byBytes.constEnd())
        return known.value();
    QString text = storedText(bytes);
    auto decoded = m_byText.constFind(text);
    if (decoded == m_byText.constEnd()) {
        decoded = m_byText.insert(text, m_texts.size());
        m_texts.push_back(std::move(text));
    }
    m_byBytes.insert(QByteArray(bytes.data(), bytes.size()), decoded.value());
    return decoded.value();
}
