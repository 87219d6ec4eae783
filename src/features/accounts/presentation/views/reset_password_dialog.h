#pragma once

#include <memory>

#include "app/dialogs/responsive_dialog.h"
#include "features/accounts/domain/user_management.h"

class BusyButton;
class InfoBox;
class QPushButton;
class QStackedWidget;
class UsersCubit;

// Asks before the account is given the configured reset password, then follows the window's
// users holder: its success message turns the dialog to the sent view, its failure shows in a
// red box and the send button can be pressed again.
class ResetPasswordDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    // 400 for the content and the margins around it.
    static constexpr int width = 400 + 48;

    ResetPasswordDialog(std::shared_ptr<UsersCubit> cubit, UserManagement user, QWidget* parent);

    [[nodiscard]] bool outcome() const { return m_sent; }

public slots:
    void confirm();

private:
    [[nodiscard]] QWidget* buildQuestion();
    [[nodiscard]] QWidget* buildSentView();
    [[nodiscard]] QWidget* buildButtonBar();
    void followState();
    void setLoading(bool loading);

    std::shared_ptr<UsersCubit> m_cubit;
    UserManagement m_user;
    bool m_sent = false;
    QStackedWidget* m_views;
    InfoBox* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    BusyButton* m_send = nullptr;
    QPushButton* m_close = nullptr;
};
