#include "database/read_texts.h"

#include <bit>
#include <cstdint>
#include <cstring>

size_t ReadTexts::Bytes::hashOf(QByteArrayView bytes)
{
    const char* at = bytes.data();
    size_t left = size_t(bytes.size());
    std::uint64_t hash = std::uint64_t(left) * 0x9E3779B97F4A7C15ULL;
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        hash = std::rotl((hash ^ word) * 0x9E3779B97F4A7C15ULL, 29);
    }
    std::uint64_t tail = 0;
    for (size_t i = 0; i < left; ++i)
        tail |= std::uint64_t(static_cast<unsigned char>(at[i])) << (8 * i);
    hash ^= tail;
    // MurmurHash3's finaliser: texts that differ only in their last bytes ("hall-12", "hall-13")
    // still fall apart in the table's low bits.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return size_t(hash);
}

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
    const auto known = m_byBytes.constFind(Bytes{QByteArray::fromRawData(bytes.data(), bytes.size())});
    if (known != m_byBytes.constEnd())
        return known.value();
    const size_t number = numberOfNew(storedText(bytes));
    m_byBytes.insert(Bytes{QByteArray(bytes.data(), bytes.size())}, number);
    return number;
}

// Two byte sequences decode to one text only where bytes that are not UTF-8 become U+FFFD, so
// only such texts are looked up by their decoded form.
size_t ReadTexts::numberOfNew(QString text)
{
    const size_t next = m_texts.size();
    if (text.contains(QChar::ReplacementCharacter)) {
        const auto decoded = m_byReplacedText.constFind(text);
        if (decoded != m_byReplacedText.constEnd())
            return decoded.value();
        m_byReplacedText.insert(text, next);
    }
    m_texts.push_back(std::move(text));
    return next;
}
