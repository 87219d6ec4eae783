/*
 * Drives the overview page over the program's real wiring and database. The tests cover the period
 * chips and custom period dialog, the totals and their layout at two sizes, copying, CSV export
 * and printing through a recording launcher, and the dialogs shown after the first frame. The
 * fixture signs a profile in, books exams through the exam repository relative to today, and opens
 * the page at 1280x800; signIn must come before book, which stamps the stored user id. m_page owns
 * the page, and the destructor drops it and flushes its deferred deletes before the base fixture
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/date_time/date_range_entry_dialog.h"
#include "app/startup/composition_root.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_dialog_frame.h"
#include "app/widgets/snack_bar.h"
#include "core/account_settings.h"
#include "core/date_time_texts.h"
#include "features/accounts/auth_fixture.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/state/overview_period.h"
#include "features/exams/presentation/views/exams_table.h"
#include "features/exams/presentation/views/overview_page.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/maintenance/presentation/views/update_dialog.h"
#include "platform/external_launcher.h"
#include "support/checked_models.h"
#include "support/date_dialog_access.h"
#include "support/file_contents.h"
#include "support/local_update_manifest.h"
#include "support/qt_printers.h"
#include "support/recording_launcher.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// The class names of the password and update dialogs in the order they are shown.
struct ShownDialogs : QObject {
    QStringList order;

    // Installed on the application, the filter sees Show events for every object while this
    // watcher lives; the destructor removes it so it cannot outlive the test's scope.
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show &&
            (qobject_cast<ChangePasswordDialog*>(watched) || qobject_cast<UpdateDialog*>(watched)))
            order << QString::fromLatin1(watched->metaObject()->className());
        // Returning false lets each event go on to its target; the filter only watches.
        return false;
    }
};

// One password for every profile signIn adds and for the login that follows.
const QString userPassword = u"Secret#2024"_s;

// The page over the program's own wiring and a real database, with the browser, the downloads'
// opening and the update manifest faked.
class OverviewPageTest : public AuthFixture {
protected:
    static void wireProgram(ServiceLocator& services, const TempFolder& folder)
    {
        configureDependencies(services, testPreferences(folder), testDatabase(folder));
    }

    OverviewPageTest() : AuthFixture(&wireProgram)
    {
        // Registered after wiring, so the page gets the recording launcher and each export or
        // print appears in launcher->opened.
        locator().registerInstance<ExternalLauncher>(launcher);
        m_services.database->db().customStatement(
            u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('a', 'القاعة الكبرى', 300, 1)"_s);
    }
    ~OverviewPageTest() override
    {
        // The page goes first, and its deferred deletes run, while the services it was built on
        // still exist.
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void signIn(const QString& role = u"exam_officer"_s)
    {
        m_userId = addProfile(u"user@depot.org"_s, userPassword, role);
        m_services.cubit->login(u"user@depot.org"_s, userPassword);
    }
    void book(const QString& subject, int daysAhead, const QString& start, const QString& end, int students,
              int extraSeats = 0) const
    {
        ScheduleExamRequest request;
        request.subjectName = subject;
        request.studentCount = students;
        request.extraSeats = extraSeats;
        // The date is the start of the day daysAhead from today, so bookings move with the clock
        // and stay ahead of it.
        request.examDate = QDate::currentDate().addDays(daysAhead).startOfDay();
        request.startTime = start;
        request.endTime = end;
        request.collegeId = QString::fromLatin1(collegeId);
        request.studyGroup = u"الأولى"_s;
        request.createdBy = m_userId;
        // ASSERT in a void helper returns from the helper only; the test carries on and the
        // failure is recorded with the subject.
        ASSERT_TRUE(locator().get<ExamRepository>()->scheduleExam(request).has_value()) << subject.toStdString();
    }
    OverviewPage& openPage()
    {
        // The page is built from the signed-in cubit and the exam-management and update-check
        // cubits held in the locator.
        m_page = std::make_unique<OverviewPage>(*m_services.cubit, locator().get<ExamManagementCubit>(),
                                                locator().get<SilentUpdateCheckCubit>());
        checkModels(m_page.get());
        // The size is set before show, so the page's first layout is already at the window's size.
        m_page->resize(1280, 800);
        m_page->show();
        return *m_page;
    }
    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        // A missing child is recorded as a failure with its name, and null is returned.
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    void click(const QString& name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    [[nodiscard]] bool chipSelected(const QString& name) const
    {
        // Chips carry selection in a dynamic selected property; an unset property reads as false.
        return find<QPushButton>(name)->property("selected").toBool();
    }
    [[nodiscard]] QString text(const QString& name) const { return find<QLabel>(name)->text(); }
    [[nodiscard]] QString snackText() const
    {
        // Gives an empty string when no snack bar is shown in the page.
        const SnackBar* bar = SnackBar::shownIn(m_page.get());
        return bar ? bar->text() : QString();
    }
    [[nodiscard]] QStringList totals() const
    {
        return {text(u"totalExams"_s), text(u"totalStudents"_s), text(u"totalSeats"_s)};
    }
    [[nodiscard]] static QString periodText(const DateRange& range)
    {
        // Builds the label text the page is expected to show, with start and end as yyyy/MM/dd.
        return u"الفترة: "_s + range.start.toString(u"yyyy/MM/dd"_s) + u" — "_s + range.end.toString(u"yyyy/MM/dd"_s);
    }
    [[nodiscard]] FormDialogFrame* periodNameDialog() const
    {
        return m_page->findChild<FormDialogFrame*>(u"periodNameDialog"_s);
    }
    [[nodiscard]] QString lastOpenedFile() const
    {
        // Gives an empty string when the launcher was never asked to open anything; otherwise
        // gives the text of the last file it opened.
        if (launcher->opened.isEmpty())
            return {};
        return fileText(launcher->opened.last().toLocalFile());
    }
    // The two exams of the period around today: tomorrow and the day after.
    void bookTwoExams() const
    {
        // Totals for both exams: 2 exams, 120 + 40 = 160 students, and 126 + 40 = 166 seats with
        // the first exam's 6 extra seats.
        book(u"رياضيات"_s, 1, u"09:00"_s, u"11:00"_s, 120, 6);
        book(u"فيزياء"_s, 2, u"12:00"_s, u"13:30"_s, 40);
    }

    // Members are built after the base fixture, so the locator this manifest reads is already
    // wired.
    LocalUpdateManifest manifest{locator()};
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    QString m_userId;
    std::unique_ptr<OverviewPage> m_page;
};

} // namespace

TEST_F(OverviewPageTest, opensOnThisMonthAndTheChipsShowWhichPeriodIsListed)
{
    signIn();
    openPage();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(m_page->range(), ExamListPeriod::monthOf(today));
    EXPECT_EQ(text(u"periodText"_s), periodText(ExamListPeriod::monthOf(today)));
    EXPECT_TRUE(chipSelected(u"monthChip"_s));
    EXPECT_FALSE(chipSelected(u"todayChip"_s));

    // Each chip both sets the range and moves the selection mark off the chip chosen before.
    click(u"todayChip"_s);
    EXPECT_EQ(m_page->range(), overview_period::today(today));
    EXPECT_TRUE(chipSelected(u"todayChip"_s));
    EXPECT_FALSE(chipSelected(u"monthChip"_s));

    click(u"weekChip"_s);
    EXPECT_EQ(m_page->range(), overview_period::thisWeek(today));
    EXPECT_EQ(text(u"periodText"_s), periodText(overview_period::thisWeek(today)));
    EXPECT_TRUE(chipSelected(u"weekChip"_s));
    EXPECT_FALSE(chipSelected(u"todayChip"_s));

    click(u"monthChip"_s);
    EXPECT_TRUE(chipSelected(u"monthChip"_s));
    EXPECT_FALSE(chipSelected(u"weekChip"_s));
}

// Signed in again by the kept session, the page is made at the window's size before it is first
// shown: at 1280x800 the totals stand beside the period chips at once, as after any resize.
TEST_F(OverviewPageTest, aPageShownAt1280AfterARestoredSessionHasTheWideLayout)
{
    signIn();
    // checkAuthStatus is called before the page exists, as when the app starts on a kept session.
    m_services.cubit->checkAuthStatus();
    bookTwoExams();
    openPage();
    // qWait(0) lets queued layout and show events run before any position is read.
    QTest::qWait(0);
    const auto* chips = find<QWidget>(u"rangeBarScroll"_s);
    const auto* totals = find<QLabel>(u"totalExams"_s);
    // Both positions are mapped into page coordinates, so a totals top above the chips' bottom
    // means the two share one row.
    const auto chipsBottom = [&] { return chips->mapTo(m_page.get(), chips->rect().bottomLeft()).y(); };
    const auto totalsTop = [&] { return totals->mapTo(m_page.get(), QPoint(0, 0)).y(); };
    EXPECT_LT(totalsTop(), chipsBottom()) << "the totals beside the chips, not in a row under them";

    // At 1024x600 the totals are expected to wrap under the chips.
    m_page->resize(1024, 600);
    QTest::qWait(0);
    EXPECT_GT(totalsTop(), chipsBottom()) << "under them where both do not fit";
}

TEST_F(OverviewPageTest, theCustomPeriodAndF5ListWhatTheyName)
{
    signIn();
    bookTwoExams();
    openPage();

    // Today ±30 days takes in both bookings, which are 1 and 2 days ahead.
    m_page->reloadExamsAroundToday();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(m_page->range(), (DateRange{today.addDays(-30), today.addDays(30)}));
    EXPECT_EQ(totals(), (QStringList{u"2"_s, u"160"_s, u"166"_s}));

    click(u"periodButton"_s);
    auto* dialog = m_page->findChild<DateRangeEntryDialog*>();
    ASSERT_NE(dialog, nullptr);
    clickDateMode(dialog);
    EXPECT_EQ(rangeStartField(dialog)->text(), formatDateText(m_page->range().start))
        << "the dialog opens on the period";
    EXPECT_EQ(rangeEndField(dialog)->text(), formatDateText(m_page->range().end));
    const QDate tomorrow = today.addDays(1);
    // With start and end both set to tomorrow, only the first booking is kept: 1 exam, 120
    // students, 126 seats.
    rangeStartField(dialog)->setText(tomorrow.toString(u"yyyy/MM/dd"_s));
    rangeEndField(dialog)->setText(tomorrow.toString(u"yyyy/MM/dd"_s));
    clickDateOk(dialog);
    EXPECT_EQ(m_page->range(), (DateRange{tomorrow, tomorrow}));
    EXPECT_EQ(totals(), (QStringList{u"1"_s, u"120"_s, u"126"_s}));
}

TEST_F(OverviewPageTest, anEmptyPeriodShowsZeroTotalsAndNoExportButtons)
{
    signIn(u"schedule_monitor"_s);
    bookTwoExams();
    openPage();
    // Neither booking falls today, so the totals are zero and the export buttons are hidden.
    click(u"todayChip"_s);
    EXPECT_EQ(totals(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_FALSE(find(u"copyButton"_s)->isVisible());
    EXPECT_FALSE(find(u"exportButton"_s)->isVisible());

    m_page->reloadExamsAroundToday();
    EXPECT_TRUE(find(u"copyButton"_s)->isVisible());
    EXPECT_TRUE(find(u"printButton"_s)->isVisible());
    EXPECT_TRUE(find(u"exportButton"_s)->isVisible());
    // Read-only for every role: neither the actions nor the creator column.
    const auto* table = m_page->findChild<ExamsTable*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 2);
    // Fourteen is the fixed set: there is no actions column at 1 and no creator column, so the
    // academic year is last, at 13.
    EXPECT_EQ(table->model()->columnCount(), 14);
    EXPECT_EQ(static_cast<const QAbstractItemModel*>(table->model())->headerData(13, Qt::Horizontal).toString(),
              u"العام الدراسي"_s);
}

TEST_F(OverviewPageTest, copyAndCsvExportTheListedExams)
{
    signIn();
    bookTwoExams();
    openPage();
    m_page->reloadExamsAroundToday();

    click(u"copyButton"_s);
    // The copy is tab-separated and ends with a line feed, so split leaves an empty last part.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 4); // header, two exams, the empty rest after the last line feed
    EXPECT_TRUE(lines[0].startsWith(u"#\tاليوم\tالتاريخ\tوقت الامتحان"_s));
    EXPECT_FALSE(lines[0].contains(u"بواسطة"_s));
    EXPECT_TRUE(lines[1].contains(u"\tرياضيات\t"_s));
    EXPECT_EQ(snackText(), u"تم نسخ الجدول إلى الحافظة"_s);

    click(u"exportButton"_s);
    ASSERT_EQ(launcher->opened.size(), 1);
    const DateRange range = m_page->range();
    // The CSV file name carries the range's ISO start and end.
    EXPECT_EQ(launcher->opened.front().fileName(),
              u"overview_exams_%1_%2.csv"_s.arg(range.start.toString(Qt::ISODate), range.end.toString(Qt::ISODate)));
    // Text fields are written quoted in the CSV.
    EXPECT_TRUE(lastOpenedFile().contains(u"\"فيزياء\""_s));
    EXPECT_FALSE(lastOpenedFile().contains(u"بواسطة"_s));
    EXPECT_EQ(snackText(), u"تم تصدير الجدول بنجاح"_s);
}

TEST_F(OverviewPageTest, printingAsksForThePeriodNameAndSaysWhenItFails)
{
    signIn();
    bookTwoExams();
    openPage();
    m_page->reloadExamsAroundToday();

    click(u"printButton"_s);
    ASSERT_NE(periodNameDialog(), nullptr);
    // Rejecting the name dialog prints nothing; the deferred delete removes that dialog so the
    // next lookup finds the new one.
    periodNameDialog()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(launcher->opened.isEmpty());

    click(u"printButton"_s);
    ASSERT_NE(periodNameDialog(), nullptr);
    // The angle brackets must come out escaped in the HTML subtitle.
    periodNameDialog()->findChild<FormField*>(u"periodNameField"_s)->setText(u"امتحانات <الفصل> الأول"_s);
    QTest::mouseClick(periodNameDialog()->submitButton(), Qt::LeftButton);
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(launcher->opened.front().fileName(), u"exam_schedule.html"_s);
    EXPECT_TRUE(lastOpenedFile().contains(u"<h3>نظرة عامة على الاختبارات</h3>"_s));
    EXPECT_TRUE(lastOpenedFile().contains(u"<h3 class=\"subtitle\">امتحانات &lt;الفصل&gt; الأول</h3>"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An empty name prints without a subtitle; a page no program opens is said where it was saved.
    launcher->openResult = false;
    click(u"printButton"_s);
    QTest::mouseClick(periodNameDialog()->submitButton(), Qt::LeftButton);
    EXPECT_FALSE(lastOpenedFile().contains(u"class=\"subtitle\""_s));
    ASSERT_NE(SnackBar::shownIn(m_page.get()), nullptr);
    EXPECT_EQ(SnackBar::shownIn(m_page.get())->kind(), SnackBar::Kind::Info);
    EXPECT_TRUE(snackText().contains(QDir::toNativeSeparators(launcher->opened.last().toLocalFile())));
}

TEST_F(OverviewPageTest, afterTheFirstFrameTheDefaultPasswordWarningComesFirstThenTheUpdateOffer)
{
    manifest.offer(u"2.0.0"_s);
    // The admin signs in with the default password, so the page has the warning to show.
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(AccountSettings::defaultAdminPassword()));
    m_services.cubit->login(AccountSettings::adminLogin(), AccountSettings::defaultAdminPassword());

    // Two visits: each new page makes one update check after it is first shown, so the count goes
    // from 0 to 1, then from 1 to 2.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_page = std::make_unique<OverviewPage>(*m_services.cubit, locator().get<ExamManagementCubit>(),
                                                locator().get<SilentUpdateCheckCubit>());
        // Before show, no warning exists and no new check has been made.
        EXPECT_EQ(m_page->findChild<ChangePasswordDialog*>(), nullptr);
        EXPECT_EQ(manifest.checks(), visit - 1);
        m_page->resize(1280, 800);
        m_page->show();

        // The watcher is built after show returns, so it can only see both dialogs if they appear
        // after the first frame.
        const ShownDialogs shown;
        ASSERT_TRUE(waitUntil([&] { return shown.order.size() == 2; }));
        EXPECT_EQ(shown.order, QStringList({u"ChangePasswordDialog"_s, u"UpdateDialog"_s}));
        // The warning offers no cancel, so it cannot be dismissed with the default password still
        // in place.
        EXPECT_TRUE(m_page->findChild<ChangePasswordDialog*>()->cancelButton()->isHidden());
        EXPECT_EQ(manifest.checks(), visit);
    }
    // Later frames check nothing again.
    m_page->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(manifest.checks(), 2);
}

TEST_F(OverviewPageTest, anotherUserMeetsNoWarningAndAnUpToDateProgramNoDialog)
{
    // An admin with its own password gets no warning, and the manifest, which offers nothing here,
    // leads to no update dialog after its one check.
    signIn(u"admin"_s);
    openPage();
    ASSERT_TRUE(waitUntil([&] { return manifest.checks() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_page->findChild<ChangePasswordDialog*>(), nullptr);
    EXPECT_EQ(m_page->findChild<UpdateDialog*>(), nullptr);
}
