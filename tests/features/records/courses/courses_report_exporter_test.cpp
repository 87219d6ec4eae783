/*
 * Checks the HTML courses report from CoursesReportExporter: its right-to-left structure, escaping
 * of every stored text, column layout on A4, branded heading, and printing to a file that is then
 * opened. The fixture registers a recording launcher and a branding service in the global locator
 * and resets the locator on destruction, so registrations do not reach other tests. Branding reads
 * its names from a preferences file inside the test's temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "features/records/courses/domain/courses_report_exporter.h"
#include "platform/user_temp_folder.h"
#include "support/printed_pages.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<College> reportColleges{{u"c1"_s, RequiredText(u"الهندسة"_s), {}}};
// The first course's name and program hold HTML-special characters to test escaping. The second
// names a college id absent from reportColleges.
const std::vector<Course> reportCourses{
    {u"i1"_s, u"MS 101"_s, u"<b>Tom & 'Jerry'</b>"_s, u"الأول"_s, u"c1"_s, u"فارم \"دى\""_s},
    {u"i2"_s, u"X 2"_s, u"فيزياء"_s, u"الثاني"_s, u"c-gone"_s, u"P"_s},
};

class CoursesReportExporterTest : public ::testing::Test {
protected:
    CoursesReportExporterTest()
    {
        locator().registerInstance<ExternalLauncher>(launcher);
        locator().registerInstance<BrandingService>(branding);
    }
    // Clears the global registrations made in the constructor.
    ~CoursesReportExporterTest() override { locator().reset(); }

    TempFolder folder;
    // Its opened list is what the printing test compares.
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<BrandingService> branding =
        std::make_shared<BrandingService>(std::make_shared<PreferencesStore>(folder.file(u"preferences.ini"_s)));
};

TEST_F(CoursesReportExporterTest, thePageIsARightToLeftTableUnderTheHeadingThatPrintsItself)
{
    const QString html = CoursesReportExporter::page(reportCourses, reportColleges).html();
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"_s));
    EXPECT_TRUE(html.contains(u"<meta charset=\"UTF-8\">"_s));
    EXPECT_TRUE(html.contains(u"<title>قائمة المقررات الدراسية</title>"_s));
    EXPECT_TRUE(html.contains(u"family=Inter:wght@400;600;700&display=swap"_s));
    EXPECT_TRUE(html.contains(u"tr:nth-child(even) { background: #fcfcfc; }"_s));
    EXPECT_TRUE(html.contains(u"<h1 class=\"header-title\">قائمة المقررات الدراسية</h1>"_s));
    EXPECT_TRUE(html.contains(u"<thead><tr><th>#</th><th>الكلية</th><th>البرنامج</th><th>المستوى</th><th>كود "
                              u"المقرر</th><th>اسم المقرر</th></tr></thead>"_s));
    // The code one unit, a Latin name isolated in its own direction.
    EXPECT_TRUE(
        html.contains(u"<tr><td>1</td><td>الهندسة</td><td>فارم &quot;دى&quot;</td><td>الأول</td><td><span "
                      u"class=\"unit\">MS 101</span></td><td><bdi><span class=\"unit\">&lt;b&gt;Tom</span> &amp; "
                      u"<span class=\"unit\">&#39;Jerry&#39;&lt;/b&gt;</span></bdi></td></tr>"_s));
    // Without a matching college, the id is printed isolated in its own direction.
    EXPECT_TRUE(html.contains(u"<tr><td>2</td><td><bdi><span class=\"unit\">c-gone</span></bdi></td>"_s))
        << "an unlisted college shows its id";
    // The name's markup must appear only escaped, never as a live tag.
    EXPECT_FALSE(html.contains(u"<b>Tom"_s));
    EXPECT_TRUE(html.contains(u"<script>window.onload = function() { window.print(); };</script>"_s));
    // The heading must come before the table in the page.
    EXPECT_LT(html.indexOf(u"class=\"header\""_s), html.indexOf(u"<table>"_s));
}

TEST_F(CoursesReportExporterTest, aListOfLongNamesFitsItsA4PageInProportionedColumns)
{
    const std::vector<College> colleges{{u"c1"_s, RequiredText(longCollegeName), {}}};
    std::vector<Course> courses;
    for (int index = 0; index < 200; ++index)
        courses.push_back({QString::number(index), u"CS %1"_s.arg(index), longSubjectName, u"المستوى الثالث"_s, u"c1"_s,
                           u"بكالوريوس نظم المعلومات الإدارية"_s});
    const QString html = CoursesReportExporter::page(courses, colleges).html();
    expectTableFitsItsPaper(html, u"A4 portrait"_s);
    EXPECT_TRUE(html.contains(u"<table>\n<colgroup><col class=\"col-position\"><col class=\"col-college\">"
                              u"<col class=\"col-program\"><col class=\"col-level\"><col class=\"col-code\">"
                              u"<col class=\"col-name\"></colgroup>\n<thead>"_s));
    // 200 course rows plus the header row give 201 row tags, so no course is dropped.
    EXPECT_EQ(html.count(u"<tr>"_s), 201);
}

TEST_F(CoursesReportExporterTest, theBrandedHeadingEscapesTheStoredNames)
{
    // The university name holds angle brackets and an ampersand, which the heading must escape.
    branding->save(u"جامعة <الشرق> & الغرب"_s, u"مركز الاختبارات"_s, u"Exam Centre"_s);
    const QString html = CoursesReportExporter::page(reportCourses, reportColleges).html();
    EXPECT_TRUE(html.contains(u"branding-header-container"_s));
    EXPECT_TRUE(html.contains(u"جامعة &lt;الشرق&gt; &amp; الغرب"_s));
    EXPECT_TRUE(html.contains(u"<h2 class=\"report-title\">قائمة المقررات الدراسية</h2>"_s));
}

TEST_F(CoursesReportExporterTest, printingWritesCoursesHtmlInTheUsersTemporaryFolderAndOpensIt)
{
    const QString path = QDir(userTempFolder()).filePath(u"courses.html"_s);
    ASSERT_TRUE(CoursesReportExporter::printCourses(reportCourses, reportColleges).has_value());
    ASSERT_TRUE(CoursesReportExporter::printCourses({reportCourses[1]}, reportColleges).has_value());
    // Both prints write to the same path and open it, once each.
    EXPECT_EQ(launcher->opened, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(u"فيزياء"_s));
    // The file holds only the second page, which lacks MS 101, so each print overwrites the last.
    EXPECT_FALSE(written.contains(u"MS 101"_s)) << "the earlier page was replaced";
}

} // namespace
