/*
 * Drives the exam-scheduling page through the program's own wiring and a real database, as a
 * signed-in user would, and checks what it shows, books and stores. The fixture seeds two halls of
 * 30 and 20 seats and one course, signs a profile in, and builds the page from the cubits the
 * service locator hands out. Its helpers reach widgets by object name and act on them with real
 * key, mouse and focus events. Tests that wait on the page poll for up to three seconds, since
 * loading and seat checks finish after the triggering call returns. A second fixture puts a folder
 * sync that can be made to fail beneath the same page.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>

#include "app/date_time/date_input_field.h"
#include "app/date_time/time_input_field.h"
#include "app/startup/composition_root.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/choice_field.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/status_view.h"
#include "features/accounts/auth_fixture.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/views/daily_exams_panel.h"
#include "features/exams/presentation/views/exams_table.h"
#include "features/exams/presentation/views/schedule_exam_page.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "support/failing_folder_sync.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString password = u"Secret#2024"_s;

// The page over the program's own wiring and a real database, for a signed-in user.
class ScheduleExamPageTest : public AuthFixture {
protected:
    // Handed to AuthFixture as the wiring step, so the tested services use the preferences and
    // database kept in the fixture's temporary folder.
    static void wireProgram(ServiceLocator& services, const TempFolder& folder)
    {
        configureDependencies(services, testPreferences(folder), testDatabase(folder));
    }

    ScheduleExamPageTest() : AuthFixture(&wireProgram)
    {
        // Hall 'a' (30 seats) and hall 'b' (20 seats) give the automatic mode 50 seats in all, the
        // figure the booking tests expect.
        statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('a', 'القاعة الكبرى', 30, 1)"_s);
        statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('b', 'قاعة 2', 20, 2)"_s);
        // The one course, in college-1, supplies the program, group and subject that fillExam
        // chooses.
        statement(u"INSERT INTO courses (id, course_code, name, level_name, program_name, college_id) "
                  "VALUES ('k1', 'M1', 'رياضيات', 'الأولى', 'عام', 'college-1')"_s);
    }
    ~ScheduleExamPageTest() override
    {
        // The page goes first and the pending deleteLater requests are delivered next, so no
        // widget outlives the page's services when the base fixture is torn down.
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void statement(const QString& sql) const { m_services.database->db().customStatement(sql); }
    // Counts stored exams through the same database the page writes to, as the column aliased n.
    [[nodiscard]] qint64 examCount() const
    {
        return m_services.database->db().customSelect(u"SELECT COUNT(*) AS n FROM exams"_s).front().readInt(u"n"_s);
    }

    // Signs a new profile in with the given role and optional college before the page is built, so
    // the page starts from a logged-in state. The ExamCubit is kept so a test can reload its data.
    ScheduleExamPage& openPage(const QString& role = u"exam_officer"_s, std::optional<QString> college = std::nullopt)
    {
        addProfile(u"user@depot.org"_s, password, role, std::move(college));
        m_services.cubit->login(u"user@depot.org"_s, password);
        m_examCubit = locator().get<ExamCubit>();
        m_page = std::make_unique<ScheduleExamPage>(*m_services.cubit, m_examCubit, locator().get<DailyExamsCubit>(),
                                                    locator().get<CourseCubit>(), locator().get<ExamTypeCubit>(), 10ms);
        // 1280×800 is the wider of the two sizes the layout tests check. Some tests shrink it to
        // 1024×600.
        m_page->resize(1280, 800);
        m_page->show();
        return *m_page;
    }

    template <class T> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        // EXPECT rather than ASSERT, so a missing widget is reported by name and the test goes on
        // with a null pointer.
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    // As a tap on the choice in the list the field offers once it has the focus.
    void choose(const QString& field, const QString& text) const
    {
        auto* choices = find<ChoiceField>(field);
        // The focus-in comes first, as a real tap would give it, and then the completer reports
        // the choice as if it had been clicked in the list.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(choices->findChild<QLineEdit*>(), &focusIn);
        emit choices->findChild<QCompleter*>()->activated(text);
    }
    // The choices the field's list offers before any typing filters them.
    [[nodiscard]] QStringList choicesOf(const QString& field) const
    {
        // Reads the field's list model directly, so the result is the full list, unfiltered by any
        // typed text.
        return find<ChoiceField>(field)->findChild<QStringListModel*>()->stringList();
    }
    void pick(const QString& combo, const QString& text) const
    {
        auto* box = find<QComboBox>(combo);
        // findText returns -1 for an unknown entry, and the assertion then stops this helper with
        // the text named.
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        box->setCurrentIndex(index);
        // setCurrentIndex alone emits no activated signal, because Qt emits activated only on a
        // user's choice. It is emitted here so the page reacts as it would to a click.
        emit box->activated(index);
    }
    // Types the text key by key; Arabic letters go as key events carrying their text.
    void type(QLineEdit* edit, const QString& text) const
    {
        // Clearing first means each call replaces the field's text instead of appending to it.
        edit->clear();
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    void fillSlot() const
    {
        // Tomorrow's date, in day/month/year without leading zeros, so the slot lies in the
        // future.
        type(find<DateInputField>(u"examDateField"_s)->lineEdit(),
             QDate::currentDate().addDays(1).toString(u"d/M/yyyy"_s));
        type(find<TimeInputField>(u"startTimeField"_s)->lineEdit(), u"09:00"_s);
        type(find<TimeInputField>(u"endTimeField"_s)->lineEdit(), u"11:00"_s);
    }
    // Fills every field the automatic booking needs. The exam type is typed rather than chosen,
    // and the student count comes from the caller to steer the seat check.
    void fillExam(const QString& students) const
    {
        fillSlot();
        choose(u"collegeField"_s, u"كلية الهندسة"_s);
        choose(u"programField"_s, u"عام"_s);
        pick(u"studyGroupField"_s, u"الأولى"_s);
        choose(u"subjectField"_s, u"رياضيات"_s);
        type(find<ChoiceField>(u"examTypeField"_s)->findChild<QLineEdit*>(), u"نهائي"_s);
        pick(u"academicYearField"_s, u"2025-2026"_s);
        type(find<FormField>(u"studentCountField"_s)->lineEdit(), students);
    }
    [[nodiscard]] bool awaitChild(const QString& name) const
    {
        // Succeeds once a widget with that object name exists anywhere under the page. It gives up
        // after 3000 ms and returns false.
        return QTest::qWaitFor([&] { return m_page->findChild<QWidget*>(name) != nullptr; }, 3000);
    }
    [[nodiscard]] bool awaitGone(const QString& name) const
    {
        return QTest::qWaitFor([&] { return m_page->findChild<QWidget*>(name) == nullptr; }, 3000);
    }
    [[nodiscard]] QString snackText() const
    {
        // Empty when no snack bar is showing, so a comparison fails plainly instead of
        // dereferencing null.
        const SnackBar* bar = SnackBar::shownIn(m_page.get());
        return bar ? bar->text() : QString();
    }

    // Shared with the page, so tests can drive the cubit, for example loadInitialData, and the
    // page sees the change.
    std::shared_ptr<ExamCubit> m_examCubit;
    std::unique_ptr<ScheduleExamPage> m_page;
};

// The page over a database whose folder sync after a journal's deletion can be made to fail.
struct FolderSyncFirst {
    // Armed per test with failNext and asked afterwards whether the failure happened.
    FailingFolderSync folderSync;
};
// FolderSyncFirst is listed first among the bases, so folderSync is constructed before the program
// is wired in the AuthFixture constructor and destroyed after it.
class ScheduleExamFolderSyncTest : public FolderSyncFirst, public ScheduleExamPageTest {};

} // namespace

TEST_F(ScheduleExamPageTest, withoutCollegesTheStatusTakesTheCollegeFieldsPlaceUntilOneIsThere)
{
    // Courses are removed along with colleges, so nothing left refers to a college.
    statement(u"DELETE FROM courses"_s);
    statement(u"DELETE FROM colleges"_s);
    openPage();
    auto* status = find<StatusView>(u"collegeStatus"_s);
    auto* field = find<ChoiceField>(u"collegeField"_s);
    ASSERT_TRUE(status && field);
    EXPECT_TRUE(status->isVisible());
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(status->findChild<QLabel*>(u"statusLine"_s)->text(), u"لا توجد كليات متاحة. يرجى إضافة كلية أولاً."_s);

    statement(u"INSERT INTO colleges (id, name) VALUES ('college-2', 'كلية العلوم')"_s);
    // Reloading through the cubit is what brings the new college in. The page is expected to
    // replace the status with the field without being rebuilt.
    m_examCubit->loadInitialData();
    EXPECT_FALSE(status->isVisible());
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(choicesOf(u"collegeField"_s), QStringList{u"كلية العلوم"_s});
    // The comparison below says what was waited for, with both places.
    (void)QTest::qWaitFor([&] { return field->geometry() == status->geometry(); }, 1000);
    // The field must take over the status's place, not be laid out somewhere else.
    EXPECT_EQ(field->geometry(), status->geometry()) << "the field stands where the status stood";
}

TEST_F(ScheduleExamPageTest, booksAnExamInAutomaticModeAndKeepsTheSlotForTheNext)
{
    openPage();
    fillExam(u"40"_s);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    // 30 + 20 = 50 seats across both halls. With 40 students the difference is 50 − 40 = 10.
    EXPECT_EQ(find<QLabel>(u"availableFigure"_s)->text(), u"50"_s);
    EXPECT_EQ(find<QLabel>(u"differenceFigure"_s)->text(), u"10"_s);
    auto* book = find<BusyButton>(u"bookButton"_s);
    ASSERT_TRUE(book->isEnabled());

    QTest::mouseClick(book, Qt::LeftButton);

    EXPECT_EQ(snackText(), u"تم حجز الامتحان بنجاح"_s);
    EXPECT_EQ(examCount(), 1);
    // After a booking the subject and count are cleared, while college, group and slot stay for
    // the next exam.
    EXPECT_TRUE(find<ChoiceField>(u"subjectField"_s)->text().isEmpty());
    EXPECT_TRUE(find<FormField>(u"studentCountField"_s)->text().isEmpty());
    EXPECT_EQ(find<ChoiceField>(u"collegeField"_s)->text(), u"كلية الهندسة"_s);
    EXPECT_EQ(find<QComboBox>(u"studyGroupField"_s)->currentText(), u"الأولى"_s);

    // The next check counts the booked seats, with nothing required yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The box is looked up on each poll because the page may replace it while the check
            // runs.
            auto* box = m_page->findChild<QWidget*>(u"infoBox"_s);
            return box && box->findChild<QLabel*>(u"infoBoxLines"_s)->text().contains(u"10 مقعد"_s);
        },
        3000));
    QTest::mouseClick(book, Qt::LeftButton);
    // With the subject and count emptied, the second press must leave the stored count at one.
    EXPECT_EQ(examCount(), 1) << "a second press books nothing";
}

// The day's list below the form lists what is booked.
TEST_F(ScheduleExamPageTest, theDaysListListsTheBookedExam)
{
    openPage();
    fillExam(u"40"_s);
    // The day's table is made once the day is chosen.
    auto* list = m_page->findChild<DailyExamsPanel*>()->findChild<ExamsTable*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    ASSERT_EQ(examCount(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 1; }, 3000));
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ScheduleExamPageTest, aBookingKeepsTheFormWhereTheUserHadIt)
{
    openPage();
    // At 1024×600 the form is taller than the window, so the scroll area really scrolls and its
    // position can be checked.
    m_page->resize(1024, 600);
    fillExam(u"40"_s);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    auto* scroll = find<QScrollArea>(u"scheduleExamScroll"_s);
    auto* book = find<BusyButton>(u"bookButton"_s);
    scroll->ensureWidgetVisible(book);
    book->setFocus();
    // The position is taken once the button has been scrolled into view. A booking must keep it,
    // both right after the press and after the follow-up check.
    const int scrolled = scroll->verticalScrollBar()->value();

    QTest::mouseClick(book, Qt::LeftButton);
    QCoreApplication::processEvents();

    ASSERT_EQ(examCount(), 1);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
    // The button is usable again after the next check, and the focus is back on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->isEnabled(); }, 3000));
    // The busy button is disabled while booking. Once it is enabled again, the focus must be back
    // on it.
    EXPECT_EQ(m_page->focusWidget(), book);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
}

// "حجز الامتحان" pressed with the subject left empty: the focus goes to the subject, so what the
// user types next mends it.
TEST_F(ScheduleExamPageTest, aRefusedBookingFocusesTheFieldToMend)
{
    openPage();
    fillExam(u"40"_s);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    QLineEdit* subject = find<ChoiceField>(u"subjectField"_s)->findChild<QLineEdit*>();
    // A lone space leaves the subject blank in content but not in text, so validation rather than
    // the empty-field state decides the refusal.
    type(subject, u" "_s);
    auto* book = find<BusyButton>(u"bookButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->isEnabled(); }, 3000));
    // A keyboard focus reason and a Space press book as a keyboard user would.
    book->setFocus(Qt::TabFocusReason);

    QTest::keyClick(book, Qt::Key_Space);

    EXPECT_EQ(find<ChoiceField>(u"subjectField"_s)->error(), u"اسم المادة مطلوب"_s);
    EXPECT_EQ(examCount(), 0);
    EXPECT_EQ(m_page->focusWidget(), subject);
}

TEST_F(ScheduleExamPageTest, theTabKeyWalksTheExamCardInTheOrderOfItsFields)
{
    openPage();
    fillExam(u"40"_s);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    ASSERT_TRUE(find<BusyButton>(u"bookButton"_s)->isEnabled());
    // The walk starts at the college field, so the date and time fields before it are not part of
    // the expected order.
    find<ChoiceField>(u"collegeField"_s)->findChild<QLineEdit*>()->setFocus();
    // The named field a focused widget belongs to: the widget itself or its nearest named parent.
    const auto fieldOf = [](const QWidget* widget) {
        // Focus often lands on an unnamed inner widget, such as a field's line edit. Climbing to
        // the nearest named ancestor gives the field's name.
        while (widget && widget->objectName().isEmpty())
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    };
    QStringList order;
    // Ten stops cover the nine fields from college to academic year, then the booking button.
    for (int step = 0; step < 10; ++step) {
        order << fieldOf(m_page->focusWidget());
        QTest::keyClick(m_page->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{u"collegeField"_s, u"programField"_s, u"studyGroupField"_s, u"subjectField"_s,
                                  u"seatingField"_s, u"examTypeField"_s, u"studentCountField"_s, u"extraSeatsField"_s,
                                  u"academicYearField"_s, u"bookButton"_s}));
}

TEST_F(ScheduleExamPageTest, tooFewSeatsShowTheShortageAndKeepTheButtonDisabled)
{
    openPage();
    fillExam(u"55"_s);
    // The suggestions box appears only when seats fall short. 55 students against 50 seats gives
    // 50 − 55 = −5.
    ASSERT_TRUE(awaitChild(u"seatSuggestions"_s));

    EXPECT_EQ(find<QWidget>(u"seatStatusBox"_s)->findChild<QLabel*>(u"infoBoxTitle"_s)->text(), u"المقاعد غير كافية"_s);
    EXPECT_EQ(find<QLabel>(u"differenceFigure"_s)->text(), u"-5"_s);
    EXPECT_FALSE(find<BusyButton>(u"bookButton"_s)->isEnabled());
}

TEST_F(ScheduleExamPageTest, manualModeBooksTheTypedRangeAndShowsItsMessages)
{
    openPage();
    fillExam(u"10"_s);
    QTest::mouseClick(find<QPushButton>(u"manualModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    ASSERT_TRUE(awaitChild(u"hallAvailabilityCard"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<BusyButton>(u"bookButton"_s)->isEnabled(); }, 3000));

    pick(u"hallField"_s, u"قاعة 2"_s);
    type(find<FormField>(u"startSeatField"_s)->lineEdit(), u"1"_s);
    // A non-numeric end seat must be refused at the field itself before any booking is tried.
    type(find<FormField>(u"endSeatField"_s)->lineEdit(), u"x"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    EXPECT_EQ(find<FormField>(u"endSeatField"_s)->error(), u"رقم"_s);

    // Seats 1 to 5 in hall 'b' give 5 seats, fewer than the 10 students, so the page refuses with
    // both numbers and stores nothing.
    type(find<FormField>(u"endSeatField"_s)->lineEdit(), u"5"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"مجموع المقاعد المخصصة يدوياً (5) أقل من عدد المقاعد المطلوب (10)."_s);
    EXPECT_EQ(examCount(), 0);

    // Seats 1 to 10 cover the 10 students exactly, and the stored allocation must name hall 'b'.
    type(find<FormField>(u"endSeatField"_s)->lineEdit(), u"10"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"تم حجز الامتحان بنجاح"_s);
    EXPECT_EQ(m_services.database->db()
                  .customSelect(u"SELECT hall_id, start_seat, end_seat FROM seat_allocations"_s)
                  .front()
                  .readString(u"hall_id"_s),
              u"b"_s);
}

TEST_F(ScheduleExamPageTest, theManualEditorKeepsTheFocusInTheLineBeingEdited)
{
    openPage();
    fillExam(u"10"_s);
    QTest::mouseClick(find<QPushButton>(u"manualModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    // The exam type's list, opened as its text was typed, held the keys.
    QApplication::setActiveWindow(m_page.get());
    // Pressing the add button makes a second line, allocationLine1, next to the first.
    auto* add = find<QPushButton>(u"addAllocationButton"_s);
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    const auto line = [this](int index) { return find<QWidget>(u"allocationLine%1"_s.arg(index)); };
    // The line and the control of the line that has the focus.
    const auto focusedPlace = [this]() -> std::pair<QString, QString> {
        const QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return {};
        QString control = focused->objectName();
        while (focused && !focused->objectName().startsWith(u"allocationLine"_s)) {
            if (control.isEmpty() || focused->objectName() == u"startSeatField"_s)
                control = focused->objectName();
            focused = focused->parentWidget();
        }
        return {focused ? focused->objectName() : QString(), control};
    };
    const int scrolled = find<QScrollArea>(u"scheduleExamScroll"_s)->verticalScrollBar()->value();

    auto* hall = line(1)->findChild<QComboBox*>(u"hallField"_s);
    hall->setFocus();
    // Two Down keys go to the combo and then to whatever holds the focus after the first. The
    // second must still reach the same combo, moving it on to hall 'b'.
    QTest::keyClick(hall, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusedPlace(), std::pair(u"allocationLine1"_s, u"hallField"_s)) << "after choosing a hall";
    EXPECT_EQ(line(1)->findChild<QComboBox*>(u"hallField"_s)->currentText(), u"قاعة 2"_s)
        << "the second key went on down the halls";

    auto* remove = line(0)->findChild<QToolButton*>(u"removeAllocationButton"_s);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusedPlace(), std::pair(u"allocationLine0"_s, u"hallField"_s))
        << "on the hall of the line that took the deleted one's place";
    EXPECT_EQ(line(0)->findChild<QComboBox*>(u"hallField"_s)->currentText(), u"قاعة 2"_s);
    EXPECT_EQ(find<QScrollArea>(u"scheduleExamScroll"_s)->verticalScrollBar()->value(), scrolled);
}

// The hall lines are made after the form, and again at every change of their halls; Tab still reads
// the form from the seating way through every field and each line to "حجز الامتحان".
TEST_F(ScheduleExamPageTest, tabReachesTheManualLinesAfterTheFieldsAndBeforeTheBookingButton)
{
    openPage();
    fillExam(u"10"_s);
    m_page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    auto* automatic = find<QPushButton>(u"autoModeButton"_s);
    auto* manual = find<QPushButton>(u"manualModeButton"_s);
    automatic->setFocus(Qt::TabFocusReason);
    // The arrow towards the manual button depends on which side it stands on, which the layout
    // direction decides, so screen positions are compared.
    const bool manualOnTheLeft = manual->mapToGlobal(QPoint()).x() < automatic->mapToGlobal(QPoint()).x();
    QTest::keyClick(automatic, manualOnTheLeft ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<BusyButton>(u"bookButton"_s)->isEnabled(); }, 3000));
    // The named control a focused widget belongs to, with its line.
    const auto placeOf = [](const QWidget* widget) {
        QStringList names;
        for (; widget; widget = widget->parentWidget()) {
            if (widget->objectName().startsWith(u"allocationLine"_s) ||
                (names.isEmpty() && !widget->objectName().isEmpty()))
                names.prepend(widget->objectName());
        }
        return names.join(u'/');
    };
    // Tab from the seating way to the booking button.
    const auto walk = [&] {
        manual->setFocus(Qt::TabFocusReason);
        QStringList order{placeOf(QApplication::focusWidget())};
        // Up to 30 Tab presses, stopping at the booking button. A cycle that never reaches it
        // shows up as a long, wrong list.
        for (int step = 0; step < 30 && order.last() != u"bookButton"_s; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << placeOf(QApplication::focusWidget());
        }
        return order;
    };
    // Fourteen stops from the seating way to the add button, followed by four per line and then
    // the booking button: 19 stops with one line, 23 with two.
    const QStringList form{u"manualModeButton"_s,  u"examDateField"_s,      u"startTimeField"_s,
                           u"endTimeField"_s,      u"collegeField"_s,       u"programField"_s,
                           u"studyGroupField"_s,   u"subjectField"_s,       u"seatingField"_s,
                           u"examTypeField"_s,     u"studentCountField"_s,  u"extraSeatsField"_s,
                           u"academicYearField"_s, u"addAllocationButton"_s};
    const auto line = [](int index) {
        QStringList controls;
        for (const QString& control :
             {u"hallField"_s, u"startSeatField"_s, u"endSeatField"_s, u"removeAllocationButton"_s})
            controls << u"allocationLine%1/%2"_s.arg(index).arg(control);
        return controls;
    };
    EXPECT_EQ(walk(), form + line(0) + QStringList{u"bookButton"_s});

    // A hall chosen by its arrow key and a line added by its button build the lines anew.
    auto* hall = find<QWidget>(u"allocationLine0"_s)->findChild<QComboBox*>(u"hallField"_s);
    hall->setFocus(Qt::TabFocusReason);
    // Changing the hall and adding a line both rebuild the lines, and the walk is checked again
    // afterwards.
    QTest::keyClick(hall, Qt::Key_Down);
    auto* add = find<QPushButton>(u"addAllocationButton"_s);
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Space);
    ASSERT_TRUE(awaitChild(u"allocationLine1"_s));
    EXPECT_EQ(walk(), form + line(0) + line(1) + QStringList{u"bookButton"_s});
}

TEST_F(ScheduleExamPageTest, aModeSwitchAloneBringsTheOtherModesSeatsAndBack)
{
    openPage();
    fillExam(u"10"_s);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));

    QTest::mouseClick(find<QPushButton>(u"manualModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    ASSERT_TRUE(awaitChild(u"hallAvailabilityCard"_s));
    // In manual mode the automatic seat panel is hidden, not shown beside the editor.
    EXPECT_FALSE(find<QWidget>(u"seatStatusPanel"_s)->isVisible());

    QTest::mouseClick(find<QPushButton>(u"autoModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    // Switching back alone, with nothing retyped, brings the automatic figure of 50 back.
    EXPECT_EQ(find<QLabel>(u"availableFigure"_s)->text(), u"50"_s);
    EXPECT_TRUE(awaitGone(u"manualAllocationEditor"_s));
}

// The two ways of seating are one choice of two: a screen reader reads radio buttons, and the
// arrow keys move the choice as they move the focus.
TEST_F(ScheduleExamPageTest, theSeatingWaysAreOneChoiceOfTwoByKeys)
{
    openPage();
    fillExam(u"10"_s);
    auto* automatic = find<QPushButton>(u"autoModeButton"_s);
    auto* manual = find<QPushButton>(u"manualModeButton"_s);
    // Both buttons must report the radio-button role to accessibility tools.
    for (QPushButton* way : {automatic, manual})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(way)->role(), QAccessible::RadioButton)
            << qPrintable(way->text());

    m_page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    automatic->setFocus(Qt::TabFocusReason);
    // The arrow towards the other way: left where the page reads right to left.
    const bool manualOnTheLeft = manual->mapToGlobal(QPoint()).x() < automatic->mapToGlobal(QPoint()).x();
    const Qt::Key towardsManual = manualOnTheLeft ? Qt::Key_Left : Qt::Key_Right;
    QTest::keyClick(automatic, towardsManual);
    EXPECT_TRUE(manual->hasFocus());
    EXPECT_TRUE(manual->isChecked());
    // The checked state must reach the accessibility interface too, not only the widget.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(manual)->state().checked);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));

    QTest::keyClick(manual, manualOnTheLeft ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_TRUE(automatic->hasFocus());
    EXPECT_FALSE(manual->isChecked());
    EXPECT_TRUE(awaitGone(u"manualAllocationEditor"_s));
}

// The exam card's three rows of fields stand as far apart as each other.
TEST_F(ScheduleExamPageTest, theExamCardsRowsAreEvenlySpaced)
{
    openPage();
    QCoreApplication::processEvents();
    const auto rowOf = [this](const QString& name) {
        const QWidget* field = find<QWidget>(name);
        return QRect(field->mapTo(m_page.get(), QPoint(0, 0)), field->size());
    };
    const QRect first = rowOf(u"collegeField"_s);
    const QRect second = rowOf(u"subjectField"_s);
    const QRect third = rowOf(u"studentCountField"_s);
    // The spacing between the three rows may differ by at most 1 pixel.
    EXPECT_NEAR(second.top() - first.top(), third.top() - second.top(), 1);
}

TEST_F(ScheduleExamPageTest, aRepresentativeBooksForTheOwnCollegeOnly)
{
    statement(u"INSERT INTO colleges (id, name) VALUES ('college-2', 'كلية الطب')"_s);
    // A college representative tied to college-1. The college-2 row inserted above must not be
    // offered.
    openPage(u"college_rep"_s, u"college-1"_s);

    auto* college = find<ChoiceField>(u"collegeField"_s);
    EXPECT_EQ(choicesOf(u"collegeField"_s), QStringList{u"كلية الهندسة"_s});
    EXPECT_EQ(college->text(), u"كلية الهندسة"_s);
    // With the college preset, the program field is open and offers only the program of
    // college-1's course.
    EXPECT_TRUE(find<ChoiceField>(u"programField"_s)->isEnabled());
    EXPECT_EQ(choicesOf(u"programField"_s), QStringList{u"عام"_s});
}

TEST_F(ScheduleExamPageTest, aRefusedManualBookingKeepsTheRowsAndTheWholeReasonAndBooksOnceCorrected)
{
    openPage();
    fillExam(u"10"_s);
    QTest::mouseClick(find<QPushButton>(u"manualModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    const auto enterRange = [&](const QString& start, const QString& end) {
        pick(u"hallField"_s, u"قاعة 2"_s);
        type(find<FormField>(u"startSeatField"_s)->lineEdit(), start);
        type(find<FormField>(u"endSeatField"_s)->lineEdit(), end);
    };
    // Seats 1 to 10 of hall 'b' are booked first, and the second exam then asks for 5 to 14 of the
    // same hall, which shares seats 5 to 10.
    enterRange(u"1"_s, u"10"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    ASSERT_EQ(examCount(), 1);

    // The same seats again, for the next subject of the group.
    choose(u"subjectField"_s, u"رياضيات"_s);
    type(find<FormField>(u"studentCountField"_s)->lineEdit(), u"10"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<BusyButton>(u"bookButton"_s)->isEnabled(); }, 3000));
    enterRange(u"5"_s, u"14"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);

    // The overlapping request is refused: the count stays one, and the snack gives the reason.
    EXPECT_EQ(examCount(), 1);
    const QString reason = snackText();
    ASSERT_FALSE(reason.isEmpty());
    auto* refusal = find<InfoBox>(u"bookingRefusal"_s);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text(), reason) << "the whole reason stays beside the rows";
    // The box is laid out by a posted request, which some platforms deliver a turn later; a seat
    // check that runs meanwhile shows the availability anew, with a new box for the same reason.
    const auto reasonLines = [&]() -> const QLabel* {
        // The box is found again on each call, since a later seat check can replace it with a new
        // box for the same reason.
        const auto* box = m_page->findChild<InfoBox*>(u"bookingRefusal"_s);
        return box && box->text() == reason ? box->findChild<QLabel*>(u"infoBoxLines"_s) : nullptr;
    };
    (void)QTest::qWaitFor(
        [&] {
            const QLabel* shown = reasonLines();
            // A label at least as tall as its height for its width shows every wrapped line. The
            // wait's result is discarded because the assertions below report it.
            return shown && shown->height() >= shown->heightForWidth(shown->width());
        },
        1000);
    const QLabel* lines = reasonLines();
    ASSERT_NE(lines, nullptr) << "the reason stays beside the rows";
    EXPECT_GE(lines->height(), lines->heightForWidth(lines->width())) << "no line of it is cut";
    ASSERT_NE(m_page->findChild<QWidget*>(u"manualAllocationEditor"_s), nullptr);
    // The refused rows keep what was typed, so the user only corrects them.
    EXPECT_EQ(find<QComboBox>(u"hallField"_s)->currentText(), u"قاعة 2"_s);
    EXPECT_EQ(find<FormField>(u"startSeatField"_s)->text(), u"5"_s);
    EXPECT_EQ(find<FormField>(u"endSeatField"_s)->text(), u"14"_s);
    EXPECT_TRUE(find<BusyButton>(u"bookButton"_s)->isEnabled());

    // Seats 11 to 20 do not meet the booked 1 to 10 and fit the 20 seats of hall 'b', so the
    // second exam is booked.
    type(find<FormField>(u"startSeatField"_s)->lineEdit(), u"11"_s);
    type(find<FormField>(u"endSeatField"_s)->lineEdit(), u"20"_s);
    QTest::mouseClick(find<BusyButton>(u"bookButton"_s), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"تم حجز الامتحان بنجاح"_s);
    EXPECT_EQ(examCount(), 2);
}

TEST_F(ScheduleExamPageTest, atBothWindowSizesTheBookingFormFitsThePageWidth)
{
    // Hall 'c' has a very long name, to test whether a chosen hall can widen the manual form past
    // the page.
    statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('c', "
              "'قاعة المؤتمرات الكبرى بمبنى كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي', "
              "40, 3)"_s);
    openPage();
    const auto expectFits = [&](const char* when) {
        // Both window sizes are checked in each mode. A visible horizontal scroll bar, or content
        // wider than the viewport, fails the check.
        for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
            m_page->resize(size);
            QCoreApplication::processEvents();
            const auto* scroll = find<QScrollArea>(u"scheduleExamScroll"_s);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << when << " " << size.width();
            EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << when << " " << size.width();
        }
    };
    fillExam(u"10"_s);
    expectFits("automatic");
    QTest::mouseClick(find<QPushButton>(u"manualModeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(awaitChild(u"manualAllocationEditor"_s));
    pick(u"hallField"_s,
         u"قاعة المؤتمرات الكبرى بمبنى كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي"_s);
    expectFits("manual, a long hall name chosen");
}

TEST_F(ScheduleExamPageTest, theDateAndTimeFieldsShowTheirHintsAndValuesWholeAtTheNarrowSize)
{
    openPage();
    m_page->resize(1024, 600);
    auto* date = find<DateInputField>(u"examDateField"_s);
    type(date->lineEdit(), u"30/12/2026"_s);
    QCoreApplication::processEvents();

    // The room a field's line edit leaves its text: its width less its icons and padding.
    const auto textRoom = [](const QLineEdit* edit) {
        // 16 pixels of padding per side, less every visible tool button inside the line edit.
        int room = edit->width() - 2 * 16;
        for (const QWidget* button : edit->findChildren<QToolButton*>())
            room -= button->isVisible() ? button->width() : 0;
        return room;
    };
    for (const QLineEdit* edit : {date->lineEdit(), find<TimeInputField>(u"startTimeField"_s)->lineEdit(),
                                  find<TimeInputField>(u"endTimeField"_s)->lineEdit()}) {
        const QFontMetrics metrics(edit->font());
        // Both the placeholder hint and the typed value must fit whole in that room.
        EXPECT_LE(metrics.horizontalAdvance(edit->placeholderText()), textRoom(edit))
            << qPrintable(edit->placeholderText());
        EXPECT_LE(metrics.horizontalAdvance(edit->text()), textRoom(edit)) << qPrintable(edit->text());
    }
    const auto* weekday = date->findChild<QLabel*>(u"weekdayText"_s);
    EXPECT_EQ(weekday->text(), u"الأربعاء"_s);
    // The weekday label must be at least as wide as its size hint, so no part of it is cut.
    EXPECT_GE(weekday->width(), weekday->sizeHint().width()) << "the weekday is not cut";
}

// The booking is committed when the disk reports the folder sync's failure: the page says it is
// saved, the day's list shows it, and the form moves on so a second press books nothing.
TEST_F(ScheduleExamFolderSyncTest, aBookingStoredDespiteTheDisksErrorIsToldAsSavedAndShown)
{
    openPage();
    fillExam(u"40"_s);
    auto* list = m_page->findChild<DailyExamsPanel*>()->findChild<ExamsTable*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(awaitChild(u"availableFigure"_s));
    auto* book = find<BusyButton>(u"bookButton"_s);
    // Arms a failure for the next folder sync only, so just this booking's sync reports a disk
    // error.
    folderSync.failNext();

    QTest::mouseClick(book, Qt::LeftButton);

    EXPECT_TRUE(folderSync.failed());
    EXPECT_EQ(examCount(), 1);
    // The booking is stored even though the sync failed, and the snack must begin with the
    // partial-save wording instead of the plain success message.
    EXPECT_TRUE(snackText().startsWith(u"تم الحفظ، لكن القرص"_s)) << snackText().toStdString();
    EXPECT_TRUE(find<ChoiceField>(u"subjectField"_s)->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 1; }, 3000));
    // As after a normal booking, the cleared form makes the second press store nothing.
    QTest::mouseClick(book, Qt::LeftButton);
    EXPECT_EQ(examCount(), 1) << "a second press books nothing";
}
