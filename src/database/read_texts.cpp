#include "database/read_texts.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

size_t hashOf(QByteArrayView bytes)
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

} // namespace

QString ReadTexts::ownOf(const SqliteStatement& row, int column)
{
    const QUtf8StringView bytes = row.utf8(column);
    if (!bytes.data())
        return {};
    if (size_t(column) >= m_lastOwn.size())
        m_lastOwn.resize(size_t(column) + 1);
    LastOwn& last = m_lastOwn[size_t(column)];
    const QByteArrayView view(bytes.data(), bytes.size());
    if (last.text.isNull() || QByteArrayView(last.bytes) != view) {
        // The buffer keeps its room, so a new text costs its decode only.
        last.bytes.resize(view.size());
        std::memcpy(last.bytes.data(), view.data(), size_t(view.size()));
        last.text = storedText(bytes);
    }
    return last.text;
}

size_t ReadTexts::numberOf(const SqliteStatement& row, int column)
{
    const QUtf8StringView bytes = row.utf8(column);
    return entryOf(bytes.data() ? bytes : QUtf8StringView("", 0)).number;
}

const ReadTexts::Entry& ReadTexts::entryOf(QUtf8StringView bytes)
{
    // Raw data is looked up without a copy; only a text seen for the first time keeps its bytes.
    const QByteArrayView view(bytes.data(), bytes.size());
    const size_t hash = hashOf(view);
    const auto known = m_byBytes.constFind(Bytes{hash, QByteArray::fromRawData(view.data(), view.size())});
    if (known != m_byBytes.constEnd())
        return known.value();
    return *m_byBytes.emplace(Bytes{hash, view.toByteArray()}, newEntry(storedText(bytes)));
}

// Two byte sequences decode to one text only where bytes that are not UTF-8 become U+FFFD, so
// only such texts are looked up by their decoded form.
ReadTexts::Entry ReadTexts::newEntry(QString text)
{
    const size_t next = m_texts.size();
    if (text.contains(QChar::ReplacementCharacter)) {
        const auto decoded = m_byReplacedText.constFind(text);
        if (decoded != m_byReplacedText.constEnd())
            return {std::move(text), decoded.value()};
        m_byReplacedText.insert(text, next);
    }
    m_texts.push_back(text);
    return {std::move(text), next};
}
