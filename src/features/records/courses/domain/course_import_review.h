#pragma once

#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

#include "features/records/courses/domain/course_import_row.h"

struct College;

// What a course file amounts to for the college chosen on the page. Only the last outcome leads
// to an import, and only once the user confirms it.

// Fewer than two rows: a header alone holds no course.
struct CourseImportEmpty {
    [[nodiscard]] static QString message();
};
// A row names another college; nothing is imported and the rows after it are not looked at.
struct CourseImportCollegeMismatch {
    QString chosenCollegeName;
    QString fileCollegeName;
    [[nodiscard]] static QString title();
    [[nodiscard]] QString message() const;
};
// A field longer than the import takes; nothing is imported and the file is not looked at further.
struct CourseImportFieldTooLong {
    static constexpr qsizetype maxLength = 500;
    qsizetype row;  // counted from 1, the header being row 1
    QString column; // the template's title of the column
    [[nodiscard]] static QString title();
    [[nodiscard]] QString message() const;
};
// The same code within the same program more than once in the file; each pair listed once.
struct CourseImportDuplicates {
    QStringList entries;
    [[nodiscard]] static QString title();
    [[nodiscard]] static QString message();
    [[nodiscard]] static QString listHeading();
};
// No row had both a code and a name.
struct CourseImportNothingValid {
    [[nodiscard]] static QString message();
};
// The file could not be read, or is not UTF-8 text.
struct CourseImportUnreadable {
    bool notUtf8 = false;
    // For a file that is not UTF-8, how to save it so that it is.
    [[nodiscard]] QString message() const;
};
struct CourseImportReady {
    QString collegeName;
    std::vector<CourseImportRow> rows;
    [[nodiscard]] static QString title();
    [[nodiscard]] QString message() const;
};

using CourseImportReview =
    std::variant<CourseImportEmpty, CourseImportCollegeMismatch, CourseImportDuplicates, CourseImportNothingValid,
                 CourseImportReady, CourseImportUnreadable, CourseImportFieldTooLong>;

// Reads the file's text (after its header row: code, name, level, program, college name) for the
// chosen college. Only the file itself is checked for duplicates: courses already stored are not
// compared.
[[nodiscard]] CourseImportReview reviewCourseImport(const QString& text, const College& college);
// The same for the file at the path, read as UTF-8.
[[nodiscard]] CourseImportReview reviewCourseImportFile(const QString& path, const College& college);
