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
    // The written path, or why the page could not be written or opened.
    [[nodiscard]] static Result<QString> printCourses(const std::vector<Course>& courses,
                                                      const std::vector<College>& colleges);
};
