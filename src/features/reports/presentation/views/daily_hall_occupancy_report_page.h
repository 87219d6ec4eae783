#pragma once

#include <memory>

#include <QDate>
#include <QWidget>

class AuthCubit;
class ReportCollegeField;
class ReportPageFrame;
class ReportsCubit;

// Every seat range of one day, optionally of one college, with its hall's occupancy badge.
class DailyHallOccupancyReportPage : public QWidget {
    Q_OBJECT
public:
    DailyHallOccupancyReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent = nullptr);

private:
    void search();

    ReportsCubit& m_reports;
    AuthCubit& m_auth;
    QDate m_date;
    ReportPageFrame* m_frame;
    ReportCollegeField* m_college;
};
