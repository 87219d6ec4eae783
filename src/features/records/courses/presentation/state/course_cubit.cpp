/*
 * Holds the programs, levels and courses for one college, program and level selection, and
 * publishes each change as a CourseState. Loads run through load(), which ends in CourseLoaded on
 * success or CourseError on failure. Writes run through write(), which emits CourseSaving, then
 * the write's own state or a failure state, and always ends with CourseLoaded, so a page returns
 * to its list after any outcome. The selected-college, -program and -level fields drive the skip
 * rules of the load methods, and readBackStored uses them to refetch after a disk fault that still
 * kept the change.
 */
#include "features/records/courses/presentation/state/course_cubit.h"

#include <QDebug>

#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "features/records/colleges/domain/college_repository.h"
#include "features/records/courses/data/course_remote_data_source.h"

using namespace Qt::StringLiterals;

CourseCubit::CourseCubit(std::shared_ptr<CourseRemoteDataSource> dataSource,
                         std::shared_ptr<CollegeRepository> colleges, QObject* parent)
    : Cubit<CourseState, true>(CourseInitial{}), m_dataSource(std::move(dataSource)), m_colleges(std::move(colleges))
{
    // The base class is built from the initial state alone, so the Qt parent is attached
    // afterwards.
    setParent(parent);
}

Result<std::vector<College>> CourseCubit::colleges() const
{
    return m_colleges->getColleges();
}

template <class Load> void CourseCubit::load(QStringView logText, const QString& errorMessage, Load&& body)
{
    try {
        // The body assigns the member lists itself; on success emitLoaded publishes the current
        // programs and levels.
        body();
        emitLoaded();
    } catch (const std::exception& error) {
        qDebug().noquote() << logText.toString() + errorText(error);
        // The lists cleared by the caller stay empty, so a failed load shows no stale entries.
        emitState(CourseError{errorMessage});
    }
}

template <class Write> void CourseCubit::write(QStringView logText, const QString& errorMessage, Write&& body)
{
    // Emitted before the body runs, so a form can show itself busy for the whole call.
    emitState(CourseSaving{});
    try {
        body();
    } catch (const std::exception& error) {
        qDebug().noquote() << logText.toString() + errorText(error);
        const std::optional<DiskFault> fault = diskFaultOf(error);
        // A fault that reports the change as saved means storage and the held lists may differ, so
        // they are reread before the message is shown.
        if (fault && fault->saved) {
            readBackStored();
            emitState(CourseSavedWithDiskError{fault->userText()});
        } else {
            // The disk fault's own text takes precedence over the fixed message given by the
            // caller.
            emitState(CourseOperationFailed{fault ? fault->userText() : errorMessage});
        }
    }
    // Runs after success and failure alike; for example, a successful add emits CourseSaving,
    // CourseAdded, then CourseLoaded.
    emitLoaded();
}

void CourseCubit::readBackStored()
{
    // Without a selected college there is no list to reread.
    if (!m_selectedCollegeId)
        return;
    try {
        m_programs = m_dataSource->getPrograms(*m_selectedCollegeId);
        // Levels are reread only under a selected program; courses use the college with the
        // program and level as they stand, either of which may be none.
        if (m_selectedProgram)
            m_levels = m_dataSource->getLevels(*m_selectedCollegeId, *m_selectedProgram);
        m_courses = m_dataSource->getCoursesFlexible({*m_selectedCollegeId, m_selectedProgram, m_selectedLevel});
    } catch (const std::exception& error) {
        qDebug().noquote() << u"❌ [CourseCubit] Error reading back the stored courses: "_s + errorText(error);
    }
}

void CourseCubit::emitLoaded()
{
    emitState(CourseLoaded{m_programs, m_levels});
}

void CourseCubit::loadPrograms(const QString& collegeId)
{
    // A college whose program list came back empty counts as not held, so choosing it again
    // reloads.
    if (m_selectedCollegeId == collegeId && !m_programs.isEmpty())
        return;
    // Choosing a college discards the program, level and course selections and lists beneath it.
    m_selectedCollegeId = collegeId;
    m_selectedProgram.reset();
    m_selectedLevel.reset();
    m_programs.clear();
    m_levels.clear();
    m_courses.clear();
    emitState(CourseLoading{});
    load(u"❌ [CourseCubit] Error loading programs: ", u"فشل في تحميل البرامج الدراسية"_s,
         [&] { m_programs = m_dataSource->getPrograms(collegeId); });
}

void CourseCubit::loadLevels(const QString& collegeId, const QString& programName)
{
    // The skip compares only the program name and whether levels are held.
    if (m_selectedProgram == programName && !m_levels.isEmpty())
        return;
    m_selectedProgram = programName;
    m_selectedLevel.reset();
    m_levels.clear();
    m_courses.clear();
    // Publishes the emptied levels at once as CourseLoaded rather than CourseLoading.
    emitLoaded();
    load(u"❌ [CourseCubit] Error loading levels: ", u"فشل في تحميل مستويات الفرق"_s,
         [&] { m_levels = m_dataSource->getLevels(collegeId, programName); });
}

void CourseCubit::loadCourses(const CourseSelection& selection)
{
    // Skipped only when the same level is chosen and its courses are non-empty.
    if (m_selectedLevel == selection.levelName && !m_courses.empty())
        return;
    m_selectedLevel = selection.levelName;
    m_courses.clear();
    emitState(CourseLoading{});
    load(u"❌ [CourseCubit] Error loading courses: ", u"فشل في تحميل المقررات الدراسية"_s,
         [&] { m_courses = m_dataSource->getCourses(selection); });
}

void CourseCubit::loadCoursesFlexible(const CourseFilter& filter)
{
    // The level becomes the filter's level, which may be none.
    m_selectedLevel = filter.levelName;
    m_courses.clear();
    emitState(CourseLoading{});
    load(u"❌ [CourseCubit] Error in loadCoursesFlexible: ", u"فشل في تحميل المقررات الدراسية"_s,
         [&] { m_courses = m_dataSource->getCoursesFlexible(filter); });
}

void CourseCubit::reset()
{
    m_selectedCollegeId.reset();
    m_selectedProgram.reset();
    m_selectedLevel.reset();
    m_programs.clear();
    m_levels.clear();
    m_courses.clear();
    emitState(CourseInitial{});
}

void CourseCubit::refresh(const CourseFilter& filter)
{
    // Nothing held: no skip rule keeps a list.
    m_programs.clear();
    m_levels.clear();
    loadPrograms(filter.collegeId);
    // Without a program in the filter, loadPrograms has already cleared the selected program and
    // no levels are loaded.
    if (filter.programName)
        loadLevels(filter.collegeId, *filter.programName);
    // Emits its own CourseLoading and result after the program and level loads have each emitted
    // theirs.
    loadCoursesFlexible(filter);
}

void CourseCubit::addCourse(const QString& collegeId, const CourseFields& fields)
{
    write(u"❌ [CourseCubit] Error adding course: ", u"فشل في إضافة المقرر. تحقق من عدم تكرار الكود في نفس البرنامج"_s,
          [&] {
              Course added = m_dataSource->addCourse(collegeId, fields);
              // Appended at the end of the held list without reordering.
              m_courses.push_back(added);
              emitState(CourseAdded{std::move(added)});
          });
}

void CourseCubit::updateCourse(const Course& course, const CourseFields& fields)
{
    write(u"❌ [CourseCubit] Error updating course: ", u"فشل التعديل. قد يكون كود المقرر مستخدماً ببرنامج آخر."_s, [&] {
        Course updated = m_dataSource->updateCourse(course.id, fields);
        // Looked up by id; if the course is not in the held list, the list stays unchanged but
        // CourseUpdated is still emitted.
        const auto held = std::ranges::find(m_courses, updated.id, &Course::id);
        if (held != m_courses.end())
            *held = updated;
        emitState(CourseUpdated{std::move(updated)});
    });
}

void CourseCubit::deleteCourse(const QString& id)
{
    write(u"❌ [CourseCubit] Error deleting course: ", u"فشل الحذف. قد يكون المقرر مرتبطاً باختبارات بالفعل."_s, [&] {
        m_dataSource->deleteCourse(id);
        // Removes every held course with this id; the list is unchanged when none matches.
        std::erase_if(m_courses, [&](const Course& course) { return course.id == id; });
        emitState(CourseDeleted{});
    });
}

void CourseCubit::importCourses(const std::vector<CourseImportRow>& rows)
{
    write(u"❌ [CourseCubit] Error importing courses: ",
          u"فشل في إدراج المقررات. الرجاء محاولة الرفع لاحقاً أو التأكد من سلامة البيانات"_s, [&] {
              const std::vector<Course> imported = m_dataSource->addMultipleCourses(rows);
              m_courses.insert(m_courses.end(), imported.begin(), imported.end());
              // The count is the number of courses the data source returned, not the number of
              // rows given.
              emitState(CoursesImported{static_cast<qsizetype>(imported.size())});
          });
}

CourseImportReview CourseCubit::reviewImport(const QString& path, const College& college) const
{
    // Only reads the file; no state is emitted and no held list changes.
    return reviewCourseImportFile(path, college);
}
