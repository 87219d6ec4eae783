/*
 * Checks guarded, which runs a body and turns a thrown exception into a failed Result, and
 * wrapServerErrors, which rethrows instead. guarded looks the exception up in a list of
 * FailureRule entries, each mapping an exception kind to a failure kind and code. It keeps the
 * exception's message and maps anything with no rule to an unknown failure; plain values and
 * Results from the body pass through. wrapServerErrors lets the listed types escape and wraps
 * every other error in a ServerException whose message is the prefix plus the error's message. It
 * calls an optional listener first.
 */
#include "core/guarded.h"

#include <functional>
#include <stdexcept>

#include <QStringList>

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Rules are constexpr with Latin-1 codes, so they can be built at compile time and passed as a
// braced list.
constexpr FailureRule conflictAsDuplicate{ExceptionKind::Conflict, Failure::Kind::Conflict,
                                          QLatin1StringView("duplicate_college")};
constexpr FailureRule serverAsServer{ExceptionKind::Server, Failure::Kind::Server, QLatin1StringView("server_error")};

} // namespace

TEST(Guarded, mapsANamedKindAndKeepsTheMessage)
{
    // ConflictException matches the first rule, so the failure takes that rule's code and carries
    // the exception's message over unchanged.
    const Result<int> result = guarded({conflictAsDuplicate, serverAsServer},
                                       []() -> int { throw ConflictException(QStringLiteral("موجود")); });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ConflictFailure(QStringLiteral("موجود"), QStringLiteral("duplicate_college")));
}

TEST(Guarded, turnsUnnamedKindsAndForeignErrorsIntoUnknownWithoutTheirTextForms)
{
    // NotFound has no rule in this list, so it becomes unknown_error with its bare message rather
    // than its class-name text form.
    const Result<void> own = guarded({serverAsServer}, [] { throw NotFoundException(QStringLiteral("لا شيء")); });
    ASSERT_FALSE(own);
    EXPECT_EQ(own.error(), UnknownFailure(QStringLiteral("لا شيء"), QStringLiteral("unknown_error")));

    // For a standard exception the what() text is replaced by a fixed Arabic message, so the disk
    // error wording never reaches the failure.
    const Result<void> foreign = guarded({serverAsServer}, [] { throw std::runtime_error("disk I/O error"); });
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error(), UnknownFailure(u"تعذر إتمام العملية بسبب خطأ غير متوقع في البيانات المحلية"_s,
                                              QStringLiteral("unknown_error")));
}

TEST(Guarded, passesValuesAndInnerResultsThrough)
{
    EXPECT_EQ(guarded({serverAsServer}, [] { return 7; }), Result<int>(7));
    // A body that already returns a Result is not wrapped again; its failure comes back as it was.
    const Result<int> inner = guarded({serverAsServer}, []() -> Result<int> { return fail(ServerFailure()); });
    EXPECT_EQ(inner, Result<int>(fail(ServerFailure())));
    // A void body yields a successful Result<void>, which tests true.
    EXPECT_TRUE(guarded({serverAsServer}, [] {}));
}

TEST(WrapServerErrors, passesTheNamedTypesAndWrapsEverythingElseWithThePrefix)
{
    EXPECT_EQ(wrapServerErrors(u"prefix: "_s, [] { return 7; }), 7);
    const auto unknownRole = []() -> int { throw std::invalid_argument("unknown role"); };
    // std::invalid_argument is named in the template list, so it escapes untouched instead of
    // being wrapped.
    EXPECT_THROW((void)(wrapServerErrors<AuthException, std::invalid_argument>(u"prefix: "_s, unknownRole)),
                 std::invalid_argument);

    struct Case {
        std::function<void()> body;
        QString message;
    };
    // Own exceptions keep only their message after the prefix, not their class-name form.
    // ConflictException is not named, so it is wrapped too. The standard error again gets the
    // fixed Arabic text after the prefix.
    const Case cases[] = {
        {[] { throw ConflictException(u"موجود"_s, u"duplicate"_s); }, u"خطأ: موجود"_s},
        {[] { throw ServerException(u"تعذر"_s); }, u"خطأ: تعذر"_s},
        {[] { throw std::runtime_error("disk I/O error"); },
         u"خطأ: تعذر إتمام العملية بسبب خطأ غير متوقع في البيانات المحلية"_s},
    };
    for (const Case& c : cases) {
        try {
            wrapServerErrors<AuthException>(u"خطأ: "_s, c.body);
            // Reached only if wrapServerErrors returned normally.
            ADD_FAILURE() << "nothing thrown";
        } catch (const ServerException& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(WrapServerErrors, theListenerHearsEveryErrorFirst)
{
    // Static so the captureless lambda can reach it and still convert to ErrorListener; cleared
    // because a static outlives each run.
    static QStringList heard;
    heard.clear();
    const ErrorListener listen = [](const std::exception& error) { heard << errorText(error); };
    const auto refused = [] { throw AuthException(u"لا"_s); };
    const auto broken = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(wrapServerErrors<AuthException>(u"p: "_s, refused, listen), AuthException);
    EXPECT_THROW(wrapServerErrors(u"p: "_s, broken, listen), ServerException);
    // The listener hears the full errorText forms in call order, including the AuthException that
    // escapes afterwards.
    EXPECT_EQ(heard, QStringList({u"AuthException: لا"_s, u"boom"_s}));
}
