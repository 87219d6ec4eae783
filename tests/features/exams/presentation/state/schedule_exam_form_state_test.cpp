/*
 * Tests ScheduleExamFormState, which joins ExamCubit, DailyExamsCubit, CourseCubit and
 * ExamTypeCubit over one database with halls a (30 seats) and b (20) and two courses. Edits to the
 * slot, the counts or the seating schedule one seat check after testDelay, using the latest
 * values. Choices such as subject, exam type or year start no check, and awaitCheck waits for the
 * scheduled one. On submit the form validates, books through ExamCubit and sends a notice. It adds
 * a typed exam type only when the booking succeeds, then resets the per-exam fields while keeping
 * the college, group, date and year. setUser comes before start in each setup.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "features/exams/exam_test_database.h"
#include "features/exams/exam_test_helpers.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"
#include "features/exams/state_recorder.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A short delay keeps the tests quick; clearingATimeCancelsThePendingCheck waits three times it.
constexpr auto testDelay = 20ms;

class ScheduleExamFormStateTest : public ::testing::Test {
protected:
    ScheduleExamFormStateTest()
    {
        database.addHall(u"a"_s, u"A"_s, 30, 1);
        database.addHall(u"b"_s, u"B"_s, 20, 2);
        database.addCourse(u"k1"_s, u"رياضيات"_s, u"عام"_s, u"الأولى"_s);
        database.addCourse(u"k2"_s, u"فيزياء"_s, u"عام"_s, u"الأولى"_s);
        // Every notice is kept, so tests can check its text and whether it is an error.
        QObject::connect(&form, &ScheduleExamFormState::notice,
                         [this](const ScheduleExamNotice& notice) { notices.push_back(notice); });
        form.setUser(userOf(UserRole::ExamOfficer));
        form.start();
        exams.settle();
        // Clearing after settling lets checksRun count only the checks a test causes.
        exams.clear();
    }

    [[nodiscard]] int checksRun() const
    {
        int checks = 0;
        // Each check run records one SeatCheckInProgress, so counting those counts the checks.
        for (const ExamState& state : exams.states())
            checks += std::holds_alternative<SeatCheckInProgress>(state) ? 1 : 0;
        return checks;
    }
    // Waits (bounded) until the pending check has run.
    void awaitCheck()
    {
        // qWaitFor runs the event loop for at most 2000 ms, until the delayed check is no longer
        // pending. On a timeout the EXPECT fails and the test goes on.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.seats().isSeatCheckPending(); }, 2000));
    }
    void setSlot(const QString& start = u"09:00"_s, const QString& end = u"11:00"_s)
    {
        // Tomorrow is the day ExamTestDatabase::day() names, as
        // theDateLoadsTheDaysScheduleWithoutTimes confirms through selectedDay.
        form.onDateChanged(QDate::currentDate().addDays(1));
        form.onStartTimeChanged(QTime::fromString(start, u"HH:mm"_s));
        form.onEndTimeChanged(QTime::fromString(end, u"HH:mm"_s));
    }
    // College, program, study group and subject chosen as a user does, with the counts and the rest.
    void fillForm(const QString& students = u"40"_s)
    {
        setSlot();
        form.onCollegeSelected(u"c1"_s);
        form.onProgramSelected(u"عام"_s);
        form.onStudyGroupSelected(u"الأولى"_s);
        form.onSubjectSelected(u"رياضيات"_s);
        form.setExamTypeText(u"نهائي"_s);
        form.setAcademicYear(u"2025-2026"_s);
        form.setStudentCountText(students);
        // fillForm returns only after its check has run, so tests start from a settled form.
        awaitCheck();
    }

    ExamTestDatabase database;
    StateRecorder<ExamCubit> exams{database.get<ExamCubit>()};
    StateRecorder<DailyExamsCubit> daily{database.get<DailyExamsCubit>()};
    std::shared_ptr<CourseCubit> courses = database.get<CourseCubit>();
    std::shared_ptr<ExamTypeCubit> examTypes = database.get<ExamTypeCubit>();
    // Declared after the cubits it is built from, so they exist when it is constructed.
    ScheduleExamFormState form{exams.shared(), daily.shared(), courses, examTypes, testDelay};
    std::vector<ScheduleExamNotice> notices;
};

} // namespace

TEST_F(ScheduleExamFormStateTest, quickChangesStartOneCheckWithTheLastValues)
{
    setSlot();
    form.setStudentCountText(u"1"_s);
    form.setStudentCountText(u"12"_s);
    form.setStudentCountText(u"007"_s);
    // Three quick edits, and no check yet within the delay.
    EXPECT_EQ(checksRun(), 0);

    awaitCheck();

    EXPECT_EQ(checksRun(), 1);
    // Worked: "007" is read as 7 students. The one check, using the last value, gives 50 free
    // against 7.
    EXPECT_EQ(std::get<SeatCountChecked>(exams.last()), (SeatCountChecked{50, 7}));
}

TEST_F(ScheduleExamFormStateTest, onlyTheSlotTheCountsAndTheSeatingStartACheck)
{
    fillForm();
    exams.clear();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool checks;
    };
    // Only extra seats, seating and end time schedule a check; the other edits leave none pending.
    const Case cases[] = {
        {"subject chosen", [this] { form.onSubjectSelected(u"فيزياء"_s); }, false},
        {"exam type typed", [this] { form.setExamTypeText(u"عملي"_s); }, false},
        {"academic year", [this] { form.setAcademicYear(u"2026-2027"_s); }, false},
        {"college text typed", [this] { form.setCollegeText(u"الهندسة"_s); }, false},
        {"extra seats", [this] { form.setExtraSeatsText(u"3"_s); }, true},
        {"seating", [this] { form.onSeatingChanged(u"odd"_s); }, true},
        {"end time", [this] { form.onEndTimeChanged(QTime(12, 0)); }, true},
    };
    for (const Case& c : cases) {
        exams.clear();
        c.change();
        EXPECT_EQ(form.seats().isSeatCheckPending(), c.checks) << c.name;
        awaitCheck();
        EXPECT_EQ(checksRun(), c.checks ? 1 : 0) << c.name;
    }
}

TEST_F(ScheduleExamFormStateTest, aModeSwitchRunsTheOtherModesCheckAfterTheDelay)
{
    fillForm(u"10"_s);
    ASSERT_TRUE(std::holds_alternative<SeatCountChecked>(exams.last()));
    exams.clear();

    // A mode switch also waits for the delay, then runs the manual check that gives the editor its
    // halls.
    form.onAllocationModeChanged(AllocationMode::Manual);
    EXPECT_TRUE(form.seats().isSeatCheckPending());
    EXPECT_EQ(checksRun(), 0) << "the check waits for the delay";
    awaitCheck();
    ASSERT_TRUE(std::holds_alternative<HallAvailabilityLoaded>(exams.last()));
    EXPECT_TRUE(form.manualHalls().has_value()) << "the editor has its halls";

    form.onAllocationModeChanged(AllocationMode::Auto);
    EXPECT_TRUE(form.seats().isSeatCheckPending());
    awaitCheck();
    // Back in automatic mode the check again compares 50 free with the 10 students.
    EXPECT_EQ(std::get<SeatCountChecked>(exams.last()), (SeatCountChecked{50, 10}));
}

TEST_F(ScheduleExamFormStateTest, aRefusedManualBookingKeepsItsReasonUntilTheSlotChanges)
{
    fillForm(u"10"_s);
    form.onAllocationModeChanged(AllocationMode::Manual);
    awaitCheck();
    // Seats 25 to 34 run past hall a's 30th seat, so submit(true) is refused. The count set next
    // schedules its own check, which is still pending at the submit.
    form.onManualAllocationsChanged({{u"a"_s, 25, 34, std::nullopt}});
    form.setStudentCountText(u"9"_s);
    form.submit(true);
    ASSERT_TRUE(form.bookingRefusal().has_value()) << "seats past the hall's end are refused";
    ASSERT_TRUE(form.seats().isSeatCheckPending()) << "the count's own check was still due";

    awaitCheck();
    // The check asked for before the booking ends without clearing the refusal. Corrected rows
    // keep it too, and only a new end time clears it.
    EXPECT_TRUE(form.bookingRefusal().has_value()) << "a check asked for before the booking keeps the reason";
    form.onManualAllocationsChanged({{u"a"_s, 1, 9, std::nullopt}});
    EXPECT_TRUE(form.bookingRefusal().has_value()) << "the reason stays while the rows are corrected";
    form.onEndTimeChanged(QTime(12, 0));
    EXPECT_FALSE(form.bookingRefusal().has_value()) << "another slot is another check";
}

TEST_F(ScheduleExamFormStateTest, clearingATimeCancelsThePendingCheck)
{
    setSlot();
    // Clearing the end time drops the pending check. Waiting three delays shows that none ran.
    form.onEndTimeChanged(std::nullopt);

    EXPECT_FALSE(form.seats().isSeatCheckPending());
    QTest::qWait(3 * testDelay.count());
    EXPECT_EQ(checksRun(), 0);
}

TEST_F(ScheduleExamFormStateTest, theDateLoadsTheDaysScheduleWithoutTimes)
{
    // A date alone, with no times, is enough to load that day's schedule.
    form.onDateChanged(QDate::currentDate().addDays(1));

    EXPECT_TRUE(std::holds_alternative<DailyExamsLoaded>(daily.last()));
    EXPECT_EQ(daily.holder().selectedDay(), ExamTestDatabase::day());
}

TEST_F(ScheduleExamFormStateTest, theCascadeClearsWhatDependsOnAChangedChoice)
{
    fillForm();
    // Picking the same program again still clears the study group, the subject and its text.
    form.onProgramSelected(u"عام"_s);
    EXPECT_FALSE(form.fields().selectedStudyGroup());
    EXPECT_FALSE(form.fields().selectedSubject());
    EXPECT_TRUE(form.fields().subjectText().isEmpty());

    form.onStudyGroupSelected(u"الأولى"_s);
    EXPECT_EQ(form.fields().subjectChoices(), (QStringList{u"رياضيات"_s, u"فيزياء"_s}));
    form.onSubjectSelected(u"رياضيات"_s);
    // Editing the chosen subject's text unselects it.
    form.setSubjectText(u"رياضيات 2"_s);
    EXPECT_FALSE(form.fields().selectedSubject()) << "an edited subject is no longer the chosen one";

    // Partial college text clears the chosen college and the program under it, and validation then
    // reports the college field.
    form.setCollegeText(u"الهند"_s);
    EXPECT_FALSE(form.fields().selectedCollegeId());
    EXPECT_FALSE(form.fields().selectedProgram());
    EXPECT_TRUE(form.fields().programText().isEmpty());
    EXPECT_EQ(form.fields().validate().college, u"يرجى اختيار كلية صحيحة من القائمة"_s);
}

TEST_F(ScheduleExamFormStateTest, aFieldShowsItsChoicesLoadingOnlyWhileTheyAreRead)
{
    struct Seen {
        bool programs = false;
        bool subjects = false;
        bool examTypes = false;
    } seen;
    // The loading flags are captured at each change signal, because by the end of each call they
    // are all false again.
    QObject::connect(&form, &ScheduleExamFormState::changed, [&] {
        seen.programs |= form.fields().programsLoading();
        seen.subjects |= form.fields().subjectsLoading();
        seen.examTypes |= form.fields().examTypesLoading();
    });
    form.onCollegeSelected(u"c1"_s);
    form.onProgramSelected(u"عام"_s);
    EXPECT_TRUE(seen.programs);
    EXPECT_FALSE(seen.subjects) << "no study group is chosen yet";
    form.onStudyGroupSelected(u"الأولى"_s);
    EXPECT_TRUE(seen.subjects);
    examTypes->refreshExamTypes();
    EXPECT_TRUE(seen.examTypes);
    EXPECT_FALSE(form.fields().programsLoading());
    EXPECT_FALSE(form.fields().subjectsLoading());
    EXPECT_FALSE(form.fields().examTypesLoading());
}

TEST_F(ScheduleExamFormStateTest, theButtonFollowsTheCheckAndTheSlot)
{
    // 51 students against 50 free seats disables the button; 50 enables it.
    fillForm(u"51"_s);
    EXPECT_EQ(std::get<SeatCountChecked>(exams.last()), (SeatCountChecked{50, 51}));
    EXPECT_FALSE(form.canSubmit());

    form.setStudentCountText(u"50"_s);
    awaitCheck();
    EXPECT_TRUE(form.canSubmit());

    form.onAllocationModeChanged(AllocationMode::Manual);
    // Manual mode with no rows disables the button, and so does a cleared end time back in
    // automatic mode.
    EXPECT_FALSE(form.canSubmit()) << "manual mode without rows";

    form.onAllocationModeChanged(AllocationMode::Auto);
    form.onEndTimeChanged(std::nullopt);
    EXPECT_FALSE(form.canSubmit());
}

TEST_F(ScheduleExamFormStateTest, fieldRulesGiveTheirMessages)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<std::optional<QString>(const ScheduleExamFormErrors&)> field;
        std::optional<QString> message;
    };
    const auto count = [](const ScheduleExamFormErrors& e) { return e.studentCount; };
    const Case cases[] = {
        {"no count", [this] { form.setStudentCountText({}); }, count, u"عدد الطلاب مطلوب"_s},
        {"zero", [this] { form.setStudentCountText(u"0"_s); }, count, u"عدد الطلاب يجب أن يكون رقم صحيح أعلى من صفر"_s},
        {"leading zeros", [this] { form.setStudentCountText(u"007"_s); }, count, std::nullopt},
        {"subject", [this] { form.setSubjectText(u"  "_s); }, [](const auto& e) { return e.subject; },
         u"اسم المادة مطلوب"_s},
        {"program", [this] { form.setProgramText(u"غير موجود"_s); }, [](const auto& e) { return e.program; },
         u"يرجى اختيار برنامج صحيح"_s},
        {"exam type", [this] { form.setExamTypeText({}); }, [](const auto& e) { return e.examType; },
         u"نوع الامتحان مطلوب"_s},
        {"academic year", [this] { form.setAcademicYear({}); }, [](const auto& e) { return e.academicYear; },
         u"العام الدراسي مطلوب"_s},
    };
    for (const Case& c : cases) {
        // Each case refills a complete form, so only the one changed field can be wrong. "007"
        // passes the count rule.
        fillForm();
        c.change();
        EXPECT_EQ(c.field(form.fields().validate()), c.message) << c.name;
    }
}

TEST_F(ScheduleExamFormStateTest, submitBooksAddsTheTypedExamTypeAndResetsForTheNextExam)
{
    fillForm();
    notices.clear();

    // One success notice. The exam row names the typed exam type, the type joins the choices, and
    // the day reloads with the new exam. The subject and the count are cleared, while the college,
    // group, date and year are kept.
    form.submit();

    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (ScheduleExamNotice{u"تم حجز الامتحان بنجاح"_s, false}));
    ASSERT_EQ(database.rowCount(u"exams"_s), 1);
    EXPECT_EQ(database.db()
                  .customSelect(u"SELECT t.name FROM exams e JOIN exam_types t ON t.id = e.exam_type_id"_s)
                  .front()
                  .readString(u"name"_s),
              u"نهائي"_s);
    EXPECT_TRUE(form.fields().examTypeChoices().contains(u"نهائي"_s)) << "the list holds the type booked with";
    EXPECT_EQ(std::get<DailyExamsLoaded>(daily.last()).exams.size(), 1);
    EXPECT_TRUE(form.fields().subjectText().isEmpty());
    EXPECT_TRUE(form.fields().studentCountText().isEmpty());
    EXPECT_EQ(form.fields().selectedCollegeId(), u"c1"_s);
    EXPECT_EQ(form.fields().selectedStudyGroup(), u"الأولى"_s);
    EXPECT_TRUE(form.seats().examDate().has_value());
    EXPECT_EQ(form.fields().academicYear(), u"2025-2026"_s);

    awaitCheck();
    // With the count cleared, the follow-up check requires 0 seats, and a second press books
    // nothing.
    EXPECT_EQ(std::get<SeatCountChecked>(exams.last()).required, 0);
    form.submit();
    EXPECT_EQ(database.rowCount(u"exams"_s), 1) << "a second press books nothing";
}

TEST_F(ScheduleExamFormStateTest, aRefusedBookingAddsNoExamType)
{
    const qint64 examTypes = database.rowCount(u"exam_types"_s);
    // 60 students exceed the 50 seats, so the booking is refused and the typed exam type is
    // neither stored nor offered.
    fillForm(u"60"_s); // the halls seat 50
    notices.clear();

    form.submit();

    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].isError);
    EXPECT_EQ(database.rowCount(u"exams"_s), 0);
    EXPECT_EQ(database.rowCount(u"exam_types"_s), examTypes);
    EXPECT_FALSE(form.fields().examTypeChoices().contains(u"نهائي"_s));
}

TEST_F(ScheduleExamFormStateTest, aBookingReadsTheDayOnce)
{
    fillForm();
    daily.settle();
    daily.clear();

    form.submit();
    daily.settle();

    // Exactly one DailyExamsLoading after the submit, so the booking's commit causes no second
    // read of the day.
    const auto reads = std::ranges::count_if(
        daily.states(), [](const DailyExamsState& state) { return std::holds_alternative<DailyExamsLoading>(state); });
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(std::get<DailyExamsLoaded>(daily.last()).exams.size(), 1);
}

TEST_F(ScheduleExamFormStateTest, aBookingIsOneChangeWithItsSlotCheckedAgainWithinIt)
{
    fillForm();
    exams.settle();
    exams.clear();
    int changes = 0;
    QStringList told;
    QObject::connect(&form, &ScheduleExamFormState::changed, [&] {
        ++changes;
        told.append(u"changed"_s);
    });
    QObject::connect(&form, &ScheduleExamFormState::notice,
                     [&](const ScheduleExamNotice& notice) { told.append(notice.text); });

    form.submit();

    // One changed signal, then the notice. Worked: the 40 booked students leave 10 of 50 seats
    // free, checked once against the 40 still required. Settling adds no second check for the
    // commit.
    EXPECT_EQ(told, (QStringList{u"changed"_s, u"تم حجز الامتحان بنجاح"_s}))
        << "the message follows the form it is placed by";
    EXPECT_FALSE(form.isBusy());
    EXPECT_EQ(checksRun(), 1);
    EXPECT_EQ(std::get<SeatCountChecked>(exams.last()), (SeatCountChecked{10, 40})) << "the booking's seats are taken";

    exams.settle();
    EXPECT_EQ(checksRun(), 1) << "the booking's commit is not checked again";
    EXPECT_EQ(changes, 1);
}

TEST_F(ScheduleExamFormStateTest, aRefusedSubmitIsOneChange)
{
    fillForm(u"60"_s); // the halls seat 50
    int changes = 0;
    QObject::connect(&form, &ScheduleExamFormState::changed, [&] { ++changes; });

    form.submit();

    // A refused submit also emits one change and one error notice, and leaves the form not busy.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].isError);
    EXPECT_FALSE(form.isBusy());
}

TEST_F(ScheduleExamFormStateTest, refusedSubmitsSendNothing)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool notified;
        QString notice; // compared when not empty
    };
    // notified false only skips the notice checks; it does not claim that none was sent. Worked:
    // the manual row 30..59 in hall a sums to 30 seats, below the 31 required, which the notice
    // states.
    const Case cases[] = {
        {"signed out", [this] { form.setUser(std::nullopt); }, true, u"يجب تسجيل الدخول أولاً"_s},
        {"subject typed, not chosen",
         [this] {
             form.setSubjectText(u"رياضيات"_s);
             form.onSubjectSelected(std::nullopt);
         },
         true,
         {}},
        {"before the working hours",
         [this] {
             form.onStartTimeChanged(QTime(7, 0));
             awaitCheck();
         },
         false,
         {}},
        {"too few manual seats",
         [this] {
             form.setStudentCountText(u"31"_s);
             form.onAllocationModeChanged(AllocationMode::Manual);
             form.onManualAllocationsChanged({{u"a"_s, 30, 59, std::nullopt}});
         },
         true, u"مجموع المقاعد المخصصة يدوياً (30) أقل من عدد المقاعد المطلوب (31)."_s},
        {"incomplete form", [this] { form.onStudyGroupSelected(std::nullopt); }, false, {}},
    };
    for (const Case& c : cases) {
        fillForm();
        c.prepare();
        notices.clear();
        form.submit();
        if (c.notified) {
            ASSERT_FALSE(notices.empty()) << c.name;
            EXPECT_TRUE(notices.back().isError) << c.name;
            if (!c.notice.isEmpty()) {
                EXPECT_EQ(notices.back().text, c.notice) << c.name;
            }
        }
        EXPECT_EQ(database.rowCount(u"exams"_s), 0) << c.name;
        // The user and automatic mode are restored, so each case starts from the same setup.
        form.setUser(userOf(UserRole::ExamOfficer));
        form.onAllocationModeChanged(AllocationMode::Auto);
    }
}

TEST_F(ScheduleExamFormStateTest, manualBookingTakesTheTypedRanges)
{
    fillForm(u"10"_s);
    form.onAllocationModeChanged(AllocationMode::Manual);
    // retrySeatCheck runs the check at once, so the hall list is there without waiting.
    form.retrySeatCheck();
    ASSERT_TRUE(std::holds_alternative<HallAvailabilityLoaded>(exams.last()));
    // Seats 11 to 20 of hall b are 10 seats for the 10 students.
    form.onManualAllocationsChanged({{u"b"_s, 11, 20, std::nullopt}});

    form.submit();

    ASSERT_EQ(database.rowCount(u"exams"_s), 1);
    EXPECT_EQ(database.db()
                  .customSelect(u"SELECT hall_id, start_seat FROM seat_allocations"_s)
                  .front()
                  .readString(u"hall_id"_s),
              u"b"_s);
    // After the booking, the manual rows are emptied for the next exam.
    EXPECT_TRUE(form.seats().manualAllocations().isEmpty());
}

TEST_F(ScheduleExamFormStateTest, aRepresentativeIsOfferedTheOwnCollegeAloneAndItIsChosen)
{
    // A separate database and cubits keep this form apart from the fixture's form.
    ExamTestDatabase other;
    auto examCubit = other.get<ExamCubit>();
    auto courseCubit = other.get<CourseCubit>();
    ScheduleExamFormState repForm{examCubit, other.get<DailyExamsCubit>(), courseCubit, other.get<ExamTypeCubit>(),
                                  testDelay};
    // A representative of c2 gets c2 as the only choice, already selected with its name, and the
    // course cubit follows it. An unknown college id leaves no choices.
    repForm.setUser(userOf(UserRole::CollegeRep, u"c2"_s));
    repForm.start();

    ASSERT_EQ(repForm.fields().collegeChoices().size(), 1u);
    EXPECT_EQ(repForm.fields().collegeChoices().front().id, u"c2"_s);
    EXPECT_EQ(repForm.fields().selectedCollegeId(), u"c2"_s);
    EXPECT_EQ(repForm.fields().collegeText(), u"الطب"_s);
    EXPECT_EQ(courseCubit->selectedCollegeId(), u"c2"_s);

    repForm.setUser(userOf(UserRole::CollegeRep, u"elsewhere"_s));
    EXPECT_TRUE(repForm.fields().collegeChoices().empty());
}

TEST(AcademicYearsTest, theYearUnderWayRunsFromSeptemberToAugust)
{
    // Worked: 31 Aug 2026 still falls in 2025-2026, and 1 Sep 2026 starts 2026-2027.
    EXPECT_EQ(ScheduleExamFormState::academicYearOf(QDate(2026, 8, 31)), u"2025-2026"_s);
    EXPECT_EQ(ScheduleExamFormState::academicYearOf(QDate(2026, 9, 1)), u"2026-2027"_s);
    EXPECT_EQ(ScheduleExamFormState::academicYearOf(QDate(2027, 1, 15)), u"2026-2027"_s);
}

TEST(AcademicYearsTest, runFromTwentyTwentyFiveForTwentyFiveYears)
{
    const QStringList& years = ScheduleExamFormState::academicYears();
    // The 25 years run from 2025-2026 to 2049-2050.
    ASSERT_EQ(years.size(), 25);
    EXPECT_EQ(years.front(), u"2025-2026"_s);
    EXPECT_EQ(years.back(), u"2049-2050"_s);
}
