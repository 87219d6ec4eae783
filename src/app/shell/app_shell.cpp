#include "app/shell/app_shell.h"

#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/navigation/app_context.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/shell/app_top_bar.h"
#include "app/shell/reloadable_exam_page.h"
#include "app/shell/shell_actions.h"
#include "app/shell/side_menu.h"
#include "app/widgets/tab_stops.h"
#include "core/service_locator.h"
#include "platform/process_exit.h"

AppShell::AppShell(AppContext& context, std::vector<PageMenuEntry> menuEntries, QWidget* parent)
    : PageHost(parent), m_context(context), m_topBar(new AppTopBar(context, this)), m_content(new QStackedWidget(this)),
      m_scrim(new QWidget(this)), m_sideMenu(new SideMenu(context, std::move(menuEntries), this))
{
    setObjectName(QStringLiteral("appShell"));
    // It holds the focus for the shortcuts until a control takes it, but is no Tab stop: nothing
    // would show it.
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar);
    layout->addWidget(m_content, 1);

    m_scrim->setObjectName(QStringLiteral("drawerScrim"));
    m_scrim->setAttribute(Qt::WA_StyledBackground);
    m_scrim->installEventFilter(this);
    m_scrim->hide();
    m_sideMenu->hide();

    connect(m_topBar, &AppTopBar::sideMenuRequested, this, &AppShell::openSideMenu);
    connect(m_sideMenu, &SideMenu::closeRequested, this, &AppShell::closeSideMenu);

    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { m_context.navigator().go(RoutePaths::scheduleExam); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), [this] { goToBackupPage(m_context.navigator()); });
    addShortcut(QKeySequence(Qt::Key_F5), [this] { reloadExams(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [] { locator().get<ProcessExit>()->exit(0); });
    m_closeDrawer = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_closeDrawer->setContext(Qt::WidgetWithChildrenShortcut);
    m_closeDrawer->setEnabled(false);
    connect(m_closeDrawer, &QShortcut::activated, this, &AppShell::closeSideMenu);
}

void AppShell::setPage(QWidget* page, const QString& location)
{
    if (m_page) {
        m_content->removeWidget(m_page);
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = page;
    m_content->addWidget(page);
    m_content->setCurrentWidget(page);
    m_sideMenu->setCurrentLocation(location);
    focusPage();
    // The shell holds the focus for the shortcuts: a screen reader names it after the page.
    const QString entry = m_sideMenu->currentEntryText();
    const auto* title = page->findChild<QLabel*>(QStringLiteral("pageTitle"));
    setAccessibleName(!entry.isEmpty() ? entry : title ? title->text() : QString());
}

QWidget* AppShell::pageArea() const
{
    return m_content;
}

void AppShell::openSideMenu()
{
    placeDrawer();
    m_scrim->show();
    m_scrim->raise();
    m_sideMenu->show();
    m_sideMenu->raise();
    m_closeDrawer->setEnabled(true);
    // The drawer holds the focus while it is open, so no key acts on the page under the scrim, and
    // gives it back to its button when it closes.
    m_sideMenu->focusCurrentEntry();
}

void AppShell::closeSideMenu()
{
    // The focus leaves before the drawer hides, which would otherwise hand it to the next control.
    m_topBar->menuOpener()->setFocus(Qt::TabFocusReason);
    m_sideMenu->hide();
    m_scrim->hide();
    m_closeDrawer->setEnabled(false);
}

void AppShell::reloadExams()
{
    auto* page = dynamic_cast<ReloadableExamPage*>(m_page.data());
    if (!page)
        return;
    try {
        page->reloadExamsAroundToday();
    } catch (...) {
        // A failed reload passes silently; the page keeps what it showed.
    }
}

void AppShell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDrawer();
}

void AppShell::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    focusPage();
}

// A page opens with its first control focused; a page without one leaves the focus on the shell,
// so that the shortcuts work without a click.
void AppShell::focusPage()
{
    if (!m_page || !focusFirstControlIn(*m_page))
        setFocus();
}

bool AppShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrim && event->type() == QEvent::MouseButtonPress) {
        closeSideMenu();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A shortcut acts on the page, so an open drawer closes first rather than stay over another page.
void AppShell::addShortcut(const QKeySequence& keys, const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, action] {
        if (m_sideMenu->isVisible())
            closeSideMenu();
        action();
    });
}

// The drawer slides in from the right edge, the leading edge of the right-to-left layout.
void AppShell::placeDrawer()
{
    m_scrim->setGeometry(rect());
    m_sideMenu->setGeometry(width() - SideMenu::width, 0, SideMenu::width, height());
}
