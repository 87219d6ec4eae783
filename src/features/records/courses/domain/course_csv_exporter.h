#pragma once

#include <vector>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/saved_file.h"
#include "core/result.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"

// The course lists that leave the window: the CSV export, the import template and the
// tab-separated clipboard text. The printed list shows the same rows.
class CourseCsvExporter {
public:
    // "#", college, program, level, code, name.
    [[nodiscard]] static QStringList header();
    [[nodiscard]] static bool isCourseCollege(const College& college, const Course& course);
    // The name of the course's college in the list; else the course's college id; else empty.
    [[nodiscard]] static QString collegeText(const Course& course, const std::vector<College>& colleges);
    // The header, then one row per course counted from 1.
    [[nodiscard]] static QList<QStringList> buildRows(const std::vector<Course>& courses,
                                                      const std::vector<College>& colleges);
    // The rows as the clipboard's tab-separated text (tabSeparatedText).
    [[nodiscard]] static QString tabSeparatedText(const std::vector<Course>& courses,
                                                  const std::vector<College>& colleges);

    // "courses_export_yyyy-MM-dd" for the day.
    [[nodiscard]] static QString exportFileName(const QDate& day);
    [[nodiscard]] static QString templateFileName();
    // The import file's header and one row of five empty fields.
    [[nodiscard]] static QList<QStringList> templateRows();

    // Save the file with saveCsvFile and open it: the written file, or why nothing was written.
    [[nodiscard]] static Result<SavedFile> exportCsv(const std::vector<Course>& courses,
                                                     const std::vector<College>& colleges);
    [[nodiscard]] static Result<SavedFile> saveTemplate();
};
