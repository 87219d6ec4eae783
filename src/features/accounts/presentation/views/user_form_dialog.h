#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/form/form_dialog_frame.h"
#include "features/accounts/domain/user_management.h"
#include "features/records/colleges/domain/college_management.h"

class FormField;
class FormRow;
class InfoBox;
class FormCombo;

// The form of an account: added (with its first password) or edited (`user` given; the e-mail
// stays and no password is asked). It checks its fields when submitted and hands the values to
// onSave; the page saves them and closes the form.
class UserFormDialog : public FormDialogFrame {
    Q_OBJECT
public:
    static constexpr int width = 500;

    struct Values {
        QString email;                   // trimmed
        QString fullName;                // trimmed
        std::optional<QString> password; // as typed; none when editing
        UserRole role = UserRole::Admin;
        std::optional<QString> collegeId; // a college representative's only

        bool operator==(const Values&) const = default;
    };

    UserFormDialog(std::vector<CollegeManagement> colleges, std::optional<UserManagement> user,
                   std::function<void(const Values&)> onSave, QWidget* parent);

    [[nodiscard]] bool isEditing() const { return m_user.has_value(); }
    // The colleges offered to a college representative; the chosen one stays while offered.
    void setColleges(std::vector<CollegeManagement> colleges);

public slots:
    void submit();

private:
    void chooseRole(int index);
    [[nodiscard]] std::optional<UserRole> chosenRole() const;
    [[nodiscard]] std::optional<QString> chosenCollegeId() const;
    void showCollegeChoice();
    [[nodiscard]] bool checkFields();

    std::optional<UserManagement> m_user;
    std::vector<CollegeManagement> m_colleges;
    std::optional<QString> m_collegeId;
    std::function<void(const Values&)> m_onSave;
    FormField* m_email;
    FormField* m_password = nullptr;
    FormField* m_fullName;
    FormCombo* m_role;
    FormRow* m_roleRow;
    FormCombo* m_college;
    FormRow* m_collegeRow;
    InfoBox* m_noCollegeNote;
};
