#pragma once

#include <QFrame>

class AppContext;
class QLabel;
class StoredTextLabel;
class QToolButton;
class UserAvatar;

// The shell's top bar: the menu opener, the product's name (a tap opens the overview) and, while
// signed in, the user ("topBarUser": "topBarUserName", "topBarUserRole") with the account menu
// ("accountMenu": change password, sign out) and the sign-out button ("topBarLogout").
class AppTopBar : public QFrame {
    Q_OBJECT
public:
    explicit AppTopBar(AppContext& context, QWidget* parent = nullptr);

    // The button that opens the side menu, where the focus comes back when it closes.
    [[nodiscard]] QToolButton* menuOpener() const { return m_menuOpener; }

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
    StoredTextLabel* m_name = nullptr;
    StoredTextLabel* m_role = nullptr;
    UserAvatar* m_avatar = nullptr;
};
