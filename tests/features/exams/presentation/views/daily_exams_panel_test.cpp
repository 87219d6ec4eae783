/*
 * Drives DailyExamsPanel through ExamPageFixture: a test signs in, books exams, opens the panel,
 * and lists a day through the shared DailyExamsCubit, then reads the ExamsTable model, the visible
 * child views, the snack bar and the clipboard. The panel and the test share one cubit from the
 * locator, so a load or a delete started from the test shows up in the panel. The order signIn,
 * book, openPanel, listDay is needed because the table is made only when the first day is listed.
 * Until then, table() and the helpers built on it must not be called.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/widgets/snack_bar.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/views/daily_exams_panel.h"
#include "features/exams/presentation/views/exam_page_fixture.h"
#include "features/exams/presentation/views/exams_table.h"
#include "support/checked_models.h"

using namespace Qt::StringLiterals;

namespace {

class DailyExamsPanelTest : public ExamPageFixture {
protected:
    // The panel goes first and queued deferred deletes are flushed, so widgets the panel handed to
    // deleteLater are destroyed before the fixture's services are torn down.
    ~DailyExamsPanelTest() override
    {
        m_panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DailyExamsPanel& openPanel()
    {
        // The panel reads the daily cubit and the sign-in cubit, whose state holds the
        // Authenticated user used for delete rights.
        m_panel = std::make_unique<DailyExamsPanel>(*m_cubit, *m_services.cubit);
        // This only covers models that already exist. The table's models are checked again by
        // listDay once it has made them.
        checkModels(m_panel.get());
        // A fixed size gives the table real geometry, so the cell rectangles that clickDelete asks
        // for are not empty.
        m_panel->resize(1280, 700);
        m_panel->show();
        return *m_panel;
    }
    // The panel makes its table for the first day listed; its models are checked from then on.
    void listDay(const QDateTime& day) const
    {
        m_cubit->loadDay(day);
        checkModels(m_panel.get());
    }
    // Dereferences the findChild result unchecked, so it is valid only after listDay has made the
    // table.
    [[nodiscard]] ExamsTable& table() const { return *m_panel->findChild<ExamsTable*>(); }
    [[nodiscard]] QStringList subjects() const
    {
        QStringList shown;
        // Reads the model's rows in their own order, which is the order the tests expect the panel
        // to show.
        for (const ExamsTableRow& row : table().model()->rows())
            shown << row.exam().subjectName.text();
        return shown;
    }
    [[nodiscard]] QStringList deletableSubjects() const
    {
        QStringList shown;
        for (const ExamsTableRow& row : table().model()->rows()) {
            // deletable is set per row by the model from the user's rights and the exam's start,
            // so this lists which rows offer the delete action.
            if (row.deletable)
                shown << row.exam().subjectName.text();
        }
        return shown;
    }
    // A view not made yet is not shown.
    [[nodiscard]] bool shows(const QString& name) const
    {
        const auto* view = m_panel->findChild<QWidget*>(name);
        return view && view->isVisible();
    }
    void clickDelete(int row) const
    {
        RowTableView* view = table().table();
        QStyleOptionViewItem option;
        // The cell in column 1 is where the row's action is drawn. The layout direction is copied
        // because a right-to-left view mirrors where the action sits.
        option.rect = view->visualRect(view->model()->index(row, 1));
        option.direction = view->layoutDirection();
        // actionRects lays out one action in that cell, and clicking its centre hits the delete
        // button the delegate paints.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          RowTableDelegate::actionRects(1, option).front().center());
    }
    [[nodiscard]] QString snack() const
    {
        // An empty string means no snack bar is shown, which lets tests assert that nothing was
        // reported.
        const SnackBar* bar = SnackBar::shownIn(m_panel.get());
        return bar ? bar->text() : QString();
    }

    std::shared_ptr<DailyExamsCubit> m_cubit = locator().get<DailyExamsCubit>();
    std::unique_ptr<DailyExamsPanel> m_panel;
};

} // namespace

// The day 2 booking must not appear, and the two day 1 exams come out by time, 09:00 before 12:00,
// not in booking order.
TEST_F(DailyExamsPanelTest, showsOnlyItsHeadingUntilADayIsChosenThenTheDaysExams)
{
    signIn();
    (void)book(u"فيزياء"_s, u"12:00"_s, 1);
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"كيمياء"_s, u"09:00"_s, 2);
    openPanel();
    EXPECT_EQ(m_panel->findChild<QLabel*>(u"dailyExamsTitle"_s)->text(), u"جدول الامتحانات اليومي"_s);
    // Uses findChild directly because table() would dereference null here.
    EXPECT_EQ(m_panel->findChild<ExamsTable*>(), nullptr) << "no table is made before a day is listed";
    EXPECT_FALSE(shows(u"dailyExamsLoading"_s));

    listDay(ExamTestDatabase::day(1));

    ASSERT_TRUE(table().isVisible());
    EXPECT_EQ(subjects(), (QStringList{u"رياضيات"_s, u"فيزياء"_s}));
    // 15 columns is the daily layout: the actions column is kept and the creator column is left
    // out (the management page shows 16).
    EXPECT_EQ(table().model()->columnCount(), 15) << "the actions column, no creator column";
}

TEST_F(DailyExamsPanelTest, aDayReadAgainKeepsItsTableShownThroughTheRead)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    openPanel();
    listDay(ExamTestDatabase::day(1));
    bool hidden = false;
    // Records whether the table was hidden at any state change during the reload. A second listing
    // of the same day must not pass through a loading state that hides the table.
    QObject::connect(m_cubit.get(), &StateHolder::stateChanged, [&] { hidden |= !table().isVisible(); });

    (void)book(u"فيزياء"_s, u"12:00"_s, 1);
    listDay(ExamTestDatabase::day(1));

    EXPECT_FALSE(hidden);
    EXPECT_FALSE(shows(u"dailyExamsLoading"_s));
    EXPECT_EQ(subjects(), (QStringList{u"رياضيات"_s, u"فيزياء"_s}));
}

TEST_F(DailyExamsPanelTest, followsABookingMadeAnywhereInTheWindow)
{
    signIn();
    openPanel();
    listDay(ExamTestDatabase::day(1));
    // The day starts with no exams, so the table shows its empty view.
    ASSERT_TRUE((table().currentWidget()->objectName() == u"examsEmptyView"_s));

    (void)book(u"رياضيات"_s, u"09:00"_s, 1);

    // The booking is made outside the panel, and the panel catches up on its own. qWaitFor polls
    // for up to 3000 ms, and the message shows what was listed on failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return subjects() == QStringList{u"رياضيات"_s}; }, 3000))
        << qPrintable(subjects().join(u','));
}

TEST_F(DailyExamsPanelTest, offersDeleteOnlyOnExamsOfTheUsersCollegeThatHaveNotStarted)
{
    // A college representative tied to collegeId may delete only that college's exams.
    signIn(u"college_rep"_s, QString::fromLatin1(collegeId));
    (void)book(u"own"_s, u"09:00"_s, 1);
    (void)book(u"other"_s, u"10:00"_s, 1, otherCollegeId);
    openPanel();
    listDay(ExamTestDatabase::day(1));
    EXPECT_EQ(deletableSubjects(), QStringList{u"own"_s});

    // A schedule monitor sees the actions column, every cell empty.
    signIn(u"schedule_monitor"_s, std::nullopt, u"monitor@depot.org"_s);
    // The day is listed again so the rows are rebuilt with the new user's rights.
    listDay(ExamTestDatabase::day(1));
    EXPECT_EQ(table().model()->columnCount(), 15);
    EXPECT_TRUE(deletableSubjects().isEmpty());
}

TEST_F(DailyExamsPanelTest, deletesAnExamOnlyAfterTheConfirmationAndShowsTheDayWithoutIt)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    (void)book(u"فيزياء"_s, u"12:00"_s, 1);
    openPanel();
    listDay(ExamTestDatabase::day(1));

    // The first row is the 09:00 exam, so the dialog names that subject.
    clickDelete(0);
    ConfirmationDialog* dialog = confirmation(m_panel.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"حذف امتحان"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"confirmationMessage"_s)->text(),
              u"هل أنت متأكد من حذف امتحان \"رياضيات\"؟\nسيتم تحرير المقاعد المحجوزة تلقائياً."_s);
    EXPECT_EQ(dialog->findChild<QPushButton*>(u"confirmButton"_s)->accessibleName(), u"حذف"_s);
    EXPECT_EQ(dialog->findChild<QPushButton*>(u"confirmButton"_s)->property("buttonKind").toString(), u"danger"_s);
    // Declining must leave both exams in the database.
    answerConfirmation(m_panel.get(), false);
    EXPECT_EQ(examCount(), 2);

    clickDelete(0);
    answerConfirmation(m_panel.get(), true);

    // Confirming removes only the first exam, and the reloaded day shows the one left.
    EXPECT_EQ(examCount(), 1);
    EXPECT_EQ(subjects(), QStringList{u"فيزياء"_s});
}

TEST_F(DailyExamsPanelTest, showsAFailureInRedAndCopiesNothingWhileFailedOrEmpty)
{
    signIn();
    const QString started = book(u"رياضيات"_s, u"09:00"_s, 1);
    // The booked exam is moved to the day before, so it counts as started. Day 2 is then empty.
    moveToYesterday(started);
    openPanel();
    // A known clipboard text shows whether a copy wrote anything.
    QGuiApplication::clipboard()->setText(u"before"_s);

    listDay(ExamTestDatabase::day(2));
    QTest::mouseClick(m_panel->findChild<QToolButton*>(u"copyScheduleButton"_s), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s) << "an empty day copies nothing";
    EXPECT_TRUE(snack().isEmpty());

    // The repository refuses to delete an exam that has started.
    const auto* signedIn = std::get_if<Authenticated>(&m_services.cubit->state());
    ASSERT_NE(signedIn, nullptr);
    // Deleting the started exam fails in the repository, which puts the panel into its error state
    // for this test.
    m_cubit->deleteExam(started, ExamTestDatabase::day(-1), signedIn->user);

    ASSERT_TRUE(shows(u"dailyExamsError"_s));
    EXPECT_TRUE(m_panel->findChild<QLabel*>(u"dailyExamsErrorText"_s)->text().startsWith(u"خطأ في تحميل الجدول: "_s));
    QTest::mouseClick(m_panel->findChild<QToolButton*>(u"copyScheduleButton"_s), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    // The refused delete left the exam in place.
    EXPECT_EQ(examCount(), 1);
}

TEST_F(DailyExamsPanelTest, copiesTheDaysExamsWithoutTheCreatorColumn)
{
    signIn();
    (void)book(u"رياضيات"_s, u"09:00"_s, 1);
    openPanel();
    listDay(ExamTestDatabase::day(1));

    QTest::mouseClick(m_panel->findChild<QToolButton*>(u"copyScheduleButton"_s), Qt::LeftButton);

    // Empty parts are skipped, so a trailing line break does not count: one header line and one
    // exam line.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The header must not carry the creator column's title.
    EXPECT_FALSE(lines.front().contains(u"بواسطة"_s));
    EXPECT_TRUE(lines.back().contains(u"رياضيات"_s));
    EXPECT_EQ(snack(), u"تم نسخ الجدول إلى الحافظة"_s);
}
