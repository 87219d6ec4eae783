/*
 * Loads a period's exams, sorted by day and start time, and narrows them by a lowered text query
 * and an optional college list. The setters rebuild the filtered list from allExams through
 * copyWith, so filters never stack on an already filtered list. A delete reloads the period, which
 * clears the filters, then applies the earlier filters again.
 */
#include "features/exams/presentation/state/exam_management_cubit.h"

#include <algorithm>

#include "features/exams/domain/exam_repository.h"
#include "features/records/colleges/domain/college_repository.h"

namespace {

QString lowerText(const std::optional<RequiredText>& text)
{
    // An absent text becomes empty, and an empty text contains no non-empty query.
    return text ? text->text().toLower() : QString();
}

bool matchesQuery(const Exam& exam, const QString& loweredQuery)
{
    const QString texts[] = {exam.subjectName.text().toLower(), exam.collegeName.value_or(QString()).toLower(),
                             lowerText(exam.facultyYear), lowerText(exam.program)};
    // Example: the query "math" keeps an exam whose subject is "Applied Mathematics", since both
    // sides are lowered.
    return std::ranges::any_of(texts, [&](const QString& text) { return text.contains(loweredQuery); });
}

// By day, then by start time; equal exams keep the data source's order.
void sortByDayAndStart(QList<Exam>& exams)
{
    const auto comesBefore = [](const Exam& a, const Exam& b) {
        if (a.examDate.day() != b.examDate.day())
            return a.examDate.day() < b.examDate.day();
        return a.startTime.minutesOfDay() < b.startTime.minutesOfDay();
    };
    // The data source usually delivers them in this order already; a long period is not moved again.
    if (!std::ranges::is_sorted(exams, comesBefore))
        std::ranges::stable_sort(exams, comesBefore);
}

} // namespace

QList<Exam> filterExams(const QList<Exam>& exams, const QString& query, const std::optional<QStringList>& collegeIds)
{
    // An empty list filters nothing, the same as no list.
    const bool byCollege = collegeIds && !collegeIds->isEmpty();
    const QString loweredQuery = query.toLower();
    QList<Exam> kept;
    for (const Exam& exam : exams) {
        if (byCollege && !collegeIds->contains(exam.collegeId))
            continue;
        if (!loweredQuery.isEmpty() && !matchesQuery(exam, loweredQuery))
            continue;
        kept.append(exam);
    }
    return kept;
}

ExamManagementCubit::ExamManagementCubit(std::shared_ptr<ExamRepository> repository,
                                         std::shared_ptr<CollegeRepository> colleges, QObject* parent)
    : Cubit(ExamManagementInitial{}), m_repository(std::move(repository)), m_colleges(std::move(colleges))
{
    setParent(parent);
}

Result<std::vector<College>> ExamManagementCubit::colleges() const
{
    return m_colleges->getColleges();
}

void ExamManagementCubit::load(const QDateTime& startDate, const QDateTime& endDate)
{
    emitState(ExamManagementLoading{});
    Result<QList<Exam>> exams = m_repository->getExamsByDateRange(startDate, endDate);
    if (!exams) {
        emitState(ExamManagementError{exams.error()});
        return;
    }
    sortByDayAndStart(*exams);
    // The sorted list serves as both the full and the filtered list, with no query and no
    // colleges.
    emitState(ExamManagementLoaded{*exams, *exams, {}, std::nullopt, startDate, endDate});
}

void ExamManagementCubit::setQuery(const QString& text)
{
    // While loading, deleting or in error, the call is ignored.
    const auto* loaded = std::get_if<ExamManagementLoaded>(&state());
    if (!loaded)
        return;
    emitState(loaded->copyWith(filterExams(loaded->allExams, text, loaded->selectedCollegeIds), text));
}

void ExamManagementCubit::setCollegeFilter(const std::optional<QStringList>& collegeIds)
{
    const auto* loaded = std::get_if<ExamManagementLoaded>(&state());
    if (!loaded)
        return;
    // An empty list is stored as none, so the state has one form for every college.
    const std::optional<QStringList> kept =
        collegeIds && !collegeIds->isEmpty() ? collegeIds : std::optional<QStringList>();
    // kept is wrapped in the outer optional even when it is none, so none clears the stored
    // colleges rather than keeping them; the query stays as it was.
    emitState(loaded->copyWith(filterExams(loaded->allExams, loaded->query, kept), std::nullopt, kept));
}

void ExamManagementCubit::deleteExam(const QString& examId, const User& user)
{
    const auto* loaded = std::get_if<ExamManagementLoaded>(&state());
    if (!loaded)
        return;
    // Copied, because emitting the next state replaces the state that loaded points into.
    const ExamManagementLoaded before = *loaded;
    emitState(ExamManagementDeleting{});
    const Result<void> deleted = m_repository->deleteExam(examId, user);
    if (!deleted && !isSavedWithDiskError(deleted.error())) {
        emitState(ExamManagementError{deleted.error()});
        return;
    }
    // Deleted though the disk reported an error after it: told so, and the list read back.
    if (!deleted)
        emitState(ChangeSavedWithDiskError{deleted.error().message()});
    // If this load fails, the state is an error and both setters below return at once.
    load(before.startDate, before.endDate);
    if (before.selectedCollegeIds)
        setCollegeFilter(before.selectedCollegeIds);
    if (!before.query.isEmpty())
        setQuery(before.query);
}
