#pragma once

#include <memory>

#include <QWidget>

class AuthCubit;
class ReportCollegeField;
class ReportPageFrame;
class ReportRangeField;
class ReportsCubit;

// Every hall's exams, students and average occupancy for a range (or all dates), optionally of
// one college's exams, with a density bar.
class HallUsageAnalyticsReportPage : public QWidget {
    Q_OBJECT
public:
    HallUsageAnalyticsReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent = nullptr);

private:
    void search();

    ReportsCubit& m_reports;
    AuthCubit& m_auth;
    ReportPageFrame* m_frame;
    ReportRangeField* m_range;
    ReportCollegeField* m_college;
};
