#include "database/read_texts.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// A hash of a few dozen bytes, eight at a time, mixed at the end so that texts which differ only
// in their last bytes ("hall-12", "hall-13") still fall apart in the table's low bits.
size_t hashOf(QUtf8StringView bytes)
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
    // MurmurHash3's finaliser: every input bit reaches every output bit.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return size_t(hash);
}

bool storedAs(const QByteArray& stored, QUtf8StringView bytes)
{
    return stored.size() == bytes.size() && std::memcmp(stored.constData(), bytes.data(), size_t(bytes.size())) == 0;
}

constexpr size_t firstSlotCount = 64;

} // namespace

QString ReadTexts::of(QUtf8StringView bytes)
{
    if (!bytes.data())
        return {};
    if (m_slots.empty())
        m_slots.resize(firstSlotCount);
    const size_t hash = hashOf(bytes);
    Slot* slot = &slotFor(hash, bytes);
    if (slot->bytes.isNull()) {
        if (2 * (m_used + 1) > m_slots.size()) {
            grow();
            slot = &slotFor(hash, bytes);
        }
        // Bytes that are there, even none, make a QByteArray that is not null: the slot reads as taken.
        *slot = {hash, QByteArray(bytes.data(), bytes.size()), storedText(bytes)};
        ++m_used;
    }
    return slot->text;
}

ReadTexts::Slot& ReadTexts::slotFor(size_t hash, QUtf8StringView bytes)
{
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (slot.bytes.isNull() || (slot.hash == hash && storedAs(slot.bytes, bytes)))
            return slot;
    }
}

void ReadTexts::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.bytes.isNull())
            continue;
        size_t at = slot.hash & mask;
        while (!m_slots[at].bytes.isNull())
            at = (at + 1) & mask;
        m_slots[at] = std::move(slot);
    }
}
