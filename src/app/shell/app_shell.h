#pragma once

#include <vector>

#include <QPointer>

#include "app/navigation/page_host.h"
#include "app/router/page_menu_entry.h"

class AppContext;
class AppTopBar;
class QShortcut;
class QStackedWidget;
class SideMenu;

// The frame around every signed-in page: the top bar over the page, the side menu as a drawer
// from the right edge, and the keyboard shortcuts.
class AppShell : public PageHost {
    Q_OBJECT
public:
    AppShell(AppContext& context, std::vector<PageMenuEntry> menuEntries, QWidget* parent = nullptr);

    void setPage(QWidget* page, const QString& location) override;
    [[nodiscard]] QWidget* page() const override { return m_page; }
    [[nodiscard]] QWidget* pageArea() const override;

public slots:
    void openSideMenu();
    void closeSideMenu();
    // F5: the exam pages reload the period around today; elsewhere nothing happens.
    void reloadExams();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShortcut(const QKeySequence& keys, const std::function<void()>& action);
    void placeDrawer();
    void focusPage();

    AppContext& m_context;
    AppTopBar* m_topBar;
    QStackedWidget* m_content;
    QWidget* m_scrim;
    SideMenu* m_sideMenu;
    // Escape, while the drawer is open.
    QShortcut* m_closeDrawer;
    QPointer<QWidget> m_page;
};
