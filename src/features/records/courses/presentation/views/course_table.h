#pragma once

#include <vector>

#include <QWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"

class QLabel;
class QPushButton;

// The course table of the courses page: the model the list frame shows (college, program, level,
// code, name and the edit and delete buttons) and the bar over it with the count of shown courses
// and the copy, print and export buttons.
class CourseTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int codeColumn = 3;
    static constexpr int nameColumn = 4;

    explicit CourseTable(QWidget* parent = nullptr);

    [[nodiscard]] RowTableModel<Course>* model() const { return m_model; }
    // The colleges the college column names; "—" for a course whose college is not among them.
    void setColleges(std::vector<College> colleges);
    void setShownCount(int count);

    // The courses as tab-separated text on the clipboard, when there are any.
    static void copyToClipboard(const std::vector<Course>& courses, const std::vector<College>& colleges,
                                QWidget* messageAnchor);

signals:
    void copyRequested();
    void printRequested();
    void exportRequested();

private:
    [[nodiscard]] QString collegeNameOf(const Course& course) const;

    std::vector<College> m_colleges;
    RowTableModel<Course>* m_model;
    QLabel* m_count;
};
