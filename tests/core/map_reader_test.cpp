/*
 * Checks MapReader, which reads typed values from a QVariantMap by key. When a required value is
 * absent, null or of the wrong kind, it throws std::invalid_argument naming the model and the key.
 * Optional readers return nullopt for an absent or null key but still throw on a wrong kind, and
 * the Or readers fall back to the given default. One shared reader over a fixed map serves every
 * test.
 */
#include "core/map_reader.h"

#include <stdexcept>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds one value of each kind plus a null, a text that looks numeric, an unparsable date-time,
// and a list mixing a map with a string. TestModel is the name put in front of each error.
const MapReader reader(QVariantMap{{u"name"_s, u"الهندسة"_s},
                                   {u"count"_s, 7},
                                   {u"count_text"_s, u"7"_s},
                                   {u"rate"_s, 0.25},
                                   {u"none"_s, QVariant()},
                                   {u"at"_s, u"2026-01-01T10:00:00.000"_s},
                                   {u"at_bad"_s, u"yesterday"_s},
                                   {u"inner"_s, QVariantMap{{u"name"_s, u"أ"_s}}},
                                   {u"list"_s, QVariantList{QVariantMap{{u"n"_s, 1}}, u"not a map"_s}}},
                       "TestModel"_L1);

} // namespace

TEST(MapReader, readsPresentValuesOfTheirKind)
{
    EXPECT_EQ(reader.text("name"_L1), u"الهندسة"_s);
    EXPECT_EQ(reader.wholeNumber("count"_L1), 7);
    EXPECT_EQ(reader.decimalOr("rate"_L1, 0.0), 0.25);
    // decimalOr widens a whole number to a double.
    EXPECT_EQ(reader.decimalOr("count"_L1, 0.0), 7.0);
    // The timestamp carries no zone, so it is read as local time.
    EXPECT_EQ(reader.dateTime("at"_L1), QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
    EXPECT_EQ(reader.dateTime("at"_L1).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(reader.nested("inner"_L1)->text("name"_L1), u"أ"_s);
    // List items that are not maps are dropped.
    EXPECT_EQ(reader.mapList("list"_L1), QList<QVariantMap>({QVariantMap{{u"n"_s, 1}}}));
}

TEST(MapReader, optionalValuesAreNoneWhenAbsentOrNull)
{
    // A stored null and a missing key behave alike for every optional reader.
    for (const QLatin1StringView key : {"none"_L1, "missing"_L1}) {
        EXPECT_FALSE(reader.holds(key));
        EXPECT_EQ(reader.optionalText(key), std::nullopt);
        EXPECT_EQ(reader.optionalWholeNumber(key), std::nullopt);
        EXPECT_EQ(reader.optionalDateTime(key), std::nullopt);
        EXPECT_EQ(reader.wholeNumberOr(key, 3), 3);
        EXPECT_EQ(reader.decimalOr(key, 0.5), 0.5);
        EXPECT_FALSE(reader.nested(key).has_value());
        EXPECT_TRUE(reader.mapList(key).isEmpty());
    }
    EXPECT_EQ(reader.optionalText("name"_L1), u"الهندسة"_s);
    // A present value that is not a map gives no nested reader rather than an error.
    EXPECT_FALSE(reader.nested("name"_L1).has_value());
}

TEST(MapReader, refusesMissingOrMistypedRequiredValuesNamingTheKey)
{
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // A null counts as missing. Text holding digits is not a whole number, and neither is 0.25.
    // Optional readers still refuse a present value of the wrong kind.
    const Case cases[] = {
        {[] { (void)reader.text("missing"_L1); }, "TestModel: missing is missing"},
        {[] { (void)reader.text("none"_L1); }, "TestModel: none is missing"},
        {[] { (void)reader.text("count"_L1); }, "TestModel: count is not a text"},
        {[] { (void)reader.wholeNumber("count_text"_L1); }, "TestModel: count_text is not a whole number"},
        {[] { (void)reader.wholeNumber("rate"_L1); }, "TestModel: rate is not a whole number"},
        {[] { (void)reader.decimalOr("name"_L1, 0.0); }, "TestModel: name is not a number"},
        {[] { (void)reader.dateTime("at_bad"_L1); }, "TestModel: at_bad is not an ISO-8601 date-time"},
        {[] { (void)reader.optionalText("count"_L1); }, "TestModel: count is not a text"},
        {[] { (void)reader.optionalWholeNumber("count_text"_L1); }, "TestModel: count_text is not a whole number"},
        {[] { (void)reader.optionalDateTime("at_bad"_L1); }, "TestModel: at_bad is not an ISO-8601 date-time"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::invalid_argument& error) {
            // Each message is the model name, a colon, the key, then the reason.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}
