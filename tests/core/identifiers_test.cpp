#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "core/identifiers.h"

using namespace Qt::StringLiterals;

namespace {

// Stored ids are compared as text, so every maker gives the one form: 36 lower-case characters of
// a random (version 4, RFC 4122 variant) UUID, without braces.
TEST(Identifiers, newIdsAreDistinctLowerCaseVersion4UuidsWithoutBraces)
{
    const QRegularExpression form(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s);
    const UuidGenerator generator;
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        for (const QString& id : {generateUuidV4(), generator.v4()}) {
            ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 400);
}

} // namespace
