#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QUtf8StringView>

// The four roles in their fixed order (the order of the role labels). A small class over the
// enumeration so a role carries its stored text and labels: `UserRole::Admin`, `role.label()`.
class UserRole {
public:
    enum Value { Admin, CollegeRep, ExamOfficer, ScheduleMonitor };

    constexpr UserRole(Value value) : m_value(value) {}
    [[nodiscard]] constexpr Value value() const { return m_value; }

    [[nodiscard]] static constexpr std::array<UserRole, 4> all()
    {
        return {Admin, CollegeRep, ExamOfficer, ScheduleMonitor};
    }

    // The role whose stored text equals the text exactly (letter case counts); throws
    // std::invalid_argument "Invalid user role: <text>" otherwise.
    [[nodiscard]] static UserRole fromStorage(const QString& text);
    // The same look-up without the error: none for an unknown text.
    [[nodiscard]] static std::optional<UserRole> tryFromStorage(const QString& text);
    [[nodiscard]] static std::optional<UserRole> tryFromStorage(QUtf8StringView text);

    // The only form in which a role is written to profiles.role.
    [[nodiscard]] QString storedText() const;
    // The label of the profile page, the side menu and the top bar.
    [[nodiscard]] QString label() const;
    // The label of the users administration (differs for the college representative only).
    [[nodiscard]] QString adminLabel() const;
    // "UserRole." followed by the value's name.
    [[nodiscard]] QString toString() const;

    constexpr bool operator==(const UserRole&) const = default;

private:
    Value m_value;
};
