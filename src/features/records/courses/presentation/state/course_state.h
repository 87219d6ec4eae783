#pragma once

#include <variant>

#include <QString>
#include <QStringList>

#include "features/records/courses/domain/course.h"

// The states of CourseCubit. They have no value equality: every state emitted reaches every
// listener, even when its content equals the one before.
struct CourseInitial {};
// A list of programs or courses is loading.
struct CourseLoading {};
// A list was loaded, loadLevels started, or a write ended; the courses are CourseCubit::courses().
struct CourseLoaded {
    QStringList programs;
    QStringList levels;
};
// A load failed.
struct CourseError {
    QString message;
};
struct CourseSaving {};
struct CourseAdded {
    Course course;
};
struct CourseUpdated {
    Course course;
};
struct CourseDeleted {};
struct CoursesImported {
    qsizetype count = 0;
};
// A write failed; CourseLoaded follows at once, so the page keeps its list.
// A change stored though the disk reported an error after it; the lists were read back.
struct CourseSavedWithDiskError {
    QString message;
};
struct CourseOperationFailed {
    QString message;
};

using CourseState =
    std::variant<CourseInitial, CourseLoading, CourseLoaded, CourseError, CourseSaving, CourseAdded, CourseUpdated,
                 CourseDeleted, CoursesImported, CourseSavedWithDiskError, CourseOperationFailed>;
