#pragma once

#include <memory>

#include <QFrame>

class ProgressDialog;
class SystemHealthCubit;
struct HealthReport;

// "صحة النظام": in production, a card whose button checks the program's services behind a
// progress dialog that cannot be dismissed, then shows the results; elsewhere it takes no space.
class SystemHealthCard : public QFrame {
    Q_OBJECT
public:
    SystemHealthCard(std::shared_ptr<SystemHealthCubit> cubit, QWidget* parent);

    void runHealthCheck();

private:
    void showProgress();
    void closeProgress();
    void showHealthResults(const HealthReport& report);

    std::shared_ptr<SystemHealthCubit> m_cubit;
    ProgressDialog* m_progress = nullptr;
};
