/*
 * Coordinates the booking form, owning its fields, its seat check and its submission and routing
 * every widget change to them. Each handler updates one part, then requestSeatCheck drops any
 * booking refusal, emits changed() and asks the seat check for studentCount plus extraSeats seats.
 * ExamCubit state changes reach the submission first, then load the colleges, report outcomes as
 * notices and clear the form after a stored booking. Changes and notices raised inside submit are
 * held by a depth counter and emitted together when the outermost batch ends, the change before
 * the notices.
 */
#include "features/exams/presentation/state/schedule_exam_form_state.h"

#include <utility>

#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;

const QList<ScheduleExamFormState::SeatingChoice>& ScheduleExamFormState::seatingChoices()
{
    static const QList<SeatingChoice> choices{
        {u"sequential"_s, u"متسلسل"_s}, {u"odd"_s, u"فردي"_s}, {u"even"_s, u"زوجي"_s}};
    return choices;
}

const QStringList& ScheduleExamFormState::academicYears()
{
    // Built once on the first call; 25 entries, from "2025-2026" to "2049-2050".
    static const QStringList years = [] {
        QStringList list;
        for (int year = 2025; year <= 2049; ++year)
            list.append(u"%1-%2"_s.arg(year).arg(year + 1));
        return list;
    }();
    return years;
}

QString ScheduleExamFormState::academicYearOf(const QDate& day)
{
    constexpr int firstMonth = 9;
    // Month 9 or later starts a new year: 2026-08-31 gives "2025-2026", 2026-09-01 gives
    // "2026-2027".
    const int start = day.month() >= firstMonth ? day.year() : day.year() - 1;
    return u"%1-%2"_s.arg(start).arg(start + 1);
}

// The cubit pointers must be non-null; m_fields, m_seats and m_submission hold references into the
// cubits and into each other, so the members must stay declared in this order.
ScheduleExamFormState::ScheduleExamFormState(std::shared_ptr<ExamCubit> examCubit,
                                             std::shared_ptr<DailyExamsCubit> dailyExams,
                                             std::shared_ptr<CourseCubit> courses,
                                             std::shared_ptr<ExamTypeCubit> examTypes,
                                             std::chrono::milliseconds seatCheckDelay, QObject* parent)
    : QObject(parent), m_examCubit(std::move(examCubit)), m_dailyExams(std::move(dailyExams)),
      m_courses(std::move(courses)), m_examTypes(std::move(examTypes)),
      m_fields(*m_examCubit, *m_courses, *m_examTypes), m_seats(*m_examCubit, seatCheckDelay),
      m_submission(*m_examCubit, *m_examTypes, m_fields, m_seats)
{
    // Exam state goes through onExamStateChanged so the submission sees each state before the form
    // redraws; course and exam type changes only redraw.
    connect(m_examCubit.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::onExamStateChanged);
    connect(m_courses.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::notifyChanged);
    connect(m_examTypes.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::notifyChanged);
}

ScheduleExamFormState::~ScheduleExamFormState() = default;

void ScheduleExamFormState::start()
{
    m_examTypes->loadExamTypes();
    m_examCubit->loadInitialData();
}

void ScheduleExamFormState::setUser(const std::optional<User>& user)
{
    m_fields.setUser(user);
    // A signed-in college representative with one college gets it chosen at once, which starts a
    // seat check; otherwise the form only redraws.
    if (m_fields.chooseOnlyCollege())
        requestSeatCheck();
    notifyChanged();
}

void ScheduleExamFormState::onDateChanged(const std::optional<QDate>& date)
{
    // Every date change asks a seat check; only a set date reloads that day's list.
    m_seats.setExamDate(date);
    requestSeatCheck();
    if (date)
        m_dailyExams->loadDay(date->startOfDay());
}

void ScheduleExamFormState::onStartTimeChanged(const std::optional<QTime>& time)
{
    m_seats.setStartTime(time);
    requestSeatCheck();
}

void ScheduleExamFormState::onEndTimeChanged(const std::optional<QTime>& time)
{
    m_seats.setEndTime(time);
    requestSeatCheck();
}

void ScheduleExamFormState::onCollegeSelected(const std::optional<QString>& collegeId)
{
    m_fields.selectCollege(collegeId);
    requestSeatCheck();
}

void ScheduleExamFormState::onProgramSelected(const std::optional<QString>& program)
{
    m_fields.selectProgram(program);
    requestSeatCheck();
}

void ScheduleExamFormState::onStudyGroupSelected(const std::optional<QString>& group)
{
    m_fields.selectStudyGroup(group);
    requestSeatCheck();
}

void ScheduleExamFormState::onSubjectSelected(const std::optional<QString>& name)
{
    // Unlike the other selections, only a redraw follows, so a booking refusal is kept and no seat
    // check is asked.
    m_fields.selectSubject(name);
    notifyChanged();
}

void ScheduleExamFormState::onExamTypeSelected(const QString& name)
{
    m_fields.selectExamType(name);
    requestSeatCheck();
}

void ScheduleExamFormState::onSeatingChanged(const std::optional<QString>& value)
{
    // A null seating is ignored, keeping the last one.
    if (!value)
        return;
    m_seats.setSeating(*value);
    requestSeatCheck();
}

void ScheduleExamFormState::onAllocationModeChanged(AllocationMode mode)
{
    m_seats.setAllocationMode(mode);
    requestSeatCheck();
}

void ScheduleExamFormState::onManualAllocationsChanged(const QList<ManualAllocation>& rows)
{
    // Only a redraw follows, so a booking refusal outlives an edit of the rows and canSubmit lets
    // a refused manual booking be pressed again.
    m_seats.setManualAllocations(rows);
    notifyChanged();
}

void ScheduleExamFormState::setCollegeText(const QString& text)
{
    m_fields.setCollegeText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setProgramText(const QString& text)
{
    m_fields.setProgramText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setSubjectText(const QString& text)
{
    m_fields.setSubjectText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setExamTypeText(const QString& text)
{
    m_fields.setExamTypeText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setStudentCountText(const QString& text)
{
    m_fields.setStudentCountText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setExtraSeatsText(const QString& text)
{
    m_fields.setExtraSeatsText(text);
    requestSeatCheck();
}

void ScheduleExamFormState::setAcademicYear(const QString& year)
{
    m_fields.setAcademicYear(year);
    requestSeatCheck();
}

void ScheduleExamFormState::requestSeatCheck()
{
    // Every input change passes through here, so an earlier refusal is dropped before the redraw;
    // "30" students and "5" extra seats ask for 35, and unreadable text counts 0.
    m_submission.clearBookingRefusal();
    notifyChanged();
    m_seats.request(m_fields.studentCount() + m_fields.extraSeats());
}

void ScheduleExamFormState::retrySeatCheck()
{
    // A retry keeps the refusal and emits no change.
    m_seats.retry(m_fields.studentCount() + m_fields.extraSeats());
}

ScheduleExamFormErrors ScheduleExamFormState::fieldErrors() const
{
    // Before the first submit and after a reset, no message shows even for invalid fields.
    return m_showErrors ? m_fields.validate() : ScheduleExamFormErrors{};
}

void ScheduleExamFormState::submit(bool extraValid)
{
    // The booking runs to its end within the call: the page draws its outcome once, not each step.
    const auto batch = batchChanges();
    // Messages show from here on, even when the booking is then refused or fails.
    m_showErrors = true;
    notifyChanged();
    // Field errors or the manual editor's own errors stop here with no notice beyond the messages
    // now shown.
    if (m_fields.validate().any() || !extraValid)
        return;
    // A refusal, such as no user or too few manual seats, becomes an error notice without calling
    // the cubit.
    if (const std::optional<QString> refusal = m_submission.refusal()) {
        tell({*refusal});
        return;
    }
    const ScheduleExamParams booking = m_submission.booking();
    // The flag is up only across scheduleExam, whose outcome reaches onExamState within the call
    // so a failure there is counted as this booking's.
    m_submission.setBooking(true);
    m_examCubit->scheduleExam(booking);
    // A failure equal to the one shown emits nothing.
    m_submission.setBooking(false);
    notifyChanged();
}

void ScheduleExamFormState::onExamStateChanged()
{
    // The submission reads the state before anything else, so its refusal and halls are current
    // when the notices and the redraw follow.
    const ExamState& state = m_examCubit->state();
    m_submission.onExamState(state);
    if (const auto* loaded = std::get_if<ExamInitialDataLoaded>(&state)) {
        // Each loaded state replaces the colleges, then a representative's only college is chosen
        // if none is.
        m_fields.setColleges(loaded->colleges);
        if (m_fields.chooseOnlyCollege())
            requestSeatCheck();
    } else if (std::holds_alternative<ExamScheduled>(state)) {
        // The false marks a success notice; the reset after it clears the subject and counts and
        // asks a new seat check.
        tell({u"تم حجز الامتحان بنجاح"_s, false});
        showBooked();
    } else if (const auto* saved = std::get_if<ExamSavedWithDiskError>(&state)) {
        // Stored: the form moves on as after any booking, so a second press cannot book it again.
        tell({saved->failure.userMessage()});
        showBooked();
    } else if (const auto* failed = std::get_if<ExamFailure>(&state)) {
        // A failure leaves every field as it was, so the user can correct and press again.
        tell({failed->failure.userMessage()});
    } else if (const auto* failed = std::get_if<ExamInitialDataFailure>(&state)) {
        // The third field sets retryLoad, so the page offers the colleges' reload and keeps the
        // notice shown.
        tell({u"فشل في تحميل البيانات الأولية: "_s + failed->failure.userMessage(), true, true});
    }
    notifyChanged();
}

void ScheduleExamFormState::showBooked()
{
    // A typed type the list did not hold was added with the booking.
    if (!m_examTypes->heldExamType(m_fields.examTypeText()))
        m_examTypes->refreshQuietly();
    // The day's list is read again: it shows what is stored.
    if (m_seats.examDate())
        m_dailyExams->loadDay(m_seats.examDate()->startOfDay());
    resetAfterBooking();
}

void ScheduleExamFormState::resetAfterBooking()
{
    // Manual rows are emptied and messages hidden before the seat check, which redraws with the
    // college, program, slot and exam type kept.
    m_seats.setManualAllocations({});
    m_fields.clearForNextExam();
    m_showErrors = false;
    requestSeatCheck();
}

void ScheduleExamFormState::notifyChanged()
{
    // Inside a batch only a flag is set, so many changes give a single changed().
    if (m_batchDepth > 0)
        m_changePending = true;
    else
        emit changed();
}

void ScheduleExamFormState::tell(const ScheduleExamNotice& message)
{
    // Notices are queued in order and sent after the batch's changed().
    if (m_batchDepth > 0)
        m_pendingNotices.append(message);
    else
        emit notice(message);
}

// The messages follow the change: a snack bar is placed beside the form as it is drawn after it.
ScheduleExamFormState::ChangeBatch ScheduleExamFormState::batchChanges()
{
    // Nested batches only count; when the outermost guard is destroyed it emits changed() once if
    // anything was flagged, then every queued notice, taking both out first so a handler that
    // notifies again starts fresh.
    ++m_batchDepth;
    return ChangeBatch([this] {
        if (--m_batchDepth > 0)
            return;
        if (std::exchange(m_changePending, false))
            emit changed();
        for (const ScheduleExamNotice& message : std::exchange(m_pendingNotices, {}))
            emit notice(message);
    });
}
