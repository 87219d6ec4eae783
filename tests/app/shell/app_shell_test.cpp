#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/app_context.h"
#include "app/app_fixture.h"
#include "app/router/not_found_page.h"
#include "app/router/route_context.h"
#include "app/shell/app_shell.h"
#include "app/shell/app_top_bar.h"
#include "app/shell/reloadable_exam_page.h"
#include "app/shell/side_menu.h"
#include "app/shell/side_menu_entries.h"
#include "app/shell/user_avatar.h"
#include "app/startup/friendly_error_view.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/exams/presentation/views/overview_page.h"

namespace {

const QString password = "Secret#2024";

QStringList entryPathsOf(UserRole role)
{
    QStringList paths;
    for (const SideMenuItem& item : sideMenuEntries(role)) {
        if (item.kind == SideMenuItem::Kind::Entry)
            paths.append(item.path);
    }
    return paths;
}

TEST(SideMenuEntries, followTheRole)
{
    const QStringList everyone{"/overview", "/profile"};
    const QStringList admin{
        "/overview",         "/schedule-exam",  "/profile",        "/exam-management", "/courses",
        "/reports",          "/admin",          "/admin/colleges", "/admin/users",     "/admin/halls",
        "/admin/exam-types", "/admin/branding", "/settings"};
    struct Case {
        UserRole role;
        QStringList paths;
    };
    const Case cases[] = {
        {UserRole::Admin, admin},
        {UserRole::CollegeRep, {"/overview", "/schedule-exam", "/profile", "/exam-management"}},
        {UserRole::ExamOfficer,
         {"/overview", "/schedule-exam", "/profile", "/exam-management", "/courses", "/reports"}},
        {UserRole::ScheduleMonitor, everyone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryPathsOf(c.role), c.paths) << c.role.toString().toStdString();
    const auto adminItems = sideMenuEntries(UserRole::Admin);
    EXPECT_TRUE(std::any_of(adminItems.begin(), adminItems.end(), [](const SideMenuItem& item) {
        return item.kind == SideMenuItem::Kind::Heading && item.text == QStringLiteral("إدارة النظام");
    }));
}

TEST(UserAvatar, showsTheUpperCasedInitial)
{
    EXPECT_EQ(UserAvatar::initialOf("sara ali"), "S");
    EXPECT_EQ(UserAvatar::initialOf(QStringLiteral("مدير النظام")), QStringLiteral("م"));
    EXPECT_EQ(UserAvatar::initialOf(""), "?");
}

class AppShellTest : public AppFixture {
protected:
    AppShellTest()
    {
        addProfile("admin2@depot", password, "admin");
        addProfile("rep@depot", password, "college_rep", QString(collegeId));
        addProfile("officer@depot", password, "exam_officer");
        addProfile("monitor@depot", password, "schedule_monitor");
    }

    AppShell& shell() const
    {
        AppShell* shell = router().shell();
        EXPECT_NE(shell, nullptr);
        return *shell;
    }

    void press(QKeySequence keys)
    {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(&shell(), combination.key(), combination.keyboardModifiers());
        flushDeletions();
    }
};

TEST_F(AppShellTest, signingInShowsTheShellWithTheUserAndTheRolesMenu)
{
    openWindow();
    EXPECT_EQ(router().currentLocation(), "/login");
    signIn("rep@depot", password);
    EXPECT_EQ(router().currentLocation(), "/overview");
    EXPECT_EQ(shell().topBar()->shownName(), QStringLiteral("سارة علي"));
    EXPECT_EQ(shell().topBar()->shownRole(), QStringLiteral("مسؤول الكلية"));
    EXPECT_EQ(shell().sideMenu()->entryPaths(),
              QStringList({"/overview", "/schedule-exam", "/profile", "/exam-management"}));
    EXPECT_EQ(shell().sideMenu()->highlightedPaths(), QStringList({"/overview"}));
}

TEST_F(AppShellTest, aLongNameInTheMenuHeaderWrapsBetweenWordsAndIsShownWhole)
{
    const QString longName = QStringLiteral("عبدالرحمن بن عبدالعزيز بن محمد بن عبدالله آل إبراهيم الشمري");
    addProfile("long@depot", password, "exam_officer", std::nullopt, longName);
    openWindow();
    signIn("long@depot", password);
    shell().openSideMenu();
    QCoreApplication::processEvents();
    const auto* name = shell().sideMenu()->findChild<QLabel*>("sideMenuUserName");
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), longName);
    const QRect room = name->contentsRect();
    const QRect needed = name->fontMetrics().boundingRect(room, name->wordWrap() ? Qt::TextWordWrap : 0, name->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
}

TEST_F(AppShellTest, aStoredSessionOpensOnTheOverviewWithoutAnyAction)
{
    m_services.cubit->login("officer@depot", password);
    openWindow();
    EXPECT_EQ(router().currentLocation(), "/overview");
    EXPECT_EQ(shell().topBar()->shownRole(), QStringLiteral("مسئول امتحانات"));
}

TEST_F(AppShellTest, guardedRoutesSendEachRoleWhereItMayGo)
{
    openWindow();
    signIn("rep@depot", password);
    for (const QString& path : {"/courses", "/reports", "/admin", "/admin/halls"}) {
        router().go(path);
        EXPECT_EQ(router().currentLocation(), "/overview") << path.toStdString();
    }
    router().go("/profile");
    EXPECT_EQ(router().currentLocation(), "/profile");
    router().go("/login");
    EXPECT_EQ(router().currentLocation(), "/overview");
}

TEST_F(AppShellTest, anEntryHighlightsOnlyItsOwnPathAndTheShownEntryOnlyClosesTheMenu)
{
    openWindow();
    signIn("admin2@depot", password);
    router().go("/admin/colleges");
    EXPECT_EQ(shell().sideMenu()->highlightedPaths(), QStringList({"/admin/colleges"}));

    AppShell* before = &shell();
    shell().openSideMenu();
    shell().sideMenu()->entryButton("/admin/colleges")->click();
    flushDeletions();
    EXPECT_FALSE(shell().isSideMenuOpen());
    EXPECT_EQ(&shell(), before) << "the shell stays while moving between its pages";

    shell().openSideMenu();
    shell().sideMenu()->entryButton("/reports")->click();
    flushDeletions();
    EXPECT_FALSE(shell().isSideMenuOpen());
    EXPECT_EQ(router().currentLocation(), "/reports");
    EXPECT_EQ(&shell(), before);
}

TEST_F(AppShellTest, shortcutsNavigateThroughTheGuardsAndCtrlQExitsWithZero)
{
    openWindow();
    signIn("monitor@depot", password);
    router().go("/profile");
    press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(router().currentLocation(), "/overview");
    router().go("/profile");
    press(QKeySequence("Ctrl+Shift+B"));
    EXPECT_EQ(router().currentLocation(), "/overview");
    router().go("/profile");
    press(QKeySequence("Ctrl+B"));
    EXPECT_EQ(router().currentLocation(), "/profile") << "each shortcut needs exactly its modifiers";
    press(QKeySequence("Ctrl+Q"));
    EXPECT_EQ(m_exit->codes, std::vector<int>{0});

    router().go("/login");
    m_view->authCubit().logout();
    signIn("admin2@depot", password);
    press(QKeySequence("Ctrl+Shift+B"));
    EXPECT_EQ(router().currentLocation(), "/admin/backup");
    press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(router().currentLocation(), "/schedule-exam");
}

class RecordingExamPage : public QWidget, public ReloadableExamPage {
public:
    void reloadExamsAroundToday() override { ++reloads; }
    int reloads = 0;
};

TEST_F(AppShellTest, f5ReloadsOnlyAnExamPage)
{
    openWindow();
    signIn("admin2@depot", password);
    auto* examPage = new RecordingExamPage;
    shell().setPage(examPage, "/exam-management");
    press(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(examPage->reloads, 1);
    router().go("/courses");
    press(QKeySequence(Qt::Key_F5)); // nothing to reload; nothing happens

    const QDateTime now(QDate(2026, 3, 20), QTime(9, 15));
    const ExamReloadPeriod period = ExamReloadPeriod::around(now);
    EXPECT_EQ(period.start, QDateTime(QDate(2026, 2, 18), QTime(9, 15)));
    EXPECT_EQ(period.end, QDateTime(QDate(2026, 4, 19), QTime(9, 15)));
}

TEST_F(AppShellTest, f5OnTheOverviewListsAndNamesTheThirtyDaysAroundToday)
{
    openWindow();
    signIn("officer@depot", password);
    auto* overview = qobject_cast<OverviewPage*>(router().currentPage());
    ASSERT_NE(overview, nullptr);
    press(QKeySequence(Qt::Key_F5));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(overview->range(), (DateRange{today.addDays(-30), today.addDays(30)}));
}

TEST_F(AppShellTest, signingOutFromTheSideMenuAsksFirst)
{
    openWindow();
    signIn("officer@depot", password);
    shell().openSideMenu();
    shell().sideMenu()->logoutButton()->click();
    answerConfirmation(false);
    EXPECT_EQ(router().currentLocation(), "/overview");

    shell().sideMenu()->logoutButton()->click();
    answerConfirmation(true);
    EXPECT_EQ(router().currentLocation(), "/login");
    EXPECT_EQ(router().shell(), nullptr);
    EXPECT_TRUE(std::holds_alternative<Unauthenticated>(m_view->authCubit().state()));
}

TEST_F(AppShellTest, topBarSignsOutAndOpensTheOrdinaryPasswordChange)
{
    openWindow();
    signIn("officer@depot", password);
    shell().topBar()->logoutButton()->click();
    answerConfirmation(true);
    EXPECT_EQ(router().currentLocation(), "/login");

    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(password));
    signIn("officer@depot", password);
    shell().topBar()->accountMenu()->actions().at(0)->trigger();
    auto* dialog = m_view->findChild<ChangePasswordDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isForced());
    EXPECT_FALSE(dialog->isSetUpMode());
    EXPECT_NE(dialog->cancelButton(), nullptr);
}

TEST_F(AppShellTest, aboutOpensOnTopOfTheShellAndTheGuideGoesToTheLauncher)
{
    openWindow();
    signIn("officer@depot", password);
    router().go("/reports");
    shell().openSideMenu();
    shell().sideMenu()->aboutButton()->click();
    EXPECT_FALSE(shell().isSideMenuOpen());
    EXPECT_EQ(router().currentLocation(), "/about");
    ASSERT_TRUE(router().canPop());
    router().pop();
    EXPECT_EQ(router().currentLocation(), "/reports");

    shell().sideMenu()->userGuideButton()->click();
    ASSERT_EQ(m_launcher->opened.size(), 1u);
    EXPECT_EQ(m_launcher->opened.front(), QUrl("https://guide.test/tovlira"));
    m_launcher->openable = false;
    shell().sideMenu()->userGuideButton()->click();
    EXPECT_EQ(m_launcher->opened.size(), 1u);
}

TEST_F(AppShellTest, notFoundPageLeadsHomeThroughTheRedirects)
{
    openWindow();
    router().go("/nowhere");
    auto* page = qobject_cast<NotFoundPage*>(router().currentPage());
    ASSERT_NE(page, nullptr);
    page->homeButton()->click();
    flushDeletions();
    EXPECT_EQ(router().currentLocation(), "/login");

    signIn("officer@depot", password);
    router().go("/nowhere");
    qobject_cast<NotFoundPage*>(router().currentPage())->homeButton()->click();
    flushDeletions();
    EXPECT_EQ(router().currentLocation(), "/overview");
}

class ClosingHolder : public StateHolder {};

TEST_F(AppShellTest, routeHoldersCloseWithTheirPageAndWindowHoldersStay)
{
    locator().registerFactory<ClosingHolder>([] { return std::make_shared<ClosingHolder>(); });
    openWindow();
    signIn("officer@depot", password);
    auto* context = new RouteContext(m_view->context(), "/exam-management");
    auto* page = new QWidget;
    context->setParent(page);
    const auto routeHolder = context->routeHolder<ClosingHolder>();
    const auto windowHolder = m_view->context().windowHolder<ClosingHolder>();
    EXPECT_EQ(m_view->context().windowHolder<ClosingHolder>(), windowHolder);
    shell().setPage(page, "/exam-management");
    router().go("/reports");
    flushDeletions();
    EXPECT_TRUE(routeHolder->isClosed());
    EXPECT_FALSE(windowHolder->isClosed());
}

} // namespace

namespace {

class FailingPageTest : public AppFixture {};

TEST_F(FailingPageTest, theFriendlyErrorViewReloadsThePageItReplaced)
{
    ASSERT_TRUE(AppConfig::loadFromText("APP_ENV=production"));
    int builds = 0;
    const std::vector<Route> routes{{"/login", "login", false, {}, [&builds](RouteContext&) -> QWidget* {
                                         if (++builds == 1)
                                             throw std::runtime_error("first build fails");
                                         return new QLabel("built");
                                     }}};
    AppRouter appRouter(*m_services.cubit, routes);
    AppContext context(*m_services.cubit, appRouter);
    appRouter.start(context, [] { return nullptr; });
    auto* friendly = qobject_cast<FriendlyErrorView*>(appRouter.currentPage());
    ASSERT_NE(friendly, nullptr);

    friendly->findChild<QPushButton*>("reloadButton")->click();
    flushDeletions();
    EXPECT_EQ(builds, 2);
    auto* page = qobject_cast<QLabel*>(appRouter.currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "built");
    EXPECT_EQ(appRouter.currentLocation(), "/login");
}

} // namespace
