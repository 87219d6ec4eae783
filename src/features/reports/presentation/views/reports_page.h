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
    void showView(QWidget*& view, QWidget* (*build)());

    AuthCubit& m_auth;
    std::shared_ptr<ReportsCubit> m_reports;
    // Each view is made the first time it is shown: a signed-in user mostly sees only one of them.
    QWidget* m_waiting = nullptr;
    QWidget* m_denied = nullptr;
    ReportsCenterPage* m_centre = nullptr;
};
