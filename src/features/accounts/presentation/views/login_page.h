#pragma once

#include <QPointer>
#include <QWidget>

#include "features/accounts/presentation/state/auth_cubit.h"

class FormField;
class QLabel;
class StoredTextLabel;
class QPushButton;
class QStackedWidget;

// The sign-in page. While the built-in administrator has no password it opens in the quick mode,
// whose main button leads through setting that first password; otherwise, or on request, it shows
// the e-mail form, which also says so when the database has no account under the administrator's
// login. A successful sign-in moves the window on through the router; failures show in
// a red snack bar. Widgets: "quickLoginButton", "otherUserButton", "emailField", "passwordField",
// "signInButton", "backToQuickButton", "noAdminAccountNote", "userGuideLink"; a face's widgets exist once it was first
// shown (the e-mail form's also once the first password is set).
class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(AuthCubit& authCubit, const QString& institutionName, QWidget* parent = nullptr);

    [[nodiscard]] bool isQuickMode() const;

public slots:
    void checkAdminPassword();
    void submit();
    void quickLogin();

private:
    [[nodiscard]] QWidget* buildCard(const QString& institutionName, QWidget* parent);
    [[nodiscard]] QWidget* buildQuickMode(QWidget* parent);
    [[nodiscard]] QWidget* buildEmailForm(QWidget* parent);
    [[nodiscard]] bool validate();
    QWidget* builtFace(bool quickMode);
    void showFace();
    void followBusyState();
    void showRefusal();

    AuthCubit& m_authCubit;
    AuthCubit::AdminAccount m_adminAccount = AuthCubit::AdminAccount::WithoutPassword;
    bool m_showOtherUserForm = false;
    QStackedWidget* m_faces = nullptr;
    QWidget* m_quickFace = nullptr;
    QWidget* m_emailFace = nullptr;
    QPushButton* m_quickLogin = nullptr;
    QPushButton* m_otherUser = nullptr;
    QPushButton* m_backToQuick = nullptr;
    StoredTextLabel* m_noAdminAccount = nullptr;
    FormField* m_email = nullptr;
    FormField* m_password = nullptr;
    QPushButton* m_signIn = nullptr;
    bool m_busy = false;
    // The control the user worked in when the form turned busy.
    QPointer<QWidget> m_focusBeforeBusy;
    QPushButton* m_userGuide = nullptr;
};
