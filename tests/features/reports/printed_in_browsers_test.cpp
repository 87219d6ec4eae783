#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/export/branding_service.h"
#include "core/service_locator.h"
#include "features/exams/export/exam_schedule_exporter.h"
#include "features/records/courses/domain/courses_report_exporter.h"
#include "features/reports/export/report_exporter.h"
#include "features/reports/export/report_table.h"
#include "support/browser_print.h"
#include "support/printed_pages.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// Names a centre types, each a Latin stretch without spaces or a word the columns must hold whole.
const QStringList unbreakableNames{
    u"C++"_s,         u"C#"_s,          u"B-204"_s, u"+966501234567"_s, u"exams@kau.edu.sa"_s,
    u"Engineering"_s, u"Programming"_s, u"KAU"_s};
// What a reversed name reads like in the printed text.
const QStringList reversedNames{u"++C"_s, u"#C"_s, u">Main Campus<"_s, u"402-B"_s, u"966501234567+"_s};

const QStringList subjects{u"برنامج C++ المتقدم"_s,        u"مقدمة في C#"_s,
                           u"Programming in C++"_s,        u"Engineering Programming"_s,
                           u"التواصل عبر +966501234567"_s, u"مراسلة exams@kau.edu.sa"_s};

class PrintedInBrowsersTest : public ::testing::Test {
protected:
    PrintedInBrowsersTest()
    {
        branding->save(mixedInstitutionName, mixedDepartmentName, u"E-Exams Center"_s);
        locator().registerInstance<BrandingService>(branding);
    }
    ~PrintedInBrowsersTest() override { locator().reset(); }

    [[nodiscard]] QString schedule() const
    {
        QList<Exam> exams = busyExamSchedule(60);
        for (qsizetype index = 0; index < exams.size(); ++index) {
            exams[index].subjectName = RequiredText(subjects[index % subjects.size()]);
            exams[index].seatAllocations[0].hallName = index % 2 ? u"<Main Campus> B-204"_s : u"قاعة B-204"_s;
        }
        return ExamScheduleExporter::page(exams, u"نظرة عامة على الاختبارات"_s, mixedPeriodName, *branding).html();
    }

    [[nodiscard]] static QString courses()
    {
        const std::vector<College> colleges{{u"c1"_s, RequiredText(longCollegeName), {}},
                                            {u"c2"_s, RequiredText(u"College of Engineering"_s), {}}};
        std::vector<Course> list;
        for (int index = 0; index < 60; ++index)
            list.push_back({QString::number(index), u"CS-%1"_s.arg(100 + index), subjects[index % subjects.size()],
                            u"المستوى الثالث"_s, index % 2 ? u"c1"_s : u"c2"_s, u"بكالوريوس Computer Science"_s});
        return CoursesReportExporter::page(list, colleges).html();
    }

    [[nodiscard]] QString dailyReport() const
    {
        ReportTable table{{u"#"_s, u"القاعة"_s, u"السعة"_s, u"المقاعد المحجوزة"_s, u"الامتحان الحالي"_s, u"الكلية"_s},
                          {}};
        for (int index = 0; index < 60; ++index)
            table.cells << QStringList{index % 3 ? u"قاعة B-204"_s : longHallName, u"120"_s, u"90"_s,
                                       subjects[index % subjects.size()],
                                       index % 2 ? longCollegeName : u"College of Engineering"_s};
        return ReportExporter::reportPage(u"تقرير الإشغال اليومي للقاعات"_s, table.headers, table.htmlRows(),
                                          table.columnClasses(), *branding)
            .html();
    }

    TempFolder folder;
    std::shared_ptr<BrandingService> branding = std::make_shared<BrandingService>(testPreferences(folder));
};

// How often the page shows the text: in its body, as the browser draws it.
qsizetype shownCount(const QString& html, const QString& text)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    QString body = html.mid(html.indexOf(u"<body>"_s));
    return body.remove(tags).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).count(text);
}

// The schedule, the course list and a report, printed by headless Chromium and by headless Firefox
// with no web font: every name reads in its order and whole, where Firefox would break "C++"
// between its signs and a fallback font wider than the columns would break ordinary words; and
// the two browsers print each page on as many sheets, give or take one.
TEST_F(PrintedInBrowsersTest, everyNameReadsInItsOrderAndWholeOnAsManySheets)
{
    for (const Browser browser : {Browser::Chromium, Browser::Firefox}) {
        if (!canPrintWith(browser))
            GTEST_SKIP() << browserName(browser) << " or pdftotext is not installed";
    }
    const QStringList pages{schedule(), courses(), dailyReport()};
    const std::optional<QList<QList<QStringList>>> printed =
        printedSheets(pages, {Browser::Chromium, Browser::Firefox});
    ASSERT_TRUE(printed.has_value()) << "a browser printed no PDF";
    const char* const pageNames[] = {"schedule", "courses", "daily report"};
    for (qsizetype page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(pageNames[page]);
        for (qsizetype browser = 0; browser < printed->size(); ++browser) {
            SCOPED_TRACE(browserName(Browser(browser)));
            const QString text = (*printed)[browser][page].join(u'\n');
            for (const QString& name : unbreakableNames)
                EXPECT_EQ(text.count(name), shownCount(pages[page], name)) << "whole: " << name.toStdString();
            for (const QString& reversed : reversedNames)
                EXPECT_FALSE(text.contains(reversed)) << "reversed: " << reversed.toStdString();
        }
        EXPECT_NEAR((*printed)[0][page].size(), (*printed)[1][page].size(), 1) << "sheets";
    }
}

} // namespace
