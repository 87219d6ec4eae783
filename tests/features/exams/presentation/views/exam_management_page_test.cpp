/*
 * Drives ExamManagementPage through ExamPageFixture with a RecordingLauncher in place of the
 * external launcher, so CSV export can be checked by the file path it asks to open. Helpers click
 * through the page's college and period dialogs and its delete action, and the tests read the
 * ExamsTable rows, summary labels, snack bar, clipboard and the cubit's ExamManagementLoaded
 * state. The page and the test share one ExamManagementCubit from the locator. A test signs in and
 * books first, then calls openPage, and usually showComingDays so the bookings fall inside the
 * listed period.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/date_time/date_range_entry_dialog.h"
#include "app/dialogs/college_multi_select_dialog.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/views/exam_management_page.h"
#include "features/exams/presentation/views/exam_page_fixture.h"
#include "features/exams/presentation/views/exams_table.h"
#include "platform/external_launcher.h"
#include "support/checked_models.h"
#include "support/date_dialog_access.h"
#include "support/recording_launcher.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

class ExamManagementPageTest : public ExamPageFixture {
protected:
    // Registered in the constructor, before any page is made, so the page finds the recording
    // launcher when it resolves ExternalLauncher.
    ExamManagementPageTest() { locator().registerInstance<ExternalLauncher>(m_launcher); }
    ~ExamManagementPageTest() override
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ExamManagementPage& openPage()
    {
        // Unlike the daily panel, the page takes the cubit as a shared pointer, and the test keeps
        // the same instance to read its state.
        m_page = std::make_unique<ExamManagementPage>(*m_services.cubit, m_cubit);
        checkModels(m_page.get());
        m_page->resize(1280, 800);
        m_page->show();
        return *m_page;
    }
    // The next days, where every booking of the tests lies.
    void showComingDays()
    {
        // The F5 test shows this lists today minus 30 to today plus 30 and clears the filters,
        // which covers the days ahead where the tests book. The ASSERT only leaves this helper, so
        // callers keep running on failure.
        m_page->reloadExamsAroundToday();
        ASSERT_TRUE(std::holds_alternative<ExamManagementLoaded>(m_cubit->state()));
    }
    template <class T> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        // Records a non-fatal failure naming the missing widget, then still hands back the
        // pointer.
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    [[nodiscard]] QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    [[nodiscard]] ExamsTable& table() const { return *m_page->findChild<ExamsTable*>(); }
    [[nodiscard]] QStringList subjects() const
    {
        QStringList shown;
        for (const ExamsTableRow& row : table().model()->rows())
            shown << row.exam().subjectName.text();
        return shown;
    }
    [[nodiscard]] QString snack() const
    {
        const SnackBar* bar = SnackBar::shownIn(m_page.get());
        return bar ? bar->text() : QString();
    }
    void search(const QString& text) const { typeText(find<QLineEdit>(u"examSearchField"_s), text); }
    void chooseColleges(const QStringList& ids) const
    {
        QTest::mouseClick(find<QPushButton>(u"collegeSelector"_s), Qt::LeftButton);
        // The dialog is a child of the page's window, not of the page, so it is looked up from
        // there.
        auto* dialog = m_page->window()->findChild<CollegeMultiSelectDialog*>();
        ASSERT_NE(dialog, nullptr);
        for (const QString& id : ids)
            dialog->findChild<QCheckBox*>(u"collegeBox_"_s + id)->click();
        dialog->findChild<QPushButton*>(u"okButton"_s)->click();
        // Flushes the closed dialog's deferred delete so the next findChild cannot return a stale
        // dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void pickPeriod(const QString& start, const QString& end) const
    {
        QTest::mouseClick(find<QPushButton>(u"periodChip"_s), Qt::LeftButton);
        auto* dialog = m_page->window()->findChild<DateRangeEntryDialog*>();
        ASSERT_NE(dialog, nullptr);
        // The dialog is switched to its date mode before the start and end fields are filled in as
        // text.
        clickDateMode(dialog);
        rangeStartField(dialog)->setText(start);
        rangeEndField(dialog)->setText(end);
        clickDateOk(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void clickDelete(int row) const
    {
        RowTableView* view = table().table();
        QStyleOptionViewItem option;
        option.rect = view->visualRect(view->model()->index(row, 1));
        option.direction = view->layoutDirection();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          RowTableDelegate::actionRects(1, option).front().center());
    }

    // Keeps every URL the page asked to open, so the export test can read the written file back.
    std::shared_ptr<RecordingLauncher> m_launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<ExamManagementCubit> m_cubit = locator().get<ExamManagementCubit>();
    std::unique_ptr<ExamManagementPage> m_page;
};

} // namespace

TEST_F(ExamManagementPageTest, opensOnTheCurrentMonthWithEveryCollegeAndTheCreatorColumn)
{
    signIn();
    openPage();

    const DateRange month = ExamListPeriod::monthOf(QDate::currentDate());
    // The chip shows the current month in ExamListPeriod's text form, and the loaded state covers
    // exactly that month's first and last day.
    EXPECT_EQ(find<QPushButton>(u"periodChip"_s)->text(), ExamListPeriod::shownText(month));
    EXPECT_EQ(text(u"collegeSelectorLabel"_s), u"كل الكليات"_s);
    const auto* loaded = std::get_if<ExamManagementLoaded>(&m_cubit->state());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->startDate.date(), month.start);
    EXPECT_EQ(loaded->endDate.date(), month.end);
    // 16 columns: the management list adds the creator column to the daily panel's 15.
    EXPECT_EQ(table().model()->columnCount(), 16);
}

TEST_F(ExamManagementPageTest, anEmptyPeriodShowsTheEmptyTableZeroCountsAndNoExport)
{
    signIn();
    openPage();
    showComingDays();

    EXPECT_TRUE((table().currentWidget()->objectName() == u"examsEmptyView"_s));
    EXPECT_EQ(text(u"summaryExams"_s), u"الإجمالي: 0 اختبارات"_s);
    EXPECT_EQ(text(u"summaryStudents"_s), u"0 طالب"_s);
    // The out-of-total label is shown only while a filter narrows the list.
    EXPECT_FALSE(find<QLabel>(u"summaryOfTotal"_s)->isVisible());
    // With nothing listed, print, copy and CSV export are all disabled.
    for (const QString& button : {u"printButton"_s, u"copyButton"_s, u"csvButton"_s})
        EXPECT_FALSE(find<QPushButton>(button)->isEnabled()) << qPrintable(button);
}

TEST_F(ExamManagementPageTest, searchAndCollegesNarrowTheListAndTheCountsAndSurviveARefresh)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"فيزياء"_s, u"12:00"_s, 1);
    (void)book(u"تشريح"_s, u"09:00"_s, 2, otherCollegeId);
    openPage();
    showComingDays();
    // The totals cover all three bookings, including the other college's.
    EXPECT_EQ(text(u"summaryExams"_s), u"الإجمالي: 3 اختبارات"_s);
    EXPECT_EQ(text(u"summaryStudents"_s), u"30 طالب"_s);

    search(u"رياض"_s);
    EXPECT_EQ(subjects(), QStringList{u"رياضيات"_s});
    EXPECT_EQ(text(u"summaryExams"_s), u"الإجمالي: 1 اختبارات"_s);
    EXPECT_TRUE(find<QLabel>(u"summaryOfTotal"_s)->isVisible());
    // While the search narrows the list, the summary counts only the matches and the out-of-total
    // label gives the full count of 3.
    EXPECT_EQ(text(u"summaryOfTotal"_s), u"(من أصل 3 اختبار)"_s);
    find<QLineEdit>(u"examSearchField"_s)->clear();
    EXPECT_EQ(subjects().size(), 3);

    chooseColleges({otherCollegeId});
    // With one college chosen, the label names it. With two, it shows a count instead.
    EXPECT_EQ(text(u"collegeSelectorLabel"_s), u"كلية الطب"_s);
    EXPECT_EQ(subjects(), QStringList{u"تشريح"_s});
    chooseColleges({QString::fromLatin1(collegeId)});
    EXPECT_EQ(text(u"collegeSelectorLabel"_s), u"2 كليات محددة"_s);

    chooseColleges({otherCollegeId}); // leaves the first college chosen
    search(u"فيز"_s);
    (void)book(u"فيزياء عملي"_s, u"15:00"_s, 3);
    QTest::mouseClick(find<QToolButton>(u"refreshButton"_s), Qt::LeftButton);
    // The refresh reloads from the database but keeps the college and search filters: both physics
    // exams match and the other college's exam stays hidden.
    EXPECT_EQ(subjects(), (QStringList{u"فيزياء"_s, u"فيزياء عملي"_s}))
        << "the college and the text still narrow the reloaded list";

    QTest::mouseClick(find<QPushButton>(u"collegeSelector"_s), Qt::LeftButton);
    auto* dialog = m_page->window()->findChild<CollegeMultiSelectDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Clearing every box returns the label to all colleges.
    dialog->findChild<QPushButton*>(u"clearAllButton"_s)->click();
    dialog->findChild<QPushButton*>(u"okButton"_s)->click();
    EXPECT_EQ(text(u"collegeSelectorLabel"_s), u"كل الكليات"_s);
}

TEST_F(ExamManagementPageTest, aPeriodOfMoreThanNinetyDaysIsRefusedAndTheListKept)
{
    signIn();
    openPage();
    const QString shown = find<QPushButton>(u"periodChip"_s)->text();

    // 2026 is not a leap year, so 1 January plus 90 days is 1 April. Ending on 2 April makes 91
    // days and is refused, and the chip keeps its old period.
    pickPeriod(u"2026/01/01"_s, u"2026/04/02"_s);
    EXPECT_EQ(snack(), u"الحد الأقصى للنطاق الزمني 3 أشهر (90 يوماً). الرجاء تقليل الفترة."_s);
    EXPECT_EQ(find<QPushButton>(u"periodChip"_s)->text(), shown);

    // Ending on 1 April is exactly 90 days and is accepted, and the loaded state ends on that
    // date.
    pickPeriod(u"2026/01/01"_s, u"2026/04/01"_s);
    EXPECT_EQ(find<QPushButton>(u"periodChip"_s)->text(), u"2026/01/01 — 2026/04/01"_s);
    const auto* loaded = std::get_if<ExamManagementLoaded>(&m_cubit->state());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->endDate.date(), QDate(2026, 4, 1));
}

TEST_F(ExamManagementPageTest, f5ShowsTheMonthAroundNowAndClearsTheFilters)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"تشريح"_s, u"09:00"_s, 2, otherCollegeId);
    openPage();
    showComingDays();
    chooseColleges({otherCollegeId});
    search(u"تش"_s);

    m_page->reloadExamsAroundToday();

    const QDate today = QDate::currentDate();
    // Reloading around today sets today minus 30 to today plus 30, drops the college choice and
    // the search text, and shows both exams again.
    EXPECT_EQ(find<QPushButton>(u"periodChip"_s)->text(),
              ExamListPeriod::shownText({today.addDays(-30), today.addDays(30)}));
    EXPECT_EQ(text(u"collegeSelectorLabel"_s), u"كل الكليات"_s);
    EXPECT_TRUE(find<QLineEdit>(u"examSearchField"_s)->text().isEmpty());
    EXPECT_EQ(subjects().size(), 2);
}

TEST_F(ExamManagementPageTest, deletesAnOpenExamAfterTheConfirmationAndKeepsTheFilters)
{
    signIn(u"college_rep"_s, QString::fromLatin1(collegeId));
    // This booking is moved to yesterday and so counts as started.
    const QString started = book(u"أمس"_s, u"09:00"_s, 1);
    moveToYesterday(started);
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"فيزياء"_s, u"12:00"_s, 1);
    (void)book(u"تشريح"_s, u"09:00"_s, 2, otherCollegeId);
    openPage();
    showComingDays();
    const auto deletable = [&] {
        QStringList shown;
        for (const ExamsTableRow& row : table().model()->rows())
            if (row.deletable)
                shown << row.exam().subjectName.text();
        return shown;
    };
    // Of four bookings only the two unstarted ones of the representative's own college offer
    // delete.
    EXPECT_EQ(deletable(), (QStringList{u"رياضيات"_s, u"فيزياء"_s})) << "not the started one, not another college's";
    search(u"ي"_s);
    // The row is looked up within the filtered list, since the search may have changed row
    // positions. indexOf returns qsizetype, hence the cast.
    const int row = int(subjects().indexOf(u"رياضيات"_s));

    clickDelete(row);
    ConfirmationDialog* dialog = confirmation(m_page.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"حذف اختبار"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"confirmationMessage"_s)->text(),
              u"هل أنت متأكد من حذف اختبار \"رياضيات\"؟\nسيتم تحرير المقاعد المحجوزة تلقائياً."_s);
    answerConfirmation(m_page.get(), true);

    // One of the four exams is gone.
    EXPECT_EQ(examCount(), 3);
    EXPECT_FALSE(subjects().contains(u"رياضيات"_s));
    const auto* loaded = std::get_if<ExamManagementLoaded>(&m_cubit->state());
    ASSERT_NE(loaded, nullptr);
    // The search text kept in the loaded state shows the delete reloaded without clearing the
    // filters.
    EXPECT_EQ(loaded->query, u"ي"_s);
}

TEST_F(ExamManagementPageTest, exportsTheShownListAsCsvAndCopiesItWithTheCreator)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"تشريح"_s, u"09:00"_s, 2, otherCollegeId);
    openPage();
    showComingDays();
    search(u"رياض"_s);

    QTest::mouseClick(find<QPushButton>(u"csvButton"_s), Qt::LeftButton);
    EXPECT_EQ(snack(), u"تم تصدير الجدول بنجاح"_s);
    ASSERT_EQ(m_launcher->opened.size(), 1);
    const QString path = m_launcher->opened.front().toLocalFile();
    const QDate today = QDate::currentDate();
    // The file name comes from ExamListPeriod::csvFileName for the period showComingDays set, with
    // a .csv suffix.
    EXPECT_TRUE(
        path.endsWith(ExamListPeriod::csvFileName(u"exams_"_s, {today.addDays(-30), today.addDays(30)}) + u".csv"_s))
        << qPrintable(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(csv.contains(u"رياضيات"_s));
    // The export holds only the exams the search left shown, and unlike the daily copy it includes
    // the creator column.
    EXPECT_FALSE(csv.contains(u"تشريح"_s)) << "only the shown exams";
    EXPECT_TRUE(csv.contains(u"بواسطة"_s));

    QTest::mouseClick(find<QPushButton>(u"copyButton"_s), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied header ends with the creator column's title. Two line breaks go with the header
    // and the one shown exam.
    EXPECT_TRUE(copied.section(u'\n', 0, 0).endsWith(u"بواسطة"_s));
    EXPECT_EQ(copied.count(u'\n'), 2);
}
