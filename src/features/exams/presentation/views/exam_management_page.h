#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include "app/shell/reloadable_exam_page.h"
#include "features/records/colleges/domain/college.h"

class AuthCubit;
class ExamFilterBar;
class ExamManagementCubit;
class ExamSummaryBar;
class ExamTableExportBar;
class ExamsTable;
class StatusStack;
struct Exam;

// The page at /exam-management: the exams of a period of at most 90 days, narrowed by colleges
// and a search text, with their counts, their print, copy and CSV exports, and the delete of an
// exam that has not started on a college the user may act on.
class ExamManagementPage : public QWidget, public ReloadableExamPage {
    Q_OBJECT
public:
    ExamManagementPage(AuthCubit& auth, std::shared_ptr<ExamManagementCubit> cubit, QWidget* parent = nullptr);
    ~ExamManagementPage() override;

    // F5: the period from 30 days before now to 30 days after, shown with every filter cleared.
    void reloadExamsAroundToday() override;

private:
    [[nodiscard]] QWidget* buildLoadedView();
    void reload();
    void loadColleges();
    void pickPeriod();
    void chooseColleges();
    void setSelectedColleges(const std::optional<QStringList>& ids);
    void showState();
    void confirmDelete(const Exam& exam);
    void printList();
    void copyList();
    void exportCsv();
    [[nodiscard]] const QList<Exam>& shownExams() const;

    AuthCubit& m_auth;
    std::shared_ptr<ExamManagementCubit> m_cubit;
    QDateTime m_start;
    QDateTime m_end;
    std::optional<QStringList> m_selectedCollegeIds;
    std::vector<College> m_colleges;
    ExamFilterBar* m_filterBar;
    StatusStack* m_body;
    ExamSummaryBar* m_summary = nullptr;
    ExamTableExportBar* m_exportBar = nullptr;
    ExamsTable* m_table = nullptr;
};
