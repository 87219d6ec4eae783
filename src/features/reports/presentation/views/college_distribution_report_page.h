#pragma once

#include <QWidget>

class AuthCubit;
class ReportPageFrame;
class ReportRangeField;
class ReportsCubit;

// Each college's exams, students and share of all exams for a range, or for all dates.
class CollegeDistributionReportPage : public QWidget {
    Q_OBJECT
public:
    CollegeDistributionReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent = nullptr);

private:
    void search();

    ReportsCubit& m_reports;
    AuthCubit& m_auth;
    ReportPageFrame* m_frame;
    ReportRangeField* m_range;
};
