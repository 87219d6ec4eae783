/*
 * Keeps, for each failure kind, a name, a default text and fixed texts for known codes, and builds
 * what a failure shows from them. textsOf picks the kind's table. userMessage looks the code up in
 * that table before falling back to the stored message and then to the default. kindName and
 * toString use the table's name. The tables are function-local statics, built on the first call
 * and shared by every Failure.
 */
#include "core/failure.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One known machine code and the fixed text shown for it; both are narrow string literals.
struct KnownText {
    const char* code;
    const char* text;
};

// The table of one kind: its name as kindName gives it, the text used when neither a code nor a
// message applies, and its known codes.
struct KindTexts {
    const char* name;
    const char* defaultText;
    // Scanned in order by userMessage, so if a code were listed twice, the first text would win.
    std::initializer_list<KnownText> known;
};

// Returns a reference to a static table, so callers must not outlive nothing more than the
// program; the reference stays valid for every later call.
const KindTexts& textsOf(Failure::Kind kind)
{
    static const KindTexts server{"ServerFailure",
                                  "حدث خطأ في الخادم.",
                                  {{"connection_timeout", "انتهت مهلة الاتصال بالخادم. يرجى المحاولة مرة أخرى."},
                                   {"server_error", "حدث خطأ في الخادم. يرجى المحاولة لاحقاً."},
                                   {"service_unavailable", "الخدمة غير متاحة حالياً. يرجى المحاولة لاحقاً."}}};
    static const KindTexts validation{"ValidationFailure",
                                      "البيانات المدخلة غير صحيحة.",
                                      {{"required_field", "هذا الحقل مطلوب."},
                                       {"invalid_email", "البريد الإلكتروني غير صحيح."},
                                       {"invalid_password", "كلمة المرور يجب أن تكون 6 أحرف على الأقل."},
                                       {"invalid_date", "التاريخ المدخل غير صحيح."},
                                       {"invalid_time", "الوقت المدخل غير صحيح."},
                                       {"invalid_student_count", "عدد الطلاب يجب أن يكون أكبر من صفر."},
                                       {"seats_not_available", "عدد المقاعد المتاحة غير كافي للعدد المطلوب."}}};
    static const KindTexts auth{"AuthFailure",
                                "حدث خطأ في المصادقة.",
                                {{"invalid_credentials", "البريد الإلكتروني أو كلمة المرور غير صحيحة."},
                                 {"user_not_found", "المستخدم غير موجود."},
                                 {"session_expired", "انتهت صلاحية الجلسة. يرجى تسجيل الدخول مرة أخرى."},
                                 {"unauthorized", "ليس لديك صلاحية للوصول إلى هذه الصفحة."},
                                 {"account_disabled", "تم تعطيل هذا الحساب. يرجى التواصل مع المدير."},
                                 {"too_many_attempts", "تم تجاوز عدد المحاولات المسموح. يرجى المحاولة لاحقاً."}}};
    // The unknown kind has no known codes, so its failures show their message or this default.
    static const KindTexts unknown{"UnknownFailure", "حدث خطأ غير متوقع. يرجى المحاولة مرة أخرى.", {}};
    static const KindTexts conflict{"ConflictFailure",
                                    "حدث تضارب في البيانات.",
                                    {{"exam_time_conflict", "يوجد تداخل في مواعيد الامتحانات. يرجى اختيار وقت آخر."},
                                     {"seat_already_allocated", "المقاعد محجوزة بالفعل لامتحان آخر في نفس الوقت."},
                                     {"duplicate_exam", "يوجد امتحان مماثل في نفس الوقت والتاريخ."},
                                     {"college_has_exams", "لا يمكن حذف الكلية لأنها تحتوي على امتحانات مجدولة."}}};
    static const KindTexts permission{"PermissionFailure",
                                      "ليس لديك صلاحية لتنفيذ هذا الإجراء.",
                                      {{"insufficient_privileges", "ليس لديك صلاحية كافية لتنفيذ هذا الإجراء."},
                                       {"college_access_denied", "ليس لديك صلاحية للوصول إلى بيانات هذه الكلية."},
                                       {"admin_only", "هذا الإجراء متاح للمدير فقط."},
                                       {"college_rep_only", "هذا الإجراء متاح لمسؤولي الكليات فقط."}}};
    static const KindTexts businessLogic{
        "BusinessLogicFailure",
        "خطأ في منطق العمل.",
        {{"insufficient_seats", "عدد المقاعد المتاحة غير كافي للعدد المطلوب من الطلاب."},
         {"invalid_exam_duration", "مدة الامتحان يجب أن تكون بين 30 دقيقة و 4 ساعات."},
         {"exam_in_past", "لا يمكن جدولة امتحان في تاريخ سابق."},
         {"exam_too_far_future", "لا يمكن جدولة امتحان أكثر من سنة مقدماً."},
         {"weekend_exam", "لا يمكن جدولة امتحانات في عطلة نهاية الأسبوع."},
         {"outside_working_hours", "يجب أن يكون الامتحان خلال ساعات العمل (8 صباحاً - 6 مساءً)."}}};
    switch (kind) {
    case Failure::Kind::Server:
        return server;
    case Failure::Kind::Validation:
        return validation;
    case Failure::Kind::Auth:
        return auth;
    case Failure::Kind::Unknown:
        return unknown;
    case Failure::Kind::Conflict:
        return conflict;
    case Failure::Kind::Permission:
        return permission;
    case Failure::Kind::BusinessLogic:
        return businessLogic;
    }
    // Reached only for a value outside the seven enumerators, such as one cast from an integer; it
    // falls back to the unknown table.
    return unknown;
}

} // namespace

// Message and code are moved in, so callers passing temporaries make no extra copy.
Failure::Failure(Kind kind, QString message, QString code)
    : m_kind(kind), m_message(std::move(message)), m_code(std::move(code))
{
}

// Example: ValidationFailure("x", "required_field") gives the fixed required-field text and
// ignores "x". With code "other" it gives "x". With both empty it gives the validation default. A
// code from another kind's table does not match: ServerFailure("", "required_field") gives the
// server default.
QString Failure::userMessage() const
{
    const KindTexts& texts = textsOf(m_kind);
    for (const KnownText& known : texts.known) {
        // Exact, case-sensitive comparison of the stored code against the ASCII literal.
        if (m_code == QLatin1String(known.code))
            return QString::fromUtf8(known.text);
    }
    // A non-empty message wins over the default, but only when the code is unknown to this kind.
    if (!m_message.isEmpty())
        return m_message;
    return QString::fromUtf8(texts.defaultText);
}

// Names are ASCII, so a Latin-1 read gives them unchanged.
QString Failure::kindName() const
{
    return QString::fromLatin1(textsOf(m_kind).name);
}

// For logs, not users: shows the raw message and code rather than userMessage, e.g.
// "ServerFailure(message: boom, code: server_error)".
QString Failure::toString() const
{
    return kindName() + u"(message: "_s + m_message + u", code: "_s + m_code + u")"_s;
}
