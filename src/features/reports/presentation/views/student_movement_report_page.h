#pragma once

#include <optional>

#include <QDate>
#include <QWidget>

class AuthCubit;
class QLabel;
class ReportPageFrame;
class ReportsCubit;
struct StudentMovementReport;

// The students' movement over a chosen range of up to 31 days, on the report page frame: a
// summary, one card per day with its periods and halls, and the printable A3 page of the whole
// report.
class StudentMovementReportPage : public QWidget {
    Q_OBJECT
public:
    StudentMovementReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent = nullptr);

private:
    void showRange();
    void generateReport();
    void printReport();
    void addRangeFields();
    [[nodiscard]] QWidget* buildReport(const StudentMovementReport& report);
    // The report the holder shows, if it shows one.
    [[nodiscard]] const StudentMovementReport* shownReport() const;

    ReportsCubit& m_reports;
    AuthCubit& m_auth;
    std::optional<QDate> m_from;
    std::optional<QDate> m_to;
    ReportPageFrame* m_frame;
    QLabel* m_notice = nullptr;
};
