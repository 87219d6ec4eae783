#pragma once

#include <memory>

#include <QWidget>

#include "app/shell/reloadable_exam_page.h"
#include "core/date_range.h"

class AuthCubit;
class ExamManagementCubit;
class ExamsTable;
class OverviewRangeBar;
class OverviewSummary;
class QBoxLayout;
class SilentUpdateCheckCubit;
class StatusStack;
struct Exam;

// The page every role comes to first: the exams of a period (today, this week, this month or a
// chosen one) with their totals, read-only, to copy, print under a period name or save as CSV.
// After its first frame it warns a main administrator who still has the default password, then
// checks quietly for a newer version; both again at every visit.
class OverviewPage : public QWidget, public ReloadableExamPage {
    Q_OBJECT
public:
    OverviewPage(AuthCubit& auth, std::shared_ptr<ExamManagementCubit> exams,
                 std::shared_ptr<SilentUpdateCheckCubit> updateCheck, QWidget* parent = nullptr);

    [[nodiscard]] const DateRange& range() const { return m_range; }
    void reloadExamsAroundToday() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildLoadedView();
    void arrangePeriodRow();
    void showPeriod(const DateRange& range);
    void pickCustomRange();
    void showState();
    [[nodiscard]] QList<Exam> shownExams() const;
    void copySchedule();
    void printSchedule();
    void exportCsv();

    AuthCubit& m_auth;
    std::shared_ptr<ExamManagementCubit> m_exams;
    std::shared_ptr<SilentUpdateCheckCubit> m_updateCheck;
    DateRange m_range;
    QWidget* m_exportButtons = nullptr;
    StatusStack* m_body = nullptr;
    QWidget* m_loaded = nullptr;
    OverviewRangeBar* m_rangeBar = nullptr;
    OverviewSummary* m_summary = nullptr;
    QBoxLayout* m_periodRow = nullptr;
    ExamsTable* m_table = nullptr;
};
