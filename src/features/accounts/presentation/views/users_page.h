#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "features/accounts/domain/user_management.h"
#include "features/accounts/presentation/views/user_form_dialog.h"
#include "features/records/colleges/domain/college_management.h"

class AuthCubit;
class CollegeManagementCubit;
class ListPageFrame;
class Navigator;
class UserFilterBar;
class UserTableModel;
class UsersCubit;

// The administrator's accounts: searched by name or e-mail, narrowed by role and college, added,
// edited, given the reset password and deleted through the window's users holder. Adding asks
// for the main administrator's password first while that account has none.
class UsersPage : public QWidget {
    Q_OBJECT
public:
    struct Holders {
        AuthCubit& auth;
        std::shared_ptr<UsersCubit> users;
        std::shared_ptr<CollegeManagementCubit> colleges;
    };

    UsersPage(Navigator& navigator, Holders holders, QWidget* parent = nullptr);

public slots:
    void refresh();

private:
    void connectParts();
    void applyFilters();
    void onAddUser();
    void askToSecureAdministrator();
    void openAddDialog();
    void openEditDialog(const UserManagement& user);
    void openFormDialog(std::optional<UserManagement> user);
    void save(const UserFormDialog::Values& values, const std::optional<UserManagement>& editing);
    void openResetDialog(const UserManagement& user);
    void confirmDelete(const UserManagement& user);

    void showUsers();
    void showColleges();
    [[nodiscard]] std::vector<CollegeManagement> loadedColleges() const;
    [[nodiscard]] std::optional<QString> collegeNameOf(const std::optional<QString>& collegeId) const;

    Holders m_holders;
    std::vector<CollegeManagement> m_colleges;
    ListPageFrame* m_frame;
    UserFilterBar* m_filterBar;
    UserTableModel* m_model;
    QPointer<UserFormDialog> m_formDialog;
};
