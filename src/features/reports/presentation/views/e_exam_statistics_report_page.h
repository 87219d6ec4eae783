#pragma once

#include <memory>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "features/records/colleges/domain/college.h"

class AuthCubit;
class QPushButton;
class ReportPageFrame;
class ReportRangeField;
class ReportsCubit;

// Each college's courses examined and students for a range (or all dates) and chosen colleges
// (or all). Choosing a range or colleges searches at once; before the first search a hint stands
// alone in the body.
class EExamStatisticsReportPage : public QWidget {
    Q_OBJECT
public:
    EExamStatisticsReportPage(ReportsCubit& reports, AuthCubit& auth, QWidget* parent = nullptr);

    // "جاري التحميل..." while loading, "محدد (n) من m كليات" for a selection, else "كل الكليات".
    [[nodiscard]] static QString collegesText(bool loading, qsizetype selected, qsizetype colleges);

private:
    void search();
    void pickRange();
    void pickColleges();
    void showColleges();

    ReportsCubit& m_reports;
    AuthCubit& m_auth;
    ReportPageFrame* m_frame;
    ReportRangeField* m_range;
    QPushButton* m_collegesField;
    bool m_loadingColleges = true;
    std::vector<College> m_colleges;
    QStringList m_selectedCollegeIds;
};
