#pragma once

#include <QFrame>

class AppContext;
class QLabel;
class QMenu;
class QToolButton;
class UserAvatar;

// The shell's top bar: the menu opener, the product's name (a tap opens the overview) and, while
// signed in, the user with the change-password and sign-out actions.
class AppTopBar : public QFrame {
    Q_OBJECT
public:
    explicit AppTopBar(AppContext& context, QWidget* parent = nullptr);

    [[nodiscard]] QToolButton* logoutButton() const { return m_logout; }
    [[nodiscard]] QMenu* accountMenu() const { return m_accountMenu; }
    [[nodiscard]] QString shownName() const;
    [[nodiscard]] QString shownRole() const;

signals:
    void sideMenuRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showUser();
    [[nodiscard]] QWidget* buildUserArea();
    void openChangePassword();

    AppContext& m_context;
    QToolButton* m_menuOpener;
    QToolButton* m_title;
    QWidget* m_userArea;
    QLabel* m_name = nullptr;
    QLabel* m_role = nullptr;
    UserAvatar* m_avatar = nullptr;
    QToolButton* m_accountMenuButton = nullptr;
    QMenu* m_accountMenu = nullptr;
    QToolButton* m_logout = nullptr;
};
