#pragma once

#include <QWidget>

class Navigator;
class QLabel;
class QStackedWidget;
struct AdminDashboardStats;

// "إحصائيات سريعة": a progress ring while any of the counted lists loads, else the halls, users
// and colleges tiles with their counts, each opening its page.
class AdminStatsSection : public QWidget {
    Q_OBJECT
public:
    AdminStatsSection(Navigator& navigator, QWidget* parent);

    void showStats(const AdminDashboardStats& stats);

private:
    [[nodiscard]] QWidget* buildTile(Navigator& navigator, const QString& name, const QString& icon,
                                     const QString& tint, const QString& label, const QString& location);

    QStackedWidget* m_stack;
    QLabel* m_halls = nullptr;
    QLabel* m_users = nullptr;
    QLabel* m_colleges = nullptr;
};
