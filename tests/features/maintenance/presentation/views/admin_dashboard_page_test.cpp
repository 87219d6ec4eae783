/*
 * Widget tests for the administrator dashboard, run as the signed-in user of UsersFixture with the
 * users, colleges and halls cubits taken from the locator. Each test builds a page through
 * openPage, clicks its tiles, cards and buttons, and reads back the labels, the navigator's
 * recorded visits, the auth cubit's state and the snack bar. The health card depends on AppConfig:
 * the fixture loads a development config, and tests that need the card load a production one
 * before opening the page. The destructor drops the page and flushes deferred deletes before
 * unloading the config, so the config goes last.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/progress_dialog.h"
#include "app/widgets/snack_bar.h"
#include "core/app_config.h"
#include "features/accounts/users_fixture.h"
#include "features/maintenance/data/system_health_service.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "features/maintenance/presentation/views/admin_dashboard_page.h"
#include "features/maintenance/presentation/views/health_results_dialog.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "support/recording_navigator.h"
#include "support/shown_text.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

class AdminDashboardPageTest : public UsersFixture {
protected:
    // Every test starts from a development config, where the health card stays hidden, and with
    // the fixture's stored session checked, so the page opens for a signed-in user.
    AdminDashboardPageTest()
    {
        AppConfig::loadFromText(u"APP_ENV=development\n"_s);
        m_services.cubit->checkAuthStatus();
    }
    ~AdminDashboardPageTest() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConfig::unloadForTests();
    }

    // Drops any previous page before building the next, so each call gives a fresh dashboard that
    // loads its lists again, as a return to it would. Each call makes a new SystemHealthCubit and
    // service over the fixture's database and auth, while auth, users, colleges and halls stay
    // shared across calls.
    void openPage()
    {
        page.reset();
        page = std::make_unique<AdminDashboardPage>(
            navigator, AdminDashboardPage::Holders{
                           .auth = *m_services.cubit,
                           .users = m_cubit,
                           .colleges = colleges,
                           .halls = halls,
                           .health = std::make_shared<SystemHealthCubit>(
                               std::make_shared<SystemHealthService>(m_services.database, m_services.auth))});
        page->resize(1280, 800);
        page->show();
    }
    // A missing child fails the test with its name but still returns null, so a caller that
    // dereferences it crashes after the failure is reported.
    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Reads the label named after the list plus "Count": "halls" reads hallsCount.
    [[nodiscard]] QString count(const QString& name) const { return find<QLabel>(name + u"Count"_s)->text(); }
    // Writes the hall straight into the local database, past the halls cubit, so the dashboard
    // only sees it when it loads its lists again.
    void addHall(const QString& id) const
    {
        LocalDatabase& db = m_services.database->db();
        LocalHallsCompanion hall;
        hall.id = id;
        hall.name = u"قاعة "_s + id;
        hall.totalSeats = 40;
        hall.createdAt = QDateTime::currentDateTime();
        hall.priority = 1;
        db.insert(db.halls(), hall);
    }
    // Null while no results dialog is open, and again after a closed one's deferred delete has
    // run.
    [[nodiscard]] HealthResultsDialog* resultsDialog() const { return page->findChild<HealthResultsDialog*>(); }

    RecordingNavigator navigator;
    // Taken once per test and handed to every page the test opens.
    std::shared_ptr<CollegeManagementCubit> colleges = locator().get<CollegeManagementCubit>();
    std::shared_ptr<HallManagementCubit> halls = locator().get<HallManagementCubit>();
    std::unique_ptr<AdminDashboardPage> page;
};

} // namespace

TEST_F(AdminDashboardPageTest, TheCountsComeFromTheWindowsListsAndFollowThem)
{
    // Both halls exist before the page opens, so its first load must count 2.
    addHall(u"h1"_s);
    addHall(u"h2"_s);
    openPage();
    EXPECT_EQ(withoutIsolates(find<QLabel>(u"welcomeText"_s)->text()), u"مرحباً، مدير النظام"_s);
    EXPECT_EQ(count(u"halls"_s), u"2"_s);
    EXPECT_EQ(count(u"users"_s), u"1"_s);
    EXPECT_EQ(count(u"colleges"_s), u"1"_s);
    // Nothing is awaited: the counts are already shown when openPage returns, with the loading
    // ring hidden.
    EXPECT_FALSE(find(u"statsRing"_s)->isVisible());

    // The page goes before the user is added, so the new user can reach the next page only through
    // its own load.
    page.reset();
    added(newUser(u"officer@depot.edu"_s));
    openPage();
    EXPECT_EQ(count(u"users"_s), u"2"_s) << "returning to the dashboard loads the lists again";

    // h3 is added behind the open page's back; only the refresh button takes the count from 2 to
    // 3.
    addHall(u"h3"_s);
    QTest::mouseClick(find<QToolButton>(u"refreshButton"_s), Qt::LeftButton);
    EXPECT_EQ(count(u"halls"_s), u"3"_s);
}

TEST_F(AdminDashboardPageTest, TilesAndCardsOpenTheirPages)
{
    openPage();
    const std::vector<std::pair<QString, QString>> links{
        {u"hallsTile"_s, u"go /admin/halls"_s},       {u"usersTile"_s, u"go /admin/users"_s},
        {u"collegesTile"_s, u"go /admin/colleges"_s}, {u"hallsAction"_s, u"go /admin/halls"_s},
        {u"usersAction"_s, u"go /admin/users"_s},     {u"collegesAction"_s, u"go /admin/colleges"_s},
        {u"reportsAction"_s, u"go /reports"_s},       {u"examTypesAction"_s, u"go /admin/exam-types"_s},
    };
    for (const auto& [name, location] : links) {
        // Cleared per link, so each click must record exactly one visit, its own.
        navigator.visited.clear();
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
        EXPECT_EQ(navigator.visited, QStringList{location}) << name.toStdString();
    }
}

TEST_F(AdminDashboardPageTest, TheLogoutButtonSignsOutAtOnce)
{
    openPage();
    QTest::mouseClick(find<QToolButton>(u"logoutButton"_s), Qt::LeftButton);
    // Read right after the click with no wait, so the sign-out has to happen within the click.
    EXPECT_TRUE(std::holds_alternative<Unauthenticated>(m_services.cubit->state()));
    EXPECT_EQ(navigator.visited, QStringList{u"go /login"_s});
}

TEST_F(AdminDashboardPageTest, AnotherRoleIsSentToTheOverviewWithTheRefusal)
{
    added(newUser(u"officer@depot.edu"_s));
    openPage();
    // A login as a non-admin while the dashboard is open; the wait covers the redirect reaching
    // the navigator, which must then be its only visit, with an error snack in the page.
    m_services.cubit->login(u"officer@depot.edu"_s, userPassword);
    ASSERT_TRUE(waitUntil([&] { return !navigator.visited.isEmpty(); }));
    EXPECT_EQ(navigator.visited, QStringList{u"go /overview"_s});
    const SnackBar* snack = SnackBar::shownIn(page.get());
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->text(), u"ليس لديك صلاحية للوصول إلى هذه الصفحة"_s);
    EXPECT_EQ(snack->kind(), SnackBar::Kind::Error);
}

TEST_F(AdminDashboardPageTest, TheHealthCardIsOnlyInProduction)
{
    openPage();
    EXPECT_FALSE(find(u"systemHealthCard"_s)->isVisible());

    // Loaded over the development config before a new page is built, so only the second page sees
    // production.
    AppConfig::loadFromText(u"APP_ENV=production\n"_s);
    openPage();
    EXPECT_TRUE(find(u"systemHealthCard"_s)->isVisible());
    QTest::mouseClick(find<QPushButton>(u"healthCheckButton"_s), Qt::LeftButton);
    EXPECT_NE(page->findChild<ProgressDialog*>(u"healthProgressDialog"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return resultsDialog() != nullptr; }));
    // Flushing deferred deletes shows the progress dialog was handed to deleteLater once the
    // results appeared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->findChild<ProgressDialog*>(u"healthProgressDialog"_s), nullptr);

    HealthResultsDialog* dialog = resultsDialog();
    EXPECT_EQ(dialog->findChild<QLabel*>(u"healthStatusText"_s)->text(), u"النظام يعمل بشكل طبيعي"_s);
    EXPECT_EQ(dialog->findChild<QPushButton*>(u"recheckButton"_s), nullptr) << "all healthy: no second check";
    // Each of the four checks has its own row, named healthRow_ plus the check.
    for (const QString& check : {u"database"_s, u"auth"_s, u"security"_s, u"monitoring"_s})
        EXPECT_NE(dialog->findChild<QWidget*>(u"healthRow_"_s + check), nullptr) << check.toStdString();
    dialog->findChild<QPushButton*>(u"closeHealthButton"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(resultsDialog(), nullptr);
}

TEST_F(AdminDashboardPageTest, AWarningOffersASecondCheck)
{
    // Debug turned on in production makes the check end with a warning rather than all healthy.
    AppConfig::loadFromText(u"APP_ENV=production\nENABLE_DEBUG=true\n"_s);
    openPage();
    QTest::mouseClick(find<QPushButton>(u"healthCheckButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return resultsDialog() != nullptr; }));
    HealthResultsDialog* first = resultsDialog();
    EXPECT_EQ(first->findChild<QLabel*>(u"healthStatusText"_s)->text(), u"النظام يعمل مع تحذيرات"_s);

    first->findChild<QPushButton*>(u"recheckButton"_s)->click();
    // A dialog closed with deleteLater goes here, so the wait that follows can only be met by the
    // second check's results.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(waitUntil([&] { return resultsDialog() != nullptr; })) << "the second check shows its own results";
}
