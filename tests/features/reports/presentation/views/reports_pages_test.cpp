/*
 * Drives the reports page as a user would, over a database seeded with one 50-seat hall and one
 * 45-student exam today that holds seats 1 to 45, plus an admin and a college representative
 * profile. Each test logs in through the fixture's cubit, builds the page, clicks buttons found by
 * object name, then checks labels, the table model, the clipboard, the snack bar and the URLs the
 * fixture's launcher was asked to open. Two tests close the database before a load to see how a
 * failure shows. The last test checks the Tab order of a ReportPageFrame built on its own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_fixture.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/row_table_view.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/movement_day_view.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/reports_center_page.h"
#include "features/reports/presentation/views/reports_page.h"
#include "support/checked_models.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

const QString password = u"Secret#2024"_s;

class ReportsPagesTest : public AppFixture {
protected:
    ReportsPagesTest()
    {
        addProfile(u"admin@depot"_s, password, u"admin"_s);
        // The representative profile is bound to collegeId, the same college the seeded exam
        // belongs to.
        addProfile(u"rep@depot"_s, password, u"college_rep"_s, QString::fromLatin1(collegeId));
        LocalDatabase& db = m_services.database->db();
        // The hall name carries angle brackets so the printed page can be checked for escaping
        // them.
        db.customStatement(u"INSERT INTO halls (id, name, total_seats) VALUES ('h1', 'قاعة <أ>', 50)"_s);
        // The date binds as seconds since the epoch of today's local midnight. 45 students in a
        // 50-seat hall give the 90.0% occupancy the movement test expects.
        db.customStatement(u"INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, "
                           "college_id, study_group) VALUES ('e1', 'رياضيات', 45, ?, '09:00', '11:00', ?, 'الأولى')"_s,
                           {day.startOfDay().toSecsSinceEpoch(), QString::fromLatin1(collegeId)});
        db.customStatement(
            u"INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, pattern) VALUES ('e1', 'h1', 1, 45, 'all')"_s);
    }

    ReportsPage& openPage()
    {
        // Each call builds a new page, taking the login cubit and the ReportsCubit from the
        // locator.
        m_page = std::make_unique<ReportsPage>(*m_services.cubit, locator().get<ReportsCubit>());
        m_page->resize(1280, 800);
        m_page->show();
        return *m_page;
    }
    template <class T> T* find(const QString& name) const { return m_page->findChild<T*>(name); }
    ReportsCenterPage* centre() const { return find<ReportsCenterPage>(u"reportsCenterPage"_s); }
    void click(const QString& name) const
    {
        auto* button = find<QAbstractButton>(name);
        // An ASSERT in this helper returns only from the helper, so the calling test carries on
        // after a missing button.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // A report's table is made when the report opens.
        checkModels(m_page.get());
    }
    QString bodyText() const { return find<QLabel>(u"bodyText"_s)->text(); }

    // Initialised before the constructor body runs, so the seeded exam and every test share today
    // as the report day.
    const QDate day = QDate::currentDate();
    std::unique_ptr<ReportsPage> m_page;
};

TEST_F(ReportsPagesTest, onlyTheRolesWithTheRightSeeTheCentre)
{
    ReportsPage& page = openPage();
    // Before anyone logs in, the page waits. The representative's role is refused, and the centre
    // appears only after logging out and logging in as admin.
    EXPECT_EQ(page.currentWidget()->objectName(), u"waitingView"_s);
    m_services.cubit->login(u"rep@depot"_s, password);
    EXPECT_EQ(page.currentWidget()->objectName(), u"accessDeniedView"_s);
    EXPECT_EQ(find<QLabel>(u"accessDeniedTitle"_s)->text(), u"الوصول مرفوض"_s);
    m_services.cubit->logout();
    m_services.cubit->login(u"admin@depot"_s, password);
    EXPECT_EQ(page.currentWidget()->objectName(), u"reportsCenterPage"_s);
    EXPECT_EQ(find<QLabel>(u"centreTitle"_s)->text(), u"مركز التقارير الإحصائية"_s);
}

TEST_F(ReportsPagesTest, aReportIsSearchedShownExportedAndLeft)
{
    m_services.cubit->login(u"admin@depot"_s, password);
    openPage();
    click(u"reportCard0"_s);
    EXPECT_EQ(find<QLabel>(u"centreTitle"_s)->text(), u"تقرير الإشغال اليومي للقاعات"_s);
    // Before a search, the body holds only the prompt text.
    EXPECT_EQ(bodyText(), u"اختر المعايير واضغط على بحث"_s);
    // The college list arrives after the first frame.
    EXPECT_TRUE(find<QWidget>(u"collegesLoading"_s)->isVisible());
    // Processing the queued events delivers the college list, which swaps the loading indicator
    // for the combo box.
    QCoreApplication::processEvents();
    EXPECT_TRUE(find<QWidget>(u"collegeField"_s)->isVisible());

    click(u"searchButton"_s);
    EXPECT_EQ(find<QLabel>(u"headline"_s)->text(), u"إشغالات اليوم: 1 قاعة مستخدمة"_s);
    const auto* table = find<RowTableView>(u"reportTable"_s);
    ASSERT_EQ(table->model()->rowCount(), 1);
    // Column 5 holds the status given to a hall with 45 of its 50 seats taken.
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), u"مزدحم"_s);

    click(u"copyButton"_s);
    // The copied text is a tab-separated header line, then one line per hall, each ended by a
    // newline. The college cell is read back from item 1 of the combo.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"#\tالقاعة\tالسعة\tالمقاعد المحجوزة\tالامتحان الحالي\tالكلية\n1\tقاعة <أ>\t50\t45\tرياضيات\t"_s +
                  m_page->findChild<QComboBox*>(u"collegeField"_s)->itemText(1) + u"\n"_s);
    ASSERT_NE(SnackBar::shownIn(m_page.get()), nullptr);
    EXPECT_EQ(SnackBar::shownIn(m_page.get())->text(), u"تم نسخ تقرير الإشغال اليومي"_s);
    click(u"printButton"_s);
    ASSERT_FALSE(m_launcher->opened.empty());
    const QString printed = m_launcher->opened.back().toLocalFile();
    // Printing writes the page to report.html and asks the launcher to open it. Inside the file,
    // the hall name must appear escaped in its cell.
    EXPECT_TRUE(printed.endsWith(u"/report.html"_s));
    QFile page(printed);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(u"<td>قاعة &lt;أ&gt;</td>"_s));
    click(u"csvButton"_s);
    EXPECT_TRUE(m_launcher->opened.back().toLocalFile().endsWith(u"/daily_utilization_report.csv"_s));

    click(u"backToCentre"_s);
    EXPECT_EQ(find<QLabel>(u"centreTitle"_s)->text(), u"مركز التقارير الإحصائية"_s);
    EXPECT_EQ(find<QWidget>(u"dailyHallOccupancyReportPage"_s), nullptr);
}

TEST_F(ReportsPagesTest, aFailedLoadShowsItsMessageInTheBodyAndASnackBar)
{
    m_services.cubit->login(u"admin@depot"_s, password);
    openPage();
    click(u"reportCard2"_s);
    m_services.database->db().close();
    click(u"searchButton"_s);
    EXPECT_EQ(bodyText(), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s);
    const SnackBar* snack = SnackBar::shownIn(m_page.get());
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->kind(), SnackBar::Kind::Error);
    EXPECT_EQ(snack->text(), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s);
}

TEST_F(ReportsPagesTest, theMovementReportAsksForAtMostThirtyOneDays)
{
    m_services.cubit->login(u"admin@depot"_s, password);
    openPage();
    click(u"reportCard4"_s);
    auto* generate = find<QPushButton>(u"generateButton"_s);
    EXPECT_FALSE(generate->isEnabled());
    auto typeDate = [this](const QString& field, const QDate& date) {
        QLineEdit* edit = find<QWidget>(field)->findChild<QLineEdit*>();
        edit->clear();
        // Dates are typed as d/M/yyyy into the line edit inside each date field.
        QTest::keyClicks(edit, date.toString(u"d/M/yyyy"_s));
    };
    typeDate(u"fromDate"_s, day);
    // From today to today plus 31, counting both ends, is 32 days, one over the limit, so
    // generating stays disabled. A one-day range enables it.
    typeDate(u"toDate"_s, day.addDays(31));
    EXPECT_EQ(find<QLabel>(u"rangeNotice"_s)->text(), u"النطاق الزمني: 32 يوم"_s);
    EXPECT_FALSE(generate->isEnabled());
    typeDate(u"toDate"_s, day);
    EXPECT_EQ(find<QLabel>(u"rangeNotice"_s)->text(), u"النطاق الزمني: 1 يوم"_s);
    ASSERT_TRUE(generate->isEnabled());
    QTest::mouseClick(generate, Qt::LeftButton);
    ASSERT_NE(find<QWidget>(u"movementSummary"_s), nullptr);
    EXPECT_EQ(m_page->findChildren<QWidget*>(u"dayCard"_s).size(), 1);
    click(u"printMovementButton"_s);
    EXPECT_TRUE(m_launcher->opened.back().toLocalFile().endsWith(u"/student_movement_report.html"_s));

    // The day's periods and halls are painted by one widget, made when the day's header opens it.
    EXPECT_TRUE(m_page->findChildren<MovementDayView*>().isEmpty());
    click(u"dayHeader"_s);
    const QList<MovementDayView*> days = m_page->findChildren<MovementDayView*>();
    ASSERT_EQ(days.size(), 1);
    // The view has no child widgets: its periods and tiles are held in picture() and painted.
    EXPECT_TRUE(days.front()->findChildren<QWidget*>().isEmpty());
    ASSERT_EQ(days.front()->picture().size(), 1u);
    const MovementPeriodPicture& period = days.front()->picture().front();
    EXPECT_EQ(period.title, u"الفترة: 09:00 - 11:00"_s);
    // One tile for hall h1: 45 of 50 seats is 90.0%, marked danger, with one exam.
    EXPECT_EQ(period.tiles, (std::vector<MovementHallTile>{{u"قاعة <أ>"_s, u"90.0% إشغال"_s, u"danger"_s,
                                                            u"السعة: 50 | المشغول: 45"_s, u"عدد الامتحانات: 1"_s}}));
    EXPECT_TRUE(days.front()->isVisible());
    EXPECT_GT(days.front()->height(), 0);
    click(u"dayHeader"_s);
    EXPECT_FALSE(days.front()->isVisible());
    click(u"dayHeader"_s);
    EXPECT_TRUE(days.front()->isVisible());
    // Toggling the header hides and shows the same view rather than building a second one.
    EXPECT_EQ(m_page->findChildren<MovementDayView*>().size(), 1) << "opened again, the same periods show";
}

TEST_F(ReportsPagesTest, eachDayCardOpensToItsOwnDaysPeriods)
{
    // A second exam tomorrow with no seat allocation, so its day has a period but no hall tiles.
    m_services.database->db().customStatement(
        u"INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, "
        "study_group) VALUES ('e2', 'فيزياء', 10, ?, '13:00', '14:00', ?, 'الأولى')"_s,
        {day.addDays(1).startOfDay().toSecsSinceEpoch(), QString::fromLatin1(collegeId)});
    m_services.cubit->login(u"admin@depot"_s, password);
    openPage();
    click(u"reportCard4"_s);
    QTest::keyClicks(find<QWidget>(u"fromDate"_s)->findChild<QLineEdit*>(), day.toString(u"d/M/yyyy"_s));
    QTest::keyClicks(find<QWidget>(u"toDate"_s)->findChild<QLineEdit*>(), day.addDays(1).toString(u"d/M/yyyy"_s));
    click(u"generateButton"_s);
    const QList<QAbstractButton*> headers = m_page->findChildren<QAbstractButton*>(u"dayHeader"_s);
    // Two days in the range give two headers, and the second opens only tomorrow's period.
    ASSERT_EQ(headers.size(), 2);
    QTest::mouseClick(headers[1], Qt::LeftButton);
    const QList<MovementDayView*> opened = m_page->findChildren<MovementDayView*>();
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(opened.front()->picture().size(), 1u);
    EXPECT_EQ(opened.front()->picture().front().title, u"الفترة: 13:00 - 14:00"_s);
    EXPECT_TRUE(opened.front()->picture().front().tiles.empty());
}

TEST_F(ReportsPagesTest, aFailedMovementLoadLeavesTheBodyToTheSnackBar)
{
    m_services.cubit->login(u"admin@depot"_s, password);
    openPage();
    click(u"reportCard4"_s);
    for (const QString& field : {u"fromDate"_s, u"toDate"_s})
        QTest::keyClicks(find<QWidget>(field)->findChild<QLineEdit*>(), day.toString(u"d/M/yyyy"_s));
    m_services.database->db().close();
    click(u"generateButton"_s);
    ASSERT_NE(SnackBar::shownIn(m_page.get()), nullptr);
    EXPECT_EQ(SnackBar::shownIn(m_page.get())->kind(), SnackBar::Kind::Error);
    // On this failure only the snack bar reports it: no movement body is built and the body text
    // stays empty.
    EXPECT_EQ(find<QWidget>(u"movementBody"_s), nullptr);
    EXPECT_TRUE(bodyText().isEmpty());
}

// A page makes its fields before the frame; Tab still reads them from the right, then the search
// button.
TEST(ReportPageFrameTabTest, fieldsMadeBeforeTheFrameReadInOrderBeforeTheSearchButton)
{
    QWidget page;
    auto* date = new QLineEdit(&page);
    auto* college = new QComboBox(&page);
    auto* before = new QLineEdit(&page);
    // The frame is made after the date edit and the college combo, yet the filters added to it
    // come first in Tab order, ahead of its search button.
    auto* frame = new ReportPageFrame({u"اختر المعايير واضغط على بحث"_s, {}, {}}, &page);
    frame->addFilter(u"تاريخ التقرير"_s, date);
    frame->addFilter(u"الكلية (اختياري)"_s, college);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(before);
    layout->addWidget(frame);
    page.show();
    QApplication::setActiveWindow(&page);
    // Focus starts on the field laid out before the frame, so three Tabs walk date, college, then
    // the search button.
    before->setFocus();

    QList<QWidget*> order;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{date, college, frame->findChild<QPushButton*>(u"searchButton"_s)};
    EXPECT_EQ(order, expected);
}

} // namespace
