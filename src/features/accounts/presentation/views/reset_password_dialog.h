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
    static constexpr int width = 400;

    ResetPasswordDialog(std::shared_ptr<UsersCubit> cubit, UserManagement user, QWidget* parent);

    [[nodiscard]] bool isSent() const { return m_sent; }
    [[nodiscard]] bool outcome() const { return m_sent; }

public slots:
    void confirm();

private:
    [[nodiscard]] QWidget* buildQuestion();
    [[nodiscard]] QWidget* buildSentView();
    void followState();
    void setLoading(bool loading);

    std::shared_ptr<UsersCubit> m_cubit;
    UserManagement m_user;
    bool m_sent = false;
    QStackedWidget* m_views;
    InfoBox* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    BusyButton* m_send = nullptr;
};
