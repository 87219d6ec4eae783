#pragma once

#include <functional>

#include <QDialog>

class AuthCubit;
class FormField;
class QPushButton;

// Sets the built-in administrator's first password while it has none (set-up mode), otherwise
// changes the signed-in user's own password (change mode). A forced dialog has no cancel button
// and closes only after a successful save.
class ChangePasswordDialog : public QDialog {
    Q_OBJECT
public:
    ChangePasswordDialog(AuthCubit& authCubit, bool force, std::function<void()> onSuccess, QWidget* parent);

    // Whether a save succeeded.
    [[nodiscard]] bool outcome() const { return m_saved; }
    [[nodiscard]] bool isSetUpMode() const { return !m_adminPasswordSet; }
    [[nodiscard]] bool isForced() const { return m_force; }
    [[nodiscard]] FormField* currentPasswordField() const { return m_current; }
    [[nodiscard]] FormField* newPasswordField() const { return m_new; }
    [[nodiscard]] FormField* confirmationField() const { return m_confirmation; }
    [[nodiscard]] QPushButton* saveButton() const { return m_save; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void submit();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadMode();
    [[nodiscard]] bool validate();
    [[nodiscard]] bool save();
    void setBusy(bool busy);

    AuthCubit& m_authCubit;
    bool m_force;
    std::function<void()> m_onSuccess;
    bool m_adminPasswordSet = true;
    bool m_saved = false;
    FormField* m_current = nullptr;
    FormField* m_new = nullptr;
    FormField* m_confirmation = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The ordinary change: not forced.
[[nodiscard]] ChangePasswordDialog* buildChangePasswordDialog(QWidget* parent, AuthCubit& authCubit,
                                                              std::function<void()> onSuccess = {});

// When the signed-in user is the main administrator and still uses the default password, opens the
// change dialog forced over the page and gives it; otherwise, and on any error, gives none.
ChangePasswordDialog* warnIfDefaultAdminPassword(QWidget* page, AuthCubit& authCubit);
