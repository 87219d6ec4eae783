#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/failure.h"

namespace {

struct UserMessageCase {
    Failure failure;
    const char* expected;
};

TEST(FailureTest, userMessageTakesTheCodeTextThenTheMessageThenTheDefault)
{
    const UserMessageCase cases[] = {
        {ValidationFailure("anything", "seats_not_available"), "عدد المقاعد المتاحة غير كافي للعدد المطلوب."},
        {ValidationFailure("عدد الطلاب", "invalid_student_count"), "عدد الطلاب يجب أن يكون أكبر من صفر."},
        {ValidationFailure("النص يجب أن يكون أقل من 400 حرف", "text_too_long"), "النص يجب أن يكون أقل من 400 حرف"},
        {ValidationFailure("", "unknown_code"), "البيانات المدخلة غير صحيحة."},
        {UnknownFailure("", "unknown_error"), "حدث خطأ غير متوقع. يرجى المحاولة مرة أخرى."},
        {UnknownFailure("ServerException: x", "server_error"), "ServerException: x"},
        {ServerFailure("raw", "server_error"), "حدث خطأ في الخادم. يرجى المحاولة لاحقاً."},
        {ServerFailure("", ""), "حدث خطأ في الخادم."},
        {AuthFailure("", "unauthorized"), "ليس لديك صلاحية للوصول إلى هذه الصفحة."},
        {AuthFailure("كلمة المرور غير صحيحة", "auth_error"), "كلمة المرور غير صحيحة"},
        {AuthFailure("", "auth_error"), "حدث خطأ في المصادقة."},
        {ConflictFailure("", "college_has_exams"), "لا يمكن حذف الكلية لأنها تحتوي على امتحانات مجدولة."},
        {ConflictFailure("", "duplicate_college"), "حدث تضارب في البيانات."},
        {PermissionFailure("", "admin_only"), "هذا الإجراء متاح للمدير فقط."},
        {PermissionFailure("", "permission_denied"), "ليس لديك صلاحية لتنفيذ هذا الإجراء."},
        {BusinessLogicFailure("x", "outside_working_hours"),
         "يجب أن يكون الامتحان خلال ساعات العمل (8 صباحاً - 6 مساءً)."},
        {BusinessLogicFailure("", "dependency_exists"), "خطأ في منطق العمل."},
    };
    for (const UserMessageCase& c : cases)
        EXPECT_EQ(c.failure.userMessage(), QString::fromUtf8(c.expected)) << c.failure.toString().toStdString();
}

TEST(FailureTest, kindsCompareByKindMessageAndCode)
{
    EXPECT_EQ(Failure(ServerFailure("m", "c")), Failure(ServerFailure("m", "c")));
    EXPECT_NE(Failure(ServerFailure("m", "c")), Failure(UnknownFailure("m", "c")));
    EXPECT_NE(Failure(ServerFailure("m", "c")), Failure(ServerFailure("m", "d")));
}

TEST(ExceptionTest, textFormIsClassNameColonMessage)
{
    EXPECT_EQ(ServerException("x").toString(), "ServerException: x");
    EXPECT_EQ(NotFoundException("y").toString(), "NotFoundException: y");
    EXPECT_EQ(BusinessLogicException("z").toString(), "BusinessLogicException: z");
    EXPECT_EQ(ConflictException("x", QString("y")).toString(), "ConflictException: x (code: y)");
    EXPECT_EQ(ConflictException("x").toString(), "ConflictException: x (code: null)");
    EXPECT_STREQ(ValidationException("v").what(), "ValidationException: v");
}

TEST(ExceptionTest, errorTextUsesTheOwnFormOrWhat)
{
    EXPECT_EQ(errorText(AuthException("a")), "AuthException: a");
    EXPECT_EQ(errorText(std::runtime_error("disk I/O error")), "disk I/O error");
}

} // namespace
