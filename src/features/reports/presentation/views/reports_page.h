#pragma once

#include <memory>

#include <QStackedWidget>

class AuthCubit;
class ReportsCenterPage;
class ReportsCubit;

// The page of /reports: a progress ring until someone is signed in, the reports centre for the
// administrator and the examinations officer, and the access-denied view for every other role.
class ReportsPage : public QStackedWidget {
    Q_OBJECT
public:
    ReportsPage(AuthCubit& auth, std::shared_ptr<ReportsCubit> reports, QWidget* parent = nullptr);

private:
    void showAccess();
    [[nodiscard]] QWidget* buildAccessDenied();

    AuthCubit& m_auth;
    std::shared_ptr<ReportsCubit> m_reports;
    QWidget* m_waiting;
    QWidget* m_denied;
    ReportsCenterPage* m_centre = nullptr;
};
