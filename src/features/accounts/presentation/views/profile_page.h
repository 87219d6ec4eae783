#pragma once

#include <QWidget>

class AuthCubit;
class QLabel;
class StoredTextLabel;
class QStackedWidget;
class UserAvatar;

// Who is signed in: the avatar, name and role, the e-mail, name and role rows, and the change of
// the own password. It follows the window's AuthCubit and keeps no state of its own.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 600;

    explicit ProfilePage(AuthCubit& authCubit, QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* buildProfile();
    [[nodiscard]] QWidget* buildIdentityCard(QWidget* parent);
    [[nodiscard]] QWidget* buildSecurityCard(QWidget* parent);
    void showUser();

    AuthCubit& m_authCubit;
    QStackedWidget* m_views;
    UserAvatar* m_avatar = nullptr;
    StoredTextLabel* m_name = nullptr;
    QLabel* m_badge = nullptr;
    StoredTextLabel* m_emailValue = nullptr;
    StoredTextLabel* m_nameValue = nullptr;
    StoredTextLabel* m_roleValue = nullptr;
};
