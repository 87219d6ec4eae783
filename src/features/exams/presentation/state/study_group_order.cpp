/*
 * Sorts study-group names by the first word in each that reads as a rank. A word in the ordinal
 * table gives its row plus one, and a number word gives its value. Names with neither sort after
 * all others, and the stable sort keeps ties in their given order.
 */
#include "features/exams/presentation/state/study_group_order.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Each rank's masculine and feminine form.
const QStringList ordinals[] = {
    {u"الأول"_s, u"الأولى"_s},   {u"الثاني"_s, u"الثانية"_s}, {u"الثالث"_s, u"الثالثة"_s}, {u"الرابع"_s, u"الرابعة"_s},
    {u"الخامس"_s, u"الخامسة"_s}, {u"السادس"_s, u"السادسة"_s}, {u"السابع"_s, u"السابعة"_s}, {u"الثامن"_s, u"الثامنة"_s},
    {u"التاسع"_s, u"التاسعة"_s}, {u"العاشر"_s, u"العاشرة"_s},
};

std::optional<int> rankOfWord(const QString& word)
{
    for (int rank = 0; rank < int(std::size(ordinals)); ++rank) {
        // Either form of a row matches, so the word in row index 1 of either gender gives rank 2.
        if (ordinals[rank].contains(word))
            return rank + 1;
    }
    bool isNumber = false;
    // Digits go by their value, so "2" ties with the second ordinal. A signed word such as "-1"
    // ranks before every ordinal.
    const int number = word.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

int rankOf(const QString& group)
{
    for (const QString& word : group.split(u' ', Qt::SkipEmptyParts)) {
        if (const std::optional<int> rank = rankOfWord(word))
            return *rank;
    }
    // The largest int puts rankless names last. A number word of that same value ties with them.
    return std::numeric_limits<int>::max();
}

} // namespace

namespace study_group_order {

QStringList inOrder(QStringList groups)
{
    std::ranges::stable_sort(groups, {}, rankOf);
    return groups;
}

} // namespace study_group_order
