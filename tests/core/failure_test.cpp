/*
 * Checks how each Failure kind picks the text shown to the user, and how failures and exceptions
 * compare and print. userMessage first looks for a fixed text for the code within that kind, then
 * uses the failure's own message, then falls back to a per-kind default. Failures are equal only
 * when kind, message and code all match. Exceptions print as their class name, a colon and the
 * message, and errorText falls back to what() for standard exceptions.
 */
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/failure.h"

using namespace Qt::StringLiterals;

namespace {

struct UserMessageCase {
    Failure failure;
    QString expected;
};

TEST(FailureTest, userMessageTakesTheCodeTextThenTheMessageThenTheDefault)
{
    // A code with fixed text wins even over a message: seats_not_available ignores "anything", and
    // server_error ignores "raw". text_too_long has no fixed text, so its message shows.
    // unknown_code with an empty message drops to the validation default. A server failure with an
    // empty code and message gets the shorter server default.
    const UserMessageCase cases[] = {
        {ValidationFailure(u"anything"_s, u"seats_not_available"_s), u"عدد المقاعد المتاحة غير كافي للعدد المطلوب."_s},
        {ValidationFailure(u"عدد الطلاب"_s, u"invalid_student_count"_s), u"عدد الطلاب يجب أن يكون أكبر من صفر."_s},
        {ValidationFailure(u"النص يجب أن يكون أقل من 400 حرف"_s, u"text_too_long"_s),
         u"النص يجب أن يكون أقل من 400 حرف"_s},
        {ValidationFailure(u""_s, u"unknown_code"_s), u"البيانات المدخلة غير صحيحة."_s},
        {UnknownFailure(u""_s, u"unknown_error"_s), u"حدث خطأ غير متوقع. يرجى المحاولة مرة أخرى."_s},
        {UnknownFailure(u"ServerException: x"_s, u"server_error"_s), u"ServerException: x"_s},
        {ServerFailure(u"raw"_s, u"server_error"_s), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s},
        {ServerFailure(u""_s, u""_s), u"حدث خطأ في الخادم."_s},
        {AuthFailure(u""_s, u"unauthorized"_s), u"ليس لديك صلاحية للوصول إلى هذه الصفحة."_s},
        {AuthFailure(u"كلمة المرور غير صحيحة"_s, u"auth_error"_s), u"كلمة المرور غير صحيحة"_s},
        {AuthFailure(u""_s, u"auth_error"_s), u"حدث خطأ في المصادقة."_s},
        {ConflictFailure(u""_s, u"college_has_exams"_s), u"لا يمكن حذف الكلية لأنها تحتوي على امتحانات مجدولة."_s},
        {ConflictFailure(u""_s, u"duplicate_college"_s), u"حدث تضارب في البيانات."_s},
        {PermissionFailure(u""_s, u"admin_only"_s), u"هذا الإجراء متاح للمدير فقط."_s},
        {PermissionFailure(u""_s, u"permission_denied"_s), u"ليس لديك صلاحية لتنفيذ هذا الإجراء."_s},
        {BusinessLogicFailure(u"x"_s, u"outside_working_hours"_s),
         u"يجب أن يكون الامتحان خلال ساعات العمل (8 صباحاً - 6 مساءً)."_s},
        {BusinessLogicFailure(u""_s, u"dependency_exists"_s), u"خطأ في منطق العمل."_s},
    };
    for (const UserMessageCase& c : cases)
        EXPECT_EQ(c.failure.userMessage(), c.expected) << c.failure.toString().toStdString();
}

TEST(FailureTest, kindsCompareByKindMessageAndCode)
{
    EXPECT_EQ(Failure(ServerFailure(u"m"_s, u"c"_s)), Failure(ServerFailure(u"m"_s, u"c"_s)));
    // Same message and code but a different kind is not equal.
    EXPECT_NE(Failure(ServerFailure(u"m"_s, u"c"_s)), Failure(UnknownFailure(u"m"_s, u"c"_s)));
    // A different code alone is enough to make the failures unequal.
    EXPECT_NE(Failure(ServerFailure(u"m"_s, u"c"_s)), Failure(ServerFailure(u"m"_s, u"d"_s)));
}

TEST(ExceptionTest, textFormIsClassNameColonMessage)
{
    EXPECT_EQ(ServerException(u"x"_s).toString(), u"ServerException: x"_s);
    EXPECT_EQ(NotFoundException(u"y"_s).toString(), u"NotFoundException: y"_s);
    EXPECT_EQ(BusinessLogicException(u"z"_s).toString(), u"BusinessLogicException: z"_s);
    // Only ConflictException appends its code, and it writes null when none was given.
    EXPECT_EQ(ConflictException(u"x"_s, QString(u"y"_s)).toString(), u"ConflictException: x (code: y)"_s);
    EXPECT_EQ(ConflictException(u"x"_s).toString(), u"ConflictException: x (code: null)"_s);
    // what() returns the same text form as a narrow string.
    EXPECT_STREQ(ValidationException(u"v"_s).what(), "ValidationException: v");
}

TEST(ExceptionTest, errorTextUsesTheOwnFormOrWhat)
{
    EXPECT_EQ(errorText(AuthException(u"a"_s)), u"AuthException: a"_s);
    // A standard exception has no text form of its own, so errorText gives its what() unchanged.
    EXPECT_EQ(errorText(std::runtime_error("disk I/O error")), u"disk I/O error"_s);
}

} // namespace
