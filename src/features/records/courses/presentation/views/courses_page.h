#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course.h"
#include "features/records/courses/domain/course_import_review.h"

class CourseCubit;
class CourseFilterBar;
class CourseListView;
class CourseTable;
class FilePicker;
class ListPageFrame;
class Navigator;

// The courses of one college, narrowed by program and level and searched by name or code; single
// courses are added, changed and deleted here, and the shown ones exported, copied and printed.
// The page's selections are its own; the holder's only drive its skip rules.
class CoursesPage : public QWidget {
    Q_OBJECT
public:
    CoursesPage(Navigator& navigator, std::shared_ptr<CourseCubit> cubit, std::shared_ptr<FilePicker> filePicker,
                QWidget* parent = nullptr);

private:
    void buildTitleButtons();
    void connectParts();
    void loadColleges();

    void selectCollege(std::optional<int> index);
    void selectProgram(const std::optional<QString>& program);
    void selectLevel(const std::optional<QString>& level);
    void refresh();
    void openAddDialog();
    void openEditDialog(const Course& course);
    void confirmDelete(const Course& course);

    void downloadTemplate();
    void importCsv();
    void showImportReview(const CourseImportReview& review);
    void exportCsv();
    void printCourses();

    void showState();
    void showFilters();
    void showMessage();
    [[nodiscard]] std::vector<Course> shownCourses() const;

    std::shared_ptr<CourseCubit> m_cubit;
    std::shared_ptr<FilePicker> m_filePicker;
    std::vector<College> m_colleges;
    std::optional<College> m_selectedCollege;
    std::optional<QString> m_selectedProgram;
    std::optional<QString> m_selectedLevel;

    ListPageFrame* m_frame;
    CourseFilterBar* m_filterBar;
    CourseTable* m_table;
    CourseListView* m_listView;
};
