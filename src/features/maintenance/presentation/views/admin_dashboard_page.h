#pragma once

#include <memory>

#include "app/widgets/scrolled_page.h"

class AdminStatsSection;
class AuthCubit;
class CollegeManagementCubit;
class HallManagementCubit;
class Navigator;
class QFrame;
class StoredTextLabel;
class SystemHealthCubit;
class UsersCubit;

// The administrator's dashboard: a greeting, the counts of halls, users and colleges from the
// window's lists (reloaded when the page opens and by the refresh button), links to the
// administration pages and the reports, and in production the health card. Signing out from its
// bar asks nothing.
class AdminDashboardPage : public ScrolledPage {
    Q_OBJECT
public:
    struct Holders {
        AuthCubit& auth;
        std::shared_ptr<UsersCubit> users;
        std::shared_ptr<CollegeManagementCubit> colleges;
        std::shared_ptr<HallManagementCubit> halls;
        std::shared_ptr<SystemHealthCubit> health;
    };

    AdminDashboardPage(Navigator& navigator, Holders holders, QWidget* parent = nullptr);

    void refreshData();

private:
    [[nodiscard]] QFrame* buildWelcomeCard();
    void onAuthChanged();
    void showWelcome();
    void showStats();

    Navigator& m_navigator;
    Holders m_holders;
    QFrame* m_welcome = nullptr;
    StoredTextLabel* m_greeting = nullptr;
    AdminStatsSection* m_stats = nullptr;
};
