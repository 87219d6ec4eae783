#include <gtest/gtest.h>

#include <QDir>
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

// A path reads as one left-to-right unit from its first separator, whatever its folders are
// called: a path told isolated keeps its own isolates whole, and a bare Latin one is isolated from
// its leading "/" on.
TEST(RightToLeftShown, keepsAPathOneUnitFromItsFirstSeparator)
{
    const QString before = u"لم يفتح أي برنامج الملف، وقد حُفظ في: "_s;
    for (const QString& path :
         {u"/home/u/Documents/x.csv"_s, u"/home/u/المستندات/x.csv"_s, u"/home/u/التنزيلات/جدول الامتحانات.csv"_s}) {
        const QString told = before + isolatedPath(path) + u"."_s;
        EXPECT_EQ(told, before + u"\u2066"_s + QDir::toNativeSeparators(path) + u"\u2069."_s) << path.toStdString();
        EXPECT_EQ(rightToLeftShown(told), told) << path.toStdString();
        EXPECT_EQ(linesIsolated(told), isolated(told)) << path.toStdString();
    }
    EXPECT_EQ(rightToLeftShown(before + u"/home/u/Documents/x.csv"_s), before + isolated(u"/home/u/Documents/x.csv"_s));
}
