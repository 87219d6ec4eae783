#include "core/guarded.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

constexpr FailureRule conflictAsDuplicate{ExceptionKind::Conflict, Failure::Kind::Conflict,
                                          QLatin1StringView("duplicate_college")};
constexpr FailureRule serverAsServer{ExceptionKind::Server, Failure::Kind::Server, QLatin1StringView("server_error")};

} // namespace

TEST(Guarded, mapsANamedKindAndKeepsTheMessage)
{
    const Result<int> result = guarded({conflictAsDuplicate, serverAsServer},
                                       []() -> int { throw ConflictException(QStringLiteral("موجود")); });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ConflictFailure(QStringLiteral("موجود"), QStringLiteral("duplicate_college")));
}

TEST(Guarded, turnsUnnamedKindsAndForeignErrorsIntoUnknownWithTheTextForm)
{
    const Result<void> own = guarded({serverAsServer}, [] { throw NotFoundException(QStringLiteral("لا شيء")); });
    ASSERT_FALSE(own);
    EXPECT_EQ(own.error(),
              UnknownFailure(QStringLiteral("NotFoundException: لا شيء"), QStringLiteral("unknown_error")));

    const Result<void> foreign = guarded({serverAsServer}, [] { throw std::runtime_error("disk I/O error"); });
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error(), UnknownFailure(QStringLiteral("disk I/O error"), QStringLiteral("unknown_error")));
}

TEST(Guarded, passesValuesAndInnerResultsThrough)
{
    EXPECT_EQ(guarded({serverAsServer}, [] { return 7; }), Result<int>(7));
    const Result<int> inner = guarded({serverAsServer}, []() -> Result<int> { return fail(ServerFailure()); });
    EXPECT_EQ(inner, Result<int>(fail(ServerFailure())));
    EXPECT_TRUE(guarded({serverAsServer}, [] {}));
}
