#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "features/accounts/domain/user_role.h"
#include "features/records/colleges/domain/college_management.h"

class FormCombo;

// The role and college drop-downs of the users page. The college filter offers every college,
// "no college" (accounts without one, whatever their role) and all colleges.
class UserFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit UserFilterBar(QWidget* parent = nullptr);

    // Keeps the chosen college while it is still offered.
    void setColleges(const std::vector<CollegeManagement>& colleges);
    [[nodiscard]] std::optional<UserRole> role() const;
    // None for all colleges, UsersFilter::noCollege, or a college id.
    [[nodiscard]] std::optional<QString> college() const;

signals:
    void changed();

private:
    FormCombo* m_role;
    FormCombo* m_college;
};
