#pragma once

#include <vector>

#include <QString>

#include "core/export/printable_page.h"
#include "core/result.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"

// The printable course list: a right-to-left page under the branded heading, written to
// "courses.html" in the temporary folder and opened in the browser, where it prints itself.
class CoursesReportExporter {
public:
    [[nodiscard]] static QString title();
    [[nodiscard]] static PrintablePage page(const std::vector<Course>& courses, const std::vector<College>& colleges);
    // The written page and whether a program opened it, or why it could not be written.
    [[nodiscard]] static Result<SavedFile> printCourses(const std::vector<Course>& courses,
                                                        const std::vector<College>& colleges);
};
