#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/result.h"
#include "core/state_holder.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"
#include "features/records/courses/domain/course_fields.h"
#include "features/records/courses/domain/course_filter.h"
#include "features/records/courses/domain/course_import_review.h"
#include "features/records/courses/domain/course_import_row.h"
#include "features/records/courses/domain/course_selection.h"
#include "features/records/courses/presentation/state/course_state.h"

class CollegeRepository;
class CourseRemoteDataSource;

// The programs, levels and courses of the current selection of one page or form. Calls the data
// source directly; every error is logged and becomes a state with a fixed text. The selections
// record the arguments of the last loads and let a repeated load be skipped.
class CourseCubit : public Cubit<CourseState, true> {
    Q_OBJECT
public:
    CourseCubit(std::shared_ptr<CourseRemoteDataSource> dataSource, std::shared_ptr<CollegeRepository> colleges,
                QObject* parent = nullptr);

    // The colleges to choose from, ordered by name; read when asked.
    [[nodiscard]] Result<std::vector<College>> colleges() const;
    [[nodiscard]] const QStringList& programs() const { return m_programs; }
    [[nodiscard]] const QStringList& levels() const { return m_levels; }
    [[nodiscard]] const std::vector<Course>& courses() const { return m_courses; }
    [[nodiscard]] const std::optional<QString>& selectedCollegeId() const { return m_selectedCollegeId; }
    [[nodiscard]] const std::optional<QString>& selectedProgram() const { return m_selectedProgram; }
    [[nodiscard]] const std::optional<QString>& selectedLevel() const { return m_selectedLevel; }

    // Skipped while the college is the selected one and its programs are held.
    void loadPrograms(const QString& collegeId);
    // Skipped while the program is the selected one and its levels are held.
    void loadLevels(const QString& collegeId, const QString& programName);
    // Skipped while the level is the selected one and its courses are held.
    void loadCourses(const CourseSelection& selection);
    // Never skipped; leaves the selected college and program as they are.
    void loadCoursesFlexible(const CourseFilter& filter);
    void reset();
    // Reloads the programs, the levels of the filter's program and the filter's courses, even
    // when the skip rules would keep what is held.
    void refresh(const CourseFilter& filter);

    // The writes change the held courses without reloading anything, so a new program or level
    // shows in the lists only after the next load that is not skipped.
    void addCourse(const QString& collegeId, const CourseFields& fields);
    void updateCourse(const Course& course, const CourseFields& fields);
    void deleteCourse(const QString& id);
    // What the course file at the path amounts to for an import into the college; only a ready
    // review leads to importCourses, once the user confirms it.
    [[nodiscard]] CourseImportReview reviewImport(const QString& path, const College& college) const;
    void importCourses(const std::vector<CourseImportRow>& rows);

private:
    template <class Load> void load(QStringView logText, const QString& errorMessage, Load&& body);
    template <class Write> void write(QStringView logText, const QString& errorMessage, Write&& body);
    void emitLoaded();
    // The lists of the chosen college as stored, after a change whose commit the disk reported as
    // failed although it was kept.
    void readBackStored();

    std::shared_ptr<CourseRemoteDataSource> m_dataSource;
    std::shared_ptr<CollegeRepository> m_colleges;
    QStringList m_programs;
    QStringList m_levels;
    std::vector<Course> m_courses;
    std::optional<QString> m_selectedCollegeId;
    std::optional<QString> m_selectedProgram;
    std::optional<QString> m_selectedLevel;
};
