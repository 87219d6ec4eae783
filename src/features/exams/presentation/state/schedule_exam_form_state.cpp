#include "features/exams/presentation/state/schedule_exam_form_state.h"

#include <algorithm>

#include "features/exams/domain/schedule_exam_params.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/manual_allocation_rows.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;

namespace {

// A count field's number: 0 when empty or no whole number ("007" counts seven).
int countOf(const QString& text)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

const QList<ScheduleExamFormState::SeatingChoice>& ScheduleExamFormState::seatingChoices()
{
    static const QList<SeatingChoice> choices{
        {u"sequential"_s, u"متسلسل"_s}, {u"odd"_s, u"فردي"_s}, {u"even"_s, u"زوجي"_s}};
    return choices;
}

const QStringList& ScheduleExamFormState::academicYears()
{
    static const QStringList years = [] {
        QStringList list;
        for (int year = 2025; year <= 2049; ++year)
            list.append(u"%1-%2"_s.arg(year).arg(year + 1));
        return list;
    }();
    return years;
}

ScheduleExamFormState::ScheduleExamFormState(std::shared_ptr<ExamCubit> examCubit,
                                             std::shared_ptr<DailyExamsCubit> dailyExams,
                                             std::shared_ptr<CourseCubit> courses,
                                             std::shared_ptr<ExamTypeCubit> examTypes,
                                             std::chrono::milliseconds seatCheckDelay, QObject* parent)
    : QObject(parent), m_examCubit(std::move(examCubit)), m_dailyExams(std::move(dailyExams)),
      m_courses(std::move(courses)), m_examTypes(std::move(examTypes)),
      m_debouncer([this](const SeatCheckRequest& request) { runSeatCheck(request); }, seatCheckDelay)
{
    connect(m_examCubit.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::onExamStateChanged);
    connect(m_courses.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::changed);
    connect(m_examTypes.get(), &StateHolder::stateChanged, this, &ScheduleExamFormState::changed);
}

ScheduleExamFormState::~ScheduleExamFormState()
{
    m_debouncer.dispose();
}

void ScheduleExamFormState::start()
{
    m_examTypes->loadExamTypes();
    m_examCubit->loadInitialData();
}

void ScheduleExamFormState::setUser(const std::optional<User>& user)
{
    m_user = user;
    chooseOnlyCollege();
    emit changed();
}

QString ScheduleExamFormState::seatingValue() const
{
    return m_seatingMode == SeatingMode::Sequential ? u"sequential"_s : m_seatPattern.storedText();
}

std::vector<College> ScheduleExamFormState::collegeChoices() const
{
    std::vector<College> colleges = m_colleges;
    if (const auto* loaded = std::get_if<ExamInitialDataLoaded>(&m_examCubit->state()); loaded && colleges.empty())
        colleges = loaded->colleges;
    if (m_user && m_user->role == UserRole::CollegeRep)
        std::erase_if(colleges, [this](const College& college) { return college.id != m_user->collegeId; });
    return colleges;
}

QStringList ScheduleExamFormState::programChoices() const
{
    if (std::holds_alternative<CourseLoaded>(m_courses->state()) || m_selectedCollegeId)
        return m_courses->programs();
    return {};
}

QStringList ScheduleExamFormState::studyGroupChoices() const
{
    return m_courses->levels();
}

QStringList ScheduleExamFormState::subjectChoices() const
{
    QStringList names;
    for (const Course& course : m_courses->courses())
        names.append(course.name);
    return names;
}

QStringList ScheduleExamFormState::examTypeChoices() const
{
    QStringList names;
    if (const auto* loaded = std::get_if<ExamTypesLoaded>(&m_examTypes->state())) {
        for (const ExamType& type : loaded->examTypes)
            names.append(type.name);
    }
    return names;
}

bool ScheduleExamFormState::programsLoading() const
{
    return std::holds_alternative<CourseLoading>(m_courses->state());
}

bool ScheduleExamFormState::subjectsLoading() const
{
    return programsLoading() && m_selectedStudyGroup.has_value() && m_courses->courses().empty();
}

bool ScheduleExamFormState::examTypesLoading() const
{
    return std::holds_alternative<ExamTypeLoading>(m_examTypes->state());
}

void ScheduleExamFormState::onDateChanged(const std::optional<QDate>& date)
{
    m_examDate = date;
    requestSeatCheck();
    if (date)
        m_dailyExams->loadDay(date->startOfDay());
}

void ScheduleExamFormState::onStartTimeChanged(const std::optional<QTime>& time)
{
    m_startTime = time;
    requestSeatCheck();
}

void ScheduleExamFormState::onEndTimeChanged(const std::optional<QTime>& time)
{
    m_endTime = time;
    requestSeatCheck();
}

void ScheduleExamFormState::onCollegeSelected(const std::optional<QString>& collegeId)
{
    m_selectedCollegeId = collegeId;
    m_selectedProgram.reset();
    m_programText.clear();
    m_selectedStudyGroup.reset();
    clearSubject();
    if (collegeId) {
        for (const College& college : collegeChoices()) {
            if (college.id == *collegeId)
                m_collegeText = college.name.text();
        }
        m_courses->loadPrograms(*collegeId);
    }
    requestSeatCheck();
}

void ScheduleExamFormState::onProgramSelected(const std::optional<QString>& program)
{
    m_selectedProgram = program;
    if (program)
        m_programText = *program;
    m_selectedStudyGroup.reset();
    clearSubject();
    if (program && m_selectedCollegeId)
        m_courses->loadLevels(*m_selectedCollegeId, *program);
    requestSeatCheck();
}

void ScheduleExamFormState::onStudyGroupSelected(const std::optional<QString>& group)
{
    m_selectedStudyGroup = group;
    clearSubject();
    if (group && m_selectedCollegeId && m_selectedProgram)
        m_courses->loadCourses({*m_selectedCollegeId, *m_selectedProgram, *group});
    requestSeatCheck();
}

void ScheduleExamFormState::onSubjectSelected(const std::optional<QString>& name)
{
    m_selectedSubject = name;
    if (name)
        m_subjectText = *name;
    emit changed();
}

void ScheduleExamFormState::onExamTypeSelected(const QString& name)
{
    if (!name.isEmpty())
        m_examTypeText = name;
    requestSeatCheck();
}

void ScheduleExamFormState::onSeatingChanged(const std::optional<QString>& value)
{
    if (!value)
        return;
    if (*value == u"sequential") {
        m_seatingMode = SeatingMode::Sequential;
        m_seatPattern = SeatPattern::All;
    } else {
        m_seatingMode = SeatingMode::OddEven;
        m_seatPattern = SeatPattern::fromStored(*value);
    }
    requestSeatCheck();
}

void ScheduleExamFormState::onAllocationModeChanged(AllocationMode mode)
{
    m_allocationMode = mode;
    requestSeatCheck();
}

void ScheduleExamFormState::onManualAllocationsChanged(const QList<ManualAllocation>& rows)
{
    m_manualAllocations = rows;
    emit changed();
}

void ScheduleExamFormState::setCollegeText(const QString& text)
{
    m_collegeText = text;
    const std::vector<College> choices = collegeChoices();
    const bool named = std::ranges::any_of(choices, [&](const College& c) { return c.name.text() == text.trimmed(); });
    if (!named && m_selectedCollegeId)
        onCollegeSelected(std::nullopt);
    else
        requestSeatCheck();
}

void ScheduleExamFormState::setProgramText(const QString& text)
{
    m_programText = text;
    if (!programChoices().contains(text.trimmed()) && m_selectedProgram)
        onProgramSelected(std::nullopt);
    else
        requestSeatCheck();
}

void ScheduleExamFormState::setSubjectText(const QString& text)
{
    m_subjectText = text;
    // The subject sent is the one chosen, so an edit after the choice undoes it.
    if (m_selectedSubject && text != *m_selectedSubject)
        m_selectedSubject.reset();
    requestSeatCheck();
}

void ScheduleExamFormState::setExamTypeText(const QString& text)
{
    m_examTypeText = text;
    requestSeatCheck();
}

void ScheduleExamFormState::setStudentCountText(const QString& text)
{
    m_studentCountText = text;
    requestSeatCheck();
}

void ScheduleExamFormState::setExtraSeatsText(const QString& text)
{
    m_extraSeatsText = text;
    requestSeatCheck();
}

void ScheduleExamFormState::setAcademicYear(const QString& year)
{
    m_academicYear = year;
    requestSeatCheck();
}

SeatCheckRequest ScheduleExamFormState::currentSeatRequest() const
{
    return {m_examDate,   m_startTime,   m_endTime,       countOf(m_studentCountText) + countOf(m_extraSeatsText),
            std::nullopt, m_seatPattern, m_allocationMode};
}

void ScheduleExamFormState::requestSeatCheck()
{
    emit changed();
    const SeatCheckRequest request = currentSeatRequest();
    if (m_lastSeatRequest == request)
        return;
    m_lastSeatRequest = request;
    m_debouncer.schedule(request);
}

void ScheduleExamFormState::retrySeatCheck()
{
    m_lastSeatRequest = currentSeatRequest();
    m_debouncer.runNow(*m_lastSeatRequest);
}

void ScheduleExamFormState::runSeatCheck(const SeatCheckRequest& request)
{
    const QDateTime day = request.examDate->startOfDay();
    if (request.allocationMode == AllocationMode::Auto)
        m_examCubit->checkSeatAvailability(day, formatHhMm(request.startTime), formatHhMm(request.endTime),
                                           request.seatPattern, request.requiredSeats);
    else
        m_examCubit->getDetailedSeatAvailability(day, formatHhMm(request.startTime), formatHhMm(request.endTime),
                                                 request.seatPattern);
}

bool ScheduleExamFormState::canSubmit() const
{
    if (m_booking)
        return false;
    const ExamState& state = m_examCubit->state();
    if (std::holds_alternative<ExamInitialDataLoading>(state) || std::holds_alternative<ExamInitialDataFailure>(state))
        return false;
    if (const auto* checked = std::get_if<SeatCountChecked>(&state);
        checked && m_allocationMode == AllocationMode::Auto && checked->available < checked->required)
        return false;
    if (m_allocationMode == AllocationMode::Manual && m_manualAllocations.isEmpty())
        return false;
    // A refused manual booking is corrected in the editor and pressed again.
    const bool refusedManually = m_bookingRefusal && m_allocationMode == AllocationMode::Manual;
    const bool permitted = refusedManually || std::holds_alternative<ExamInitialDataLoaded>(state) ||
                           std::holds_alternative<HallAvailabilityLoaded>(state) ||
                           std::holds_alternative<SeatCountChecked>(state);
    return permitted && m_examDate && m_startTime && m_endTime && m_selectedCollegeId;
}

std::optional<QList<HallAvailability>> ScheduleExamFormState::manualHalls() const
{
    if (m_allocationMode != AllocationMode::Manual)
        return std::nullopt;
    const ExamState& state = m_examCubit->state();
    if (const auto* loaded = std::get_if<HallAvailabilityLoaded>(&state))
        return loaded->halls;
    if (isBusy() || m_bookingRefusal)
        return m_checkedHalls;
    return std::nullopt;
}

bool ScheduleExamFormState::isBusy() const
{
    return m_booking || std::holds_alternative<ExamSubmitting>(m_examCubit->state());
}

ScheduleExamFormErrors ScheduleExamFormState::validate() const
{
    ScheduleExamFormErrors errors;
    const QString college = m_collegeText.trimmed();
    const std::vector<College> colleges = collegeChoices();
    if (college.isEmpty())
        errors.college = u"الكلية مطلوبة"_s;
    else if (std::ranges::none_of(colleges, [&](const College& c) { return c.name.text() == college; }))
        errors.college = u"يرجى اختيار كلية صحيحة من القائمة"_s;
    const QString program = m_programText.trimmed();
    if (program.isEmpty())
        errors.program = u"البرنامج مطلوب"_s;
    else if (!programChoices().contains(program))
        errors.program = u"يرجى اختيار برنامج صحيح"_s;
    if (!m_selectedStudyGroup || m_selectedStudyGroup->isEmpty())
        errors.studyGroup = u"الفرقة مطلوبة"_s;
    if (m_subjectText.trimmed().isEmpty())
        errors.subject = u"اسم المادة مطلوب"_s;
    if (m_examTypeText.trimmed().isEmpty())
        errors.examType = u"نوع الامتحان مطلوب"_s;
    if (m_studentCountText.trimmed().isEmpty())
        errors.studentCount = u"عدد الطلاب مطلوب"_s;
    else if (countOf(m_studentCountText) < 1)
        errors.studentCount = u"عدد الطلاب يجب أن يكون رقم صحيح أعلى من صفر"_s;
    if (m_academicYear.trimmed().isEmpty())
        errors.academicYear = u"العام الدراسي مطلوب"_s;
    return errors;
}

ScheduleExamFormErrors ScheduleExamFormState::fieldErrors() const
{
    return m_showErrors ? validate() : ScheduleExamFormErrors{};
}

void ScheduleExamFormState::submit(bool extraValid)
{
    m_showErrors = true;
    emit changed();
    if (validate().any() || !extraValid)
        return;
    if (!m_user) {
        emit notice({u"يجب تسجيل الدخول أولاً"_s});
        return;
    }
    const int students = countOf(m_studentCountText);
    const int extraSeats = countOf(m_extraSeatsText);
    if (m_allocationMode == AllocationMode::Manual) {
        const int sum = manual_allocation_rows::seatSum(m_manualAllocations);
        if (sum < students + extraSeats) {
            emit notice({u"مجموع المقاعد المخصصة يدوياً (%1) أقل من عدد المقاعد المطلوب (%2)."_s.arg(sum).arg(
                students + extraSeats)});
            return;
        }
    }
    std::optional<QString> examTypeId;
    if (const std::optional<QString> typeName = trimmedOrNone(m_examTypeText)) {
        if (const std::optional<ExamType> type = m_examTypes->ensureExamType(*typeName))
            examTypeId = type->id;
    }

    ScheduleExamParams params;
    params.user = *m_user;
    params.subjectName = m_selectedSubject.value_or(QString());
    params.studentCount = students;
    params.extraSeats = extraSeats;
    params.examDate = m_examDate ? m_examDate->startOfDay() : QDateTime();
    params.startTime = formatHhMm(m_startTime);
    params.endTime = formatHhMm(m_endTime);
    params.collegeId = m_selectedCollegeId.value_or(QString());
    params.facultyYear = m_selectedStudyGroup;
    params.program = m_selectedProgram;
    params.studyGroup = m_selectedStudyGroup.value_or(QString());
    params.examTypeId = examTypeId;
    params.academicYear = trimmedOrNone(m_academicYear);
    params.allocationMode = m_allocationMode;
    params.seatingMode = m_seatingMode;
    params.seatPattern = m_seatPattern;
    if (m_allocationMode == AllocationMode::Manual)
        params.manualAllocations = m_manualAllocations;

    m_booking = true;
    emit changed();
    m_examCubit->scheduleExam(params);
    // The booking runs to its end within the call; a failure equal to the one shown emits nothing.
    m_booking = false;
    emit changed();
}

void ScheduleExamFormState::onExamStateChanged()
{
    const ExamState& state = m_examCubit->state();
    if (!std::holds_alternative<ExamSubmitting>(state))
        m_bookingRefusal.reset();
    if (const auto* halls = std::get_if<HallAvailabilityLoaded>(&state))
        m_checkedHalls = halls->halls;
    if (const auto* loaded = std::get_if<ExamInitialDataLoaded>(&state)) {
        m_colleges = loaded->colleges;
        chooseOnlyCollege();
    } else if (std::holds_alternative<ExamScheduled>(state)) {
        m_booking = false;
        emit notice({u"تم حجز الامتحان بنجاح"_s, false});
        if (m_examDate)
            m_dailyExams->loadDay(m_examDate->startOfDay());
        resetAfterBooking();
    } else if (const auto* failed = std::get_if<ExamFailure>(&state)) {
        if (m_booking && m_allocationMode == AllocationMode::Manual)
            m_bookingRefusal = failed->failure;
        m_booking = false;
        emit notice({failed->failure.userMessage()});
    } else if (const auto* failed = std::get_if<ExamInitialDataFailure>(&state)) {
        emit notice({u"فشل في تحميل البيانات الأولية: "_s + failed->failure.userMessage(), true, true});
    }
    emit changed();
}

void ScheduleExamFormState::resetAfterBooking()
{
    m_manualAllocations.clear();
    clearSubject();
    m_studentCountText.clear();
    m_extraSeatsText.clear();
    m_showErrors = false;
    requestSeatCheck();
}

void ScheduleExamFormState::clearSubject()
{
    m_selectedSubject.reset();
    m_subjectText.clear();
}

void ScheduleExamFormState::chooseOnlyCollege()
{
    const std::vector<College> choices = collegeChoices();
    if (choices.size() == 1 && !m_selectedCollegeId && m_user && m_user->role == UserRole::CollegeRep)
        onCollegeSelected(choices.front().id);
}
