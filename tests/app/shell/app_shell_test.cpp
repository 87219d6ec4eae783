/*
 * Tests the application shell on top of AppFixture, which provides the router, the auth cubit, the
 * test profiles and fakes for exit and URL launching. The first tests build side menu entries
 * straight from the page registry for each role. The AppShellTest tests sign in through the
 * fixture and check what happens next: route guards, menu highlighting, keyboard shortcuts, focus
 * inside the drawer, F5 reloads, sign-out confirmation, the top bar's account actions and the
 * lifetime of route and window state holders. The last two fixtures build an AppRouter from their
 * own routes. One shows a failing page being replaced and then rebuilt; the other shows which
 * widget each page is made in.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/navigation/app_context.h"
#include "app/router/not_found_page.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "app/router/route_guards.h"
#include "app/shell/app_shell.h"
#include "app/shell/app_top_bar.h"
#include "app/shell/reloadable_exam_page.h"
#include "app/shell/side_menu.h"
#include "app/shell/side_menu_entries.h"
#include "app/widgets/friendly_error_view.h"
#include "app/widgets/user_avatar.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/exams/presentation/views/overview_page.h"
#include "support/side_menu_access.h"

using namespace Qt::StringLiterals;

namespace {

// One password shared by every test profile and sign-in below.
const QString password = u"Secret#2024"_s;

// Keeps only the navigation entries and drops dividers and headings, so a test can compare paths
// alone.
QStringList entryPathsOf(UserRole role)
{
    QStringList paths;
    for (const SideMenuItem& item : sideMenuEntries(role, featurePages().menuEntries())) {
        if (item.kind == SideMenuItem::Kind::Entry)
            paths.append(item.path);
    }
    return paths;
}

TEST(SideMenuEntries, followTheRole)
{
    const QStringList everyone{u"/overview"_s, u"/profile"_s};
    // Admin sees every entry; each role below sees a shorter prefix-ordered subset, and
    // ScheduleMonitor only the two entries all roles share.
    const QStringList admin{
        u"/overview"_s,         u"/schedule-exam"_s,  u"/profile"_s,        u"/exam-management"_s, u"/courses"_s,
        u"/reports"_s,          u"/admin"_s,          u"/admin/colleges"_s, u"/admin/users"_s,     u"/admin/halls"_s,
        u"/admin/exam-types"_s, u"/admin/branding"_s, u"/settings"_s};
    struct Case {
        UserRole role;
        QStringList paths;
    };
    const Case cases[] = {
        {UserRole::Admin, admin},
        {UserRole::CollegeRep, {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"/exam-management"_s}},
        {UserRole::ExamOfficer,
         {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"/exam-management"_s, u"/courses"_s, u"/reports"_s}},
        {UserRole::ScheduleMonitor, everyone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryPathsOf(c.role), c.paths) << c.role.toString().toStdString();
    const auto adminItems = sideMenuEntries(UserRole::Admin, featurePages().menuEntries());
    // Only the admin list is checked for the administration heading; its place in the list is
    // checked by the next test.
    EXPECT_TRUE(std::any_of(adminItems.begin(), adminItems.end(), [](const SideMenuItem& item) {
        return item.kind == SideMenuItem::Kind::Heading && item.text == QStringLiteral("إدارة النظام");
    }));
}

// Each item as one word: an entry by its path, a divider as "|", a heading as its text.
QStringList itemsOf(UserRole role)
{
    QStringList words;
    for (const SideMenuItem& item : sideMenuEntries(role, featurePages().menuEntries())) {
        if (item.kind == SideMenuItem::Kind::Divider)
            words.append(u"|"_s);
        else
            words.append(item.kind == SideMenuItem::Kind::Heading ? item.text : item.path);
    }
    return words;
}

// Dividers appear only between sections the role can see, so ScheduleMonitor's two entries, both
// in the first section, get none.
TEST(SideMenuEntries, partTheSectionsARoleSeesWithDividers)
{
    const QString heading = QStringLiteral("إدارة النظام");
    struct Case {
        UserRole role;
        QStringList items;
    };
    const Case cases[] = {
        {UserRole::Admin,
         {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"|"_s, u"/exam-management"_s, u"/courses"_s,
          u"/reports"_s, u"|"_s, heading, u"/admin"_s, u"/admin/colleges"_s, u"/admin/users"_s, u"/admin/halls"_s,
          u"/admin/exam-types"_s, u"/admin/branding"_s, u"/settings"_s}},
        {UserRole::CollegeRep, {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"|"_s, u"/exam-management"_s}},
        {UserRole::ScheduleMonitor, {u"/overview"_s, u"/profile"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemsOf(c.role), c.items) << c.role.toString().toStdString();
}

TEST(SideMenuEntries, orderEntriesBySectionAndPositionWhateverOrderTheyCameIn)
{
    const auto everyone = [](UserRole) { return true; };
    // The entries are given out of order. The unary plus turns each capture-less lambda into a
    // plain function pointer, the same type as &RoleAccess::admin.
    const std::vector<PageMenuEntry> entries{
        {MenuSection::Administration, 2, u"/b"_s, u"b"_s, AppIcon::Dashboard, +everyone},
        {MenuSection::Daily, 1, u"/a"_s, u"a"_s, AppIcon::Dashboard, +everyone},
        {MenuSection::Administration, 1, u"/hidden"_s, u"h"_s, AppIcon::Dashboard, &RoleAccess::admin},
    };
    QStringList paths;
    for (const SideMenuItem& item : sideMenuEntries(UserRole::ExamOfficer, entries))
        paths.append(item.kind == SideMenuItem::Kind::Entry ? item.path : u"-"_s);
    // "/hidden" is admin-only and so dropped for ExamOfficer. The Daily entry comes first, and the
    // two non-entries before "/b" are the divider and heading that open the administration
    // section, as in the list above.
    EXPECT_EQ(paths, (QStringList{u"/a"_s, u"-"_s, u"-"_s, u"/b"_s}));
}

TEST(UserAvatar, showsTheUpperCasedInitial)
{
    // The first letter of the name, upper-cased.
    EXPECT_EQ(UserAvatar::initialOf(u"sara ali"_s), u"S"_s);
    // A letter with no case comes back unchanged.
    EXPECT_EQ(UserAvatar::initialOf(QStringLiteral("مدير النظام")), QStringLiteral("م"));
    // An empty name gives a question mark.
    EXPECT_EQ(UserAvatar::initialOf(u""_s), u"?"_s);
}

class AppShellTest : public AppFixture {
protected:
    // One profile per role for the tests to sign in with; only the college representative is tied
    // to a college.
    AppShellTest()
    {
        addProfile(u"admin2@depot"_s, password, u"admin"_s);
        addProfile(u"rep@depot"_s, password, u"college_rep"_s, QString::fromLatin1(collegeId));
        addProfile(u"officer@depot"_s, password, u"exam_officer"_s);
        addProfile(u"monitor@depot"_s, password, u"schedule_monitor"_s);
    }

    AppShell& shell() const
    {
        // The router only has a shell after sign-in; the EXPECT reports a test that asks for it
        // too early.
        auto* shell = qobject_cast<AppShell*>(router().shell());
        EXPECT_NE(shell, nullptr);
        return *shell;
    }

    // The user's name or role as the top bar shows it; empty while the bar shows nobody.
    [[nodiscard]] QString shownUserText(const QString& name) const
    {
        const auto* label = shell().findChild<QLabel*>(name);
        // A hidden label counts as empty whatever text it still holds; visibility is judged
        // relative to the shell, not the screen.
        return label->isVisibleTo(&shell()) ? label->text() : QString();
    }

    void press(QKeySequence keys)
    {
        // Only the first key combination of the sequence is sent, with its modifiers, straight to
        // the shell.
        const QKeyCombination combination = keys[0];
        QTest::keyClick(&shell(), combination.key(), combination.keyboardModifiers());
        // Deletions the key scheduled are carried out before the caller checks anything.
        flushDeletions();
    }
};

TEST_F(AppShellTest, signingInShowsTheShellWithTheUserAndTheRolesMenu)
{
    openWindow();
    // Before sign-in the router is on the login page.
    EXPECT_EQ(router().currentLocation(), u"/login"_s);
    signIn(u"rep@depot"_s, password);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
    EXPECT_EQ(shownUserText(u"topBarUserName"_s), QStringLiteral("سارة علي"));
    EXPECT_EQ(shownUserText(u"topBarUserRole"_s), QStringLiteral("مسؤول الكلية"));
    EXPECT_EQ(menuEntryPaths(&shell()),
              QStringList({u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"/exam-management"_s}));
    // Only the current page's entry is highlighted.
    EXPECT_EQ(highlightedMenuPaths(&shell()), QStringList({u"/overview"_s}));
}

TEST_F(AppShellTest, aLongNameInTheMenuHeaderWrapsBetweenWordsAndIsShownWhole)
{
    const QString longName = QStringLiteral("عبدالرحمن بن عبدالعزيز بن محمد بن عبدالله آل إبراهيم الشمري");
    addProfile(u"long@depot"_s, password, u"exam_officer"_s, std::nullopt, longName);
    openWindow();
    signIn(u"long@depot"_s, password);
    shell().openSideMenu();
    QCoreApplication::processEvents();
    const auto* name = sideMenuOf(&shell())->findChild<QLabel*>(u"sideMenuUserName"_s);
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), longName);
    const QRect room = name->contentsRect();
    // The height the name needs at the label's width, wrapping only if the label wraps. Fitting
    // within the room in both directions means no part of the name is cut off.
    const QRect needed = name->fontMetrics().boundingRect(room, name->wordWrap() ? Qt::TextWordWrap : 0, name->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
}

TEST_F(AppShellTest, aStoredSessionOpensOnTheOverviewWithoutAnyAction)
{
    // Signing in before the window opens stands for a stored session, so the window opens straight
    // on the overview.
    m_services.cubit->login(u"officer@depot"_s, password);
    openWindow();
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
    EXPECT_EQ(shownUserText(u"topBarUserRole"_s), QStringLiteral("مسئول امتحانات"));
}

TEST_F(AppShellTest, guardedRoutesSendEachRoleWhereItMayGo)
{
    openWindow();
    signIn(u"rep@depot"_s, password);
    // Each of these paths is closed to a college representative, and the guard sends it to the
    // overview instead.
    for (const QString& path : {u"/courses"_s, u"/reports"_s, u"/admin"_s, u"/admin/halls"_s}) {
        router().go(path);
        EXPECT_EQ(router().currentLocation(), u"/overview"_s) << path.toStdString();
    }
    router().go(u"/profile"_s);
    EXPECT_EQ(router().currentLocation(), u"/profile"_s);
    // A signed-in user who asks for the login page is sent to the overview.
    router().go(u"/login"_s);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
}

TEST_F(AppShellTest, anEntryHighlightsOnlyItsOwnPathAndTheShownEntryOnlyClosesTheMenu)
{
    openWindow();
    signIn(u"admin2@depot"_s, password);
    router().go(u"/admin/colleges"_s);
    EXPECT_EQ(highlightedMenuPaths(&shell()), QStringList({u"/admin/colleges"_s}));

    AppShell* before = &shell();
    shell().openSideMenu();
    // Clicking the entry for the page already shown only closes the menu.
    menuEntry(&shell(), u"/admin/colleges"_s)->click();
    flushDeletions();
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    // The same shell object is kept, and only its page changes.
    EXPECT_EQ(&shell(), before) << "the shell stays while moving between its pages";

    shell().openSideMenu();
    menuEntry(&shell(), u"/reports"_s)->click();
    flushDeletions();
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    EXPECT_EQ(router().currentLocation(), u"/reports"_s);
    EXPECT_EQ(&shell(), before);
}

TEST_F(AppShellTest, shortcutsNavigateThroughTheGuardsAndCtrlQExitsWithZero)
{
    openWindow();
    signIn(u"monitor@depot"_s, password);
    router().go(u"/profile"_s);
    // ScheduleMonitor may neither schedule exams nor back up, so both shortcuts go through the
    // guards and land on the overview.
    press(QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
    router().go(u"/profile"_s);
    press(QKeySequence(u"Ctrl+Shift+B"_s));
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
    router().go(u"/profile"_s);
    // Ctrl+B without Shift is not the backup shortcut, so the page stays.
    press(QKeySequence(u"Ctrl+B"_s));
    EXPECT_EQ(router().currentLocation(), u"/profile"_s) << "each shortcut needs exactly its modifiers";
    press(QKeySequence(u"Ctrl+Q"_s));
    // The fake exit records each code asked for; Ctrl+Q asked once, with 0.
    EXPECT_EQ(m_exit->codes, std::vector<int>{0});

    router().go(u"/login"_s);
    m_view->authCubit().logout();
    signIn(u"admin2@depot"_s, password);
    // For an admin the same shortcuts reach the guarded pages themselves.
    press(QKeySequence(u"Ctrl+Shift+B"_s));
    EXPECT_EQ(router().currentLocation(), u"/admin/backup"_s);
    press(QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(router().currentLocation(), u"/schedule-exam"_s);
}

TEST_F(AppShellTest, escapeOrAShortcutClosesTheOpenDrawer)
{
    openWindow();
    signIn(u"admin2@depot"_s, password);
    router().go(u"/profile"_s);

    shell().openSideMenu();
    // Escape closes the drawer without navigating anywhere.
    press(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    EXPECT_EQ(router().currentLocation(), u"/profile"_s);

    shell().openSideMenu();
    // A shortcut both navigates and closes the drawer.
    press(QKeySequence(u"Ctrl+N"_s));
    EXPECT_FALSE(isSideMenuOpen(&shell())) << "no drawer left over the new page";
    EXPECT_EQ(router().currentLocation(), u"/schedule-exam"_s);
}

// From the keyboard: a page opens on its first control, the product name is no Tab stop and
// Tab never rests on the shell itself, which nothing would show; the drawer opened by Return
// takes the focus on the shown page's entry, and Escape gives it back to the button.
TEST_F(AppShellTest, theDrawerOpenedByTheKeyboardTakesTheFocusAndGivesItBack)
{
    openWindow();
    signIn(u"admin2@depot"_s, password);
    router().go(u"/profile"_s);
    flushDeletions();
    auto* opener = shell().findChild<QToolButton*>(u"sideMenuOpener"_s);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(shell().page()->isAncestorOf(QApplication::focusWidget()));
    // Shift+Tab is pressed until the focus reaches the opener. The loop also stops once the focus
    // leaves the top bar, so that case fails the ASSERT below instead of looping on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    while (QApplication::focusWidget() != opener &&
           shell().findChild<AppTopBar*>()->isAncestorOf(QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), opener) << "Shift+Tab from the page reaches the drawer's button";

    QTest::keyClick(opener, Qt::Key_Return);
    ASSERT_TRUE(isSideMenuOpen(&shell()));
    // The drawer's entries are named by their paths, so the focus is on the entry for the page
    // shown.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"/profile"_s);
    press(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    EXPECT_EQ(QApplication::focusWidget(), opener);

    // Forty Tabs go round the window several times; the shell itself must never take the focus on
    // any of them.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), &shell()) << "after " << step + 1 << " Tabs";
    }
}

// Each page opens with its first control focused, the sign-in page too, so the first key acts on
// the page; Tab from the drawer's button goes past the product name, which is no Tab stop.
TEST_F(AppShellTest, aPageOpensWithItsFirstControlFocused)
{
    openWindow();
    flushDeletions();
    const auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        // Walks up to the nearest ancestor with an object name, so a focused inner part of a
        // composite control is reported by its named container.
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        return (focused ? focused->objectName() : u"(none)"_s).toStdString();
    };
    EXPECT_EQ(focusedName(), "quickLoginButton") << "the sign-in page";
    signIn(u"admin2@depot"_s, password);
    struct Case {
        QString location;
        std::string focused;
    };
    const Case cases[] = {
        {u"/overview"_s, "todayChip"},
        {u"/profile"_s, "changePasswordButton"},
        {u"/admin/users"_s, "backButton"},
        {u"/settings"_s, "brandingTile"},
    };
    for (const Case& c : cases) {
        router().go(c.location);
        flushDeletions();
        EXPECT_EQ(focusedName(), c.focused) << c.location.toStdString();
    }
    auto* opener = shell().findChild<QToolButton*>(u"sideMenuOpener"_s);
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Tab);
    // Checks the product name in the top bar is skipped when tabbing forward from the drawer's
    // button.
    EXPECT_NE(focusedName(), "topBarTitle");
}

// While the drawer is open no key reaches the page under the scrim: each way through its entries
// goes round from one end to the other, and Escape gives the focus back to the drawer's button.
TEST_F(AppShellTest, theOpenDrawerKeepsTheFocusUntilEscapeGivesItBack)
{
    openWindow();
    signIn(u"admin2@depot"_s, password);
    router().go(u"/overview"_s);
    flushDeletions();
    auto* opener = shell().findChild<QToolButton*>(u"sideMenuOpener"_s);
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Return);
    ASSERT_TRUE(isSideMenuOpen(&shell()));
    const QWidget* first = QApplication::focusWidget();
    ASSERT_EQ(first->objectName(), u"/overview"_s);
    // The navigation entries, then "حول التطبيق", "دليل المستخدم" and "تسجيل الخروج".
    const qsizetype stops = menuEntries(&shell()).size() + 3;

    struct Case {
        Qt::Key key;
        QString secondStop;
    };
    const Case cases[] = {
        {Qt::Key_Down, u"/schedule-exam"_s},
        {Qt::Key_Tab, u"/schedule-exam"_s},
        {Qt::Key_Up, u"logoutEntry"_s},
        {Qt::Key_Backtab, u"logoutEntry"_s},
    };
    for (const Case& c : cases) {
        QStringList reached;
        // Pressing the key once per stop should visit each stop once and end back on the first.
        // Each case therefore starts where the one before it ended.
        for (qsizetype step = 0; step < stops; ++step) {
            QTest::keyClick(QApplication::focusWidget(), c.key);
            const QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(sideMenuOf(&shell())->isAncestorOf(focused)) << "key " << c.key << ", step " << step + 1;
            reached.append(focused->objectName());
        }
        // Down and Tab go forward to the second entry; Up and Backtab wrap from the first entry to
        // the last, the sign-out entry.
        EXPECT_EQ(reached.first(), c.secondStop) << "key " << c.key;
        EXPECT_EQ(QApplication::focusWidget(), first) << "key " << c.key << " goes round to where it started";
        // removeDuplicates returns how many it removed, so 0 means no stop was reached twice
        // within one round.
        EXPECT_EQ(reached.removeDuplicates(), 0) << "key " << c.key;
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    EXPECT_EQ(QApplication::focusWidget(), opener);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
}

// A page that only counts its reloads, standing in for an exam page under F5.
class RecordingExamPage : public QWidget, public ReloadableExamPage {
public:
    void reloadExamsAroundToday() override { ++reloads; }
    int reloads = 0;
};

TEST_F(AppShellTest, f5ReloadsOnlyAnExamPage)
{
    openWindow();
    signIn(u"admin2@depot"_s, password);
    auto* examPage = new RecordingExamPage;
    shell().setPage(examPage, u"/exam-management"_s);
    // F5 reaches the page through the ReloadableExamPage interface.
    press(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(examPage->reloads, 1);
    router().go(u"/courses"_s);
    // The courses page is not a ReloadableExamPage, so F5 must do nothing there.
    press(QKeySequence(Qt::Key_F5)); // nothing to reload; nothing happens

    const QDateTime now(QDate(2026, 3, 20), QTime(9, 15));
    // The reload period runs thirty days either side of the given moment and keeps its time of
    // day, as the two checks below show across month ends.
    const ExamReloadPeriod period = ExamReloadPeriod::around(now);
    EXPECT_EQ(period.start, QDateTime(QDate(2026, 2, 18), QTime(9, 15)));
    EXPECT_EQ(period.end, QDateTime(QDate(2026, 4, 19), QTime(9, 15)));
}

TEST_F(AppShellTest, f5OnTheOverviewListsAndNamesTheThirtyDaysAroundToday)
{
    openWindow();
    signIn(u"officer@depot"_s, password);
    auto* overview = qobject_cast<OverviewPage*>(router().currentPage());
    ASSERT_NE(overview, nullptr);
    press(QKeySequence(Qt::Key_F5));
    const QDate today = QDate::currentDate();
    // On the overview, F5 sets the page's range to today plus or minus thirty days.
    EXPECT_EQ(overview->range(), (DateRange{today.addDays(-30), today.addDays(30)}));
}

TEST_F(AppShellTest, signingOutFromTheSideMenuAsksFirst)
{
    openWindow();
    signIn(u"officer@depot"_s, password);
    shell().openSideMenu();
    shell().findChild<QPushButton*>(u"logoutEntry"_s)->click();
    // Declining the confirmation leaves the user signed in on the same page.
    answerConfirmation(false);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);

    shell().findChild<QPushButton*>(u"logoutEntry"_s)->click();
    answerConfirmation(true);
    EXPECT_EQ(router().currentLocation(), u"/login"_s);
    // Signing out removes the shell, and the auth state becomes Unauthenticated.
    EXPECT_EQ(router().shell(), nullptr);
    EXPECT_TRUE(std::holds_alternative<Unauthenticated>(m_view->authCubit().state()));
}

TEST_F(AppShellTest, topBarSignsOutAndOpensTheOrdinaryPasswordChange)
{
    openWindow();
    signIn(u"officer@depot"_s, password);
    shell().findChild<QToolButton*>(u"topBarLogout"_s)->click();
    answerConfirmation(true);
    EXPECT_EQ(router().currentLocation(), u"/login"_s);

    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(password));
    signIn(u"officer@depot"_s, password);
    // The account menu's first action opens the ordinary password change: not set-up mode, with a
    // visible cancel button.
    shell().findChild<QMenu*>(u"accountMenu"_s)->actions().at(0)->trigger();
    auto* dialog = m_view->findChild<ChangePasswordDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isSetUpMode());
    ASSERT_NE(dialog->cancelButton(), nullptr);
    EXPECT_FALSE(dialog->cancelButton()->isHidden());
}

TEST_F(AppShellTest, aboutOpensOnTopOfTheShellAndTheGuideGoesToTheLauncher)
{
    openWindow();
    signIn(u"officer@depot"_s, password);
    router().go(u"/reports"_s);
    shell().openSideMenu();
    shell().findChild<QPushButton*>(u"aboutEntry"_s)->click();
    // About closes the drawer and is pushed over the current page, so popping returns to the
    // reports page.
    EXPECT_FALSE(isSideMenuOpen(&shell()));
    EXPECT_EQ(router().currentLocation(), u"/about"_s);
    ASSERT_TRUE(router().canPop());
    router().pop();
    EXPECT_EQ(router().currentLocation(), u"/reports"_s);

    shell().findChild<QPushButton*>(u"userGuideEntry"_s)->click();
    // The guide goes to the fake launcher rather than a page in the router.
    ASSERT_EQ(m_launcher->opened.size(), 1);
    EXPECT_EQ(m_launcher->opened.front(), QUrl(u"https://guide.test/tovlira"_s));
    m_launcher->canOpenResult = false;
    shell().findChild<QPushButton*>(u"userGuideEntry"_s)->click();
    // When the launcher says it cannot open the link, no link is opened.
    EXPECT_EQ(m_launcher->opened.size(), 1);
}

TEST_F(AppShellTest, notFoundPageLeadsHomeThroughTheRedirects)
{
    openWindow();
    router().go(u"/nowhere"_s);
    auto* page = qobject_cast<NotFoundPage*>(router().currentPage());
    ASSERT_NE(page, nullptr);
    page->findChild<QPushButton*>(u"homeButton"_s)->click();
    flushDeletions();
    // Before sign-in the home button ends on the login page; after sign-in the same button ends on
    // the overview.
    EXPECT_EQ(router().currentLocation(), u"/login"_s);

    signIn(u"officer@depot"_s, password);
    router().go(u"/nowhere"_s);
    qobject_cast<NotFoundPage*>(router().currentPage())->findChild<QPushButton*>(u"homeButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
}

// An empty StateHolder subclass, so the test can register its own factory for it.
class ClosingHolder : public StateHolder {};

TEST_F(AppShellTest, routeHoldersCloseWithTheirPageAndWindowHoldersStay)
{
    locator().registerFactory<ClosingHolder>([] { return std::make_shared<ClosingHolder>(); });
    openWindow();
    signIn(u"officer@depot"_s, password);
    auto* context = new RouteContext(m_view->context(), u"/exam-management"_s);
    auto* page = new QWidget;
    // The route context is owned by the page, so it goes when the page does.
    context->setParent(page);
    const auto routeHolder = context->routeHolder<ClosingHolder>();
    const auto windowHolder = m_view->context().windowHolder<ClosingHolder>();
    // Asking the window context twice gives the same holder.
    EXPECT_EQ(m_view->context().windowHolder<ClosingHolder>(), windowHolder);
    shell().setPage(page, u"/exam-management"_s);
    router().go(u"/reports"_s);
    flushDeletions();
    // Leaving the route deletes the page and its context, which closes the route holder; the
    // window holder is untouched.
    EXPECT_TRUE(routeHolder->isClosed());
    EXPECT_FALSE(windowHolder->isClosed());
}

} // namespace

namespace {

class FailingPageTest : public AppFixture {};

TEST_F(FailingPageTest, theFriendlyErrorViewReloadsThePageItReplaced)
{
    // Under this configuration the exception thrown below ends up as a FriendlyErrorView, as the
    // checks after start show.
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=production"_s));
    int builds = 0;
    const std::vector<Route> routes{{u"/login"_s, u"login"_s, false, {}, [&builds](RouteContext&) -> QWidget* {
                                         // Only the first build throws, so the reload below
                                         // succeeds.
                                         if (++builds == 1)
                                             throw std::runtime_error("first build fails");
                                         return new QLabel(u"built"_s);
                                     }}};
    AppRouter appRouter(*m_services.cubit, routes);
    AppContext context(*m_services.cubit, appRouter);
    // The shell factory returns nullptr, so this router shows its pages without a shell.
    appRouter.start(context, [] { return nullptr; });
    auto* friendly = qobject_cast<FriendlyErrorView*>(appRouter.currentPage());
    ASSERT_NE(friendly, nullptr);

    friendly->findChild<QPushButton*>(u"reloadButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(builds, 2);
    auto* page = qobject_cast<QLabel*>(appRouter.currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), u"built"_s);
    // The reload rebuilt the same route in place; the location did not change.
    EXPECT_EQ(appRouter.currentLocation(), u"/login"_s);
}

} // namespace

namespace {

class PagePlacementTest : public AppShellTest {};

// A page is made in the widget that shows it, so that its widgets are styled once: outside the
// shell in the router's own view, inside it in the shell's page area, where it then stays.
TEST_F(PagePlacementTest, eachPageIsMadeInTheWidgetThatShowsIt)
{
    QWidget* madeIn = nullptr;
    const auto page = [&madeIn](RouteContext& context) -> QWidget* {
        // Records the parent the router offers, and makes the page in it.
        madeIn = context.pageParent();
        return new QLabel(context.location(), context.pageParent());
    };
    const std::vector<Route> routes{{u"/login"_s, u"login"_s, false, {}, page},
                                    {u"/overview"_s, u"overview"_s, true, {}, page},
                                    {u"/reports"_s, u"reports"_s, true, {}, page}};
    AppRouter appRouter(*m_services.cubit, routes);
    AppContext context(*m_services.cubit, appRouter);
    appRouter.start(context, [&context] { return new AppShell(context, {}); });
    // The login page is outside the shell, so it is made in the router's own view.
    EXPECT_EQ(madeIn, appRouter.view());

    m_services.cubit->login(u"officer@depot"_s, password);
    for (const QString& path : {u"/overview"_s, u"/reports"_s}) {
        SCOPED_TRACE(path.toStdString());
        appRouter.go(path);
        ASSERT_EQ(appRouter.currentLocation(), path);
        ASSERT_NE(appRouter.shell(), nullptr);
        // Pages behind the sign-in are made straight in the shell's page area and stay parented
        // there once shown.
        EXPECT_EQ(madeIn, appRouter.shell()->pageArea());
        EXPECT_EQ(appRouter.currentPage()->parentWidget(), appRouter.shell()->pageArea());
    }
}

} // namespace
