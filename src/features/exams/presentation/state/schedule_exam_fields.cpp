/*
 * Holds the booking form's exam fields as typed text beside the chosen values, and keeps the
 * college, program, study group and subject cascade consistent. Each select method clears the
 * choices below it and asks CourseCubit to load the next list. The choice lists are read on demand
 * from the ExamCubit, CourseCubit and ExamTypeCubit states; the colleges given to setColleges take
 * precedence over those of the loaded initial data. Typing drops a choice once its text names
 * none, and validate checks the trimmed texts against the same lists.
 */
#include "features/exams/presentation/state/schedule_exam_fields.h"

#include <algorithm>

#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/study_group_order.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;

namespace {

// Text is trimmed first, so " 12 " reads 12; text toInt rejects, such as "12a" or a value past the
// int range, reads 0.
int countOf(const QString& text)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

} // namespace

ScheduleExamFields::ScheduleExamFields(const ExamCubit& examCubit, CourseCubit& courses, const ExamTypeCubit& examTypes)
    : m_examCubit(examCubit), m_courses(courses), m_examTypes(examTypes)
{
}

int ScheduleExamFields::studentCount() const
{
    return countOf(m_studentCountText);
}

int ScheduleExamFields::extraSeats() const
{
    return countOf(m_extraSeatsText);
}

std::vector<College> ScheduleExamFields::collegeChoices() const
{
    std::vector<College> colleges = m_colleges;
    // The initial data's colleges are used only while setColleges has given none; when both are
    // empty there is no choice.
    if (const auto* loaded = std::get_if<ExamInitialDataLoaded>(&m_examCubit.state()); loaded && colleges.empty())
        colleges = loaded->colleges;
    // A college representative keeps at most the college whose id equals the user's collegeId;
    // other roles keep every college.
    if (m_user && m_user->role == UserRole::CollegeRep)
        std::erase_if(colleges, [this](const College& college) { return college.id != m_user->collegeId; });
    return colleges;
}

QStringList ScheduleExamFields::programChoices() const
{
    // Whatever CourseCubit holds is offered once the courses have loaded, or at any time while a
    // college is chosen.
    if (std::holds_alternative<CourseLoaded>(m_courses.state()) || m_selectedCollegeId)
        return m_courses.programs();
    return {};
}

QStringList ScheduleExamFields::studyGroupChoices() const
{
    return study_group_order::inOrder(m_courses.levels());
}

QStringList ScheduleExamFields::subjectChoices() const
{
    QStringList names;
    for (const Course& course : m_courses.courses())
        names.append(course.name);
    return names;
}

QStringList ScheduleExamFields::examTypeChoices() const
{
    QStringList names;
    if (const auto* loaded = std::get_if<ExamTypesLoaded>(&m_examTypes.state())) {
        for (const ExamType& type : loaded->examTypes)
            names.append(type.name);
    }
    return names;
}

bool ScheduleExamFields::programsLoading() const
{
    return std::holds_alternative<CourseLoading>(m_courses.state());
}

bool ScheduleExamFields::subjectsLoading() const
{
    // True only while CourseCubit is loading, a study group is chosen and no course is held yet.
    return programsLoading() && m_selectedStudyGroup.has_value() && m_courses.courses().empty();
}

bool ScheduleExamFields::examTypesLoading() const
{
    return std::holds_alternative<ExamTypeLoading>(m_examTypes.state());
}

ScheduleExamFormErrors ScheduleExamFields::validate() const
{
    ScheduleExamFormErrors errors;
    const QString college = m_collegeText.trimmed();
    const std::vector<College> colleges = collegeChoices();
    // College and program must be non-empty and equal a current choice after trimming; study
    // group, subject, exam type and academic year need only be present, and extra seats are not
    // checked.
    if (college.isEmpty())
        errors.college = u"الكلية مطلوبة"_s;
    else if (std::ranges::none_of(colleges, [&](const College& c) { return c.name.text() == college; }))
        errors.college = u"يرجى اختيار كلية صحيحة من القائمة"_s;
    const QString program = m_programText.trimmed();
    if (program.isEmpty())
        errors.program = u"البرنامج مطلوب"_s;
    else if (!programChoices().contains(program))
        errors.program = u"يرجى اختيار برنامج صحيح"_s;
    // The study group has no typed text here: only a selected, non-empty value passes.
    if (!m_selectedStudyGroup || m_selectedStudyGroup->isEmpty())
        errors.studyGroup = u"الفرقة مطلوبة"_s;
    if (m_subjectText.trimmed().isEmpty())
        errors.subject = u"اسم المادة مطلوب"_s;
    if (m_examTypeText.trimmed().isEmpty())
        errors.examType = u"نوع الامتحان مطلوب"_s;
    // Empty text gives the first message; any text that reads below one, such as "0", "-2" or
    // "abc", gives the second.
    if (m_studentCountText.trimmed().isEmpty())
        errors.studentCount = u"عدد الطلاب مطلوب"_s;
    else if (studentCount() < 1)
        errors.studentCount = u"عدد الطلاب يجب أن يكون رقم صحيح أعلى من صفر"_s;
    if (m_academicYear.trimmed().isEmpty())
        errors.academicYear = u"العام الدراسي مطلوب"_s;
    return errors;
}

bool ScheduleExamFields::chooseOnlyCollege()
{
    const std::vector<College> choices = collegeChoices();
    // Acts only for a signed-in college representative with exactly one college offered and none
    // chosen, so a choice already made is never replaced.
    if (choices.size() != 1 || m_selectedCollegeId || !m_user || m_user->role != UserRole::CollegeRep)
        return false;
    selectCollege(choices.front().id);
    return true;
}

void ScheduleExamFields::selectCollege(const std::optional<QString>& collegeId)
{
    // Everything below the college is cleared before the id is checked, so a null id leaves
    // program, study group and subject empty and starts no load.
    m_selectedCollegeId = collegeId;
    m_selectedProgram.reset();
    m_programText.clear();
    m_selectedStudyGroup.reset();
    clearSubject();
    if (!collegeId)
        return;
    // The text is set from the matching choice so setCollegeText and validate find it by name; an
    // id among no choices keeps the old text but still loads its programs.
    for (const College& college : collegeChoices()) {
        if (college.id == *collegeId)
            m_collegeText = college.name.text();
    }
    m_courses.loadPrograms(*collegeId);
}

void ScheduleExamFields::selectProgram(const std::optional<QString>& program)
{
    m_selectedProgram = program;
    // A null program keeps the typed text, which is how setProgramText drops the choice without
    // erasing what the user typed.
    if (program)
        m_programText = *program;
    m_selectedStudyGroup.reset();
    clearSubject();
    // Levels load only with a college chosen as well, since the load takes both.
    if (program && m_selectedCollegeId)
        m_courses.loadLevels(*m_selectedCollegeId, *program);
}

void ScheduleExamFields::selectStudyGroup(const std::optional<QString>& group)
{
    m_selectedStudyGroup = group;
    clearSubject();
    // Courses load only when the whole chain above is chosen.
    if (group && m_selectedCollegeId && m_selectedProgram)
        m_courses.loadCourses({*m_selectedCollegeId, *m_selectedProgram, *group});
}

void ScheduleExamFields::selectSubject(const std::optional<QString>& name)
{
    m_selectedSubject = name;
    // A null name keeps the typed subject text.
    if (name)
        m_subjectText = *name;
}

void ScheduleExamFields::selectExamType(const QString& name)
{
    // An empty name is ignored, so a typed exam type stays.
    if (!name.isEmpty())
        m_examTypeText = name;
}

void ScheduleExamFields::setCollegeText(const QString& text)
{
    m_collegeText = text;
    const std::vector<College> choices = collegeChoices();
    // Compared after trimming, as validate does; selectCollege with no id leaves m_collegeText as
    // just typed.
    const bool named = std::ranges::any_of(choices, [&](const College& c) { return c.name.text() == text.trimmed(); });
    if (!named && m_selectedCollegeId)
        selectCollege(std::nullopt);
}

void ScheduleExamFields::setProgramText(const QString& text)
{
    m_programText = text;
    // The typed text survives the drop, because selectProgram leaves the text alone when given no
    // program.
    if (!programChoices().contains(text.trimmed()) && m_selectedProgram)
        selectProgram(std::nullopt);
}

void ScheduleExamFields::setSubjectText(const QString& text)
{
    m_subjectText = text;
    // The subject sent is the one chosen, so an edit after the choice undoes it.
    if (m_selectedSubject && text != *m_selectedSubject)
        m_selectedSubject.reset();
}

void ScheduleExamFields::clearForNextExam()
{
    clearSubject();
    m_studentCountText.clear();
    m_extraSeatsText.clear();
}

void ScheduleExamFields::clearSubject()
{
    m_selectedSubject.reset();
    m_subjectText.clear();
}
