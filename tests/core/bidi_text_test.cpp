#include <gtest/gtest.h>

#include <QStringList>

#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

namespace {

QStringList isolatedNames(const QString& line)
{
    QStringList names;
    for (const TextSpan& span : latinNameSpans(line))
        names << line.mid(span.start, span.length);
    return names;
}

} // namespace

// A Latin name's stretch ends before the signs that close what the Arabic around it opened, or
// that end its sentence, so those signs stand on the Arabic side: the quotes around a quoted
// name, the question mark after it.
TEST(LatinNameSpans, leaveTheSignsOfTheArabicAroundTheNameOutside)
{
    struct Case {
        QString line;
        QStringList names;
    };
    const Case cases[] = {
        {u"تمت إضافة المقرر \"البرمجة بلغة C++\" بنجاح"_s, {u"C++"_s}},
        {u"هل أنت متأكد من حذف امتحان \"مقدمة في C#\"؟"_s, {u"C#"_s}},
        {u"هل أنت متأكد من حذف قاعة \"Main Hall B\"؟"_s, {u"\"Main Hall B\""_s}},
        {u"المقرر \"C++ والبرمجة\" مضاف"_s, {u"C++"_s}},
        {u"القاعة (Main Hall B)"_s, {u"(Main Hall B)"_s}},
        {u"القاعة (الكبرى Hall B)"_s, {u"Hall B"_s}},
        {u"قاعة الامتحانات [Lab 2]."_s, {u"[Lab 2]"_s}},
        {u"تم الحجز في Main Hall B."_s, {u"Main Hall B"_s}},
        {u"«مقدمة في C#» و«Java»"_s, {u"C#"_s, u"«Java»"_s}},
        {u"القاعة Main Hall B: 1 - 20"_s, {u"Main Hall B: 1 - 20"_s}},
        {u"اسم المادة: C++:"_s, {u"C++"_s}},
        {u"مقدمة في .NET"_s, {u".NET"_s}},
        {u"مركز اختبارات C++ و C#"_s, {u"C++"_s, u"C#"_s}},
        {u"R&D <Lab>"_s, {u"R&D <Lab>"_s}},
        {u"مكتبة f(x) للرياضيات"_s, {u"f(x)"_s}},
        {u"قاعة 1: 21 - 40"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isolatedNames(c.line), c.names) << c.line.toStdString();
}
