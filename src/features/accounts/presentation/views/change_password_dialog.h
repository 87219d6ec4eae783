#pragma once

#include <functional>

#include "app/widgets/form/form_dialog_frame.h"

class AuthCubit;
struct PasswordChange;

// Sets the built-in administrator's first password while it has none (set-up mode), otherwise
// changes the signed-in user's own password (change mode). A forced dialog has no cancel button
// and closes only after a successful save. Built on the kit's form-dialog frame; outcome() tells
// whether a save succeeded. Widgets: "currentPasswordField" (change mode only), "newPasswordField",
// "confirmationField", and the frame's "submitButton" and "cancelButton".
class ChangePasswordDialog : public FormDialogFrame {
    Q_OBJECT
public:
    ChangePasswordDialog(AuthCubit& authCubit, bool force, std::function<void()> onSuccess, QWidget* parent);

    [[nodiscard]] bool isSetUpMode() const { return !m_adminPasswordSet; }

public slots:
    void submit();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ChangePasswordDialog(AuthCubit& authCubit, bool force, std::function<void()> onSuccess, bool setUpMode,
                         QWidget* parent);

    [[nodiscard]] bool validate();
    [[nodiscard]] PasswordChange save();

    AuthCubit& m_authCubit;
    bool m_force;
    std::function<void()> m_onSuccess;
    bool m_adminPasswordSet = true;
    bool m_saved = false;
    FormField* m_current = nullptr;
    FormField* m_new = nullptr;
    FormField* m_confirmation = nullptr;
    // Why the last save was refused; a snack bar in a dialog this small would cover its buttons.
    InfoBox* m_refusal = nullptr;
};

// The ordinary change: not forced.
[[nodiscard]] ChangePasswordDialog* buildChangePasswordDialog(QWidget* parent, AuthCubit& authCubit,
                                                              std::function<void()> onSuccess = {});

// When the signed-in user is the main administrator and still uses the default password, opens the
// change dialog forced over the page and gives it; otherwise, and on any error, gives none.
ChangePasswordDialog* warnIfDefaultAdminPassword(QWidget* page, AuthCubit& authCubit);
