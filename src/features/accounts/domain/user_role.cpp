/*
 * Maps each role to its code name, its database text and two Arabic labels through one table
 * indexed by the enum value. Every text method and both storage look-ups read that table.
 */
#include "features/accounts/domain/user_role.h"

#include <stdexcept>

#include <QByteArrayView>

using namespace Qt::StringLiterals;

namespace {

// name feeds toString, stored is the profiles.role text, and label and adminLabel are the two
// display labels.
struct RoleTexts {
    const char* name;
    const char* stored;
    const char* label;
    const char* adminLabel;
};

// Indexed by UserRole::Value.
constexpr std::array<RoleTexts, 4> roleTexts{{
    {"admin", "admin", "مدير النظام", "مدير النظام"},
    {"collegeRep", "college_rep", "مسؤول الكلية", "مندوب الكلية"},
    {"examOfficer", "exam_officer", "مسئول امتحانات", "مسئول امتحانات"},
    {"scheduleMonitor", "schedule_monitor", "مراقب جدول الامتحان", "مراقب جدول الامتحان"},
}};

// Rows must stay in UserRole::Value order; at() throws std::out_of_range for a value outside the
// four.
const RoleTexts& roleTextsOf(UserRole role)
{
    return roleTexts.at(role.value());
}

} // namespace

UserRole UserRole::fromStorage(const QString& text)
{
    if (const std::optional<UserRole> role = tryFromStorage(text))
        return *role;
    // Unknown texts end here, including "Admin" or " admin".
    throw std::invalid_argument((u"Invalid user role: "_s + text).toStdString());
}

std::optional<UserRole> UserRole::tryFromStorage(const QString& text)
{
    for (const UserRole role : all()) {
        // Exact comparison: letter case and surrounding spaces count.
        if (text == QLatin1StringView(roleTextsOf(role).stored))
            return role;
    }
    return std::nullopt;
}

// The stored texts are ASCII: their UTF-8 bytes are their Latin-1 bytes.
std::optional<UserRole> UserRole::tryFromStorage(QUtf8StringView text)
{
    for (const UserRole role : all()) {
        // QByteArrayView takes the stored C string's length from its terminating zero, so the
        // bytes must match exactly.
        if (QByteArrayView(text.data(), text.size()) == QByteArrayView(roleTextsOf(role).stored))
            return role;
    }
    return std::nullopt;
}

QString UserRole::storedText() const
{
    return QString::fromLatin1(roleTextsOf(*this).stored);
}
QString UserRole::label() const
{
    // Labels are Arabic, so they are read as UTF-8, unlike the ASCII stored text.
    return QString::fromUtf8(roleTextsOf(*this).label);
}
QString UserRole::adminLabel() const
{
    return QString::fromUtf8(roleTextsOf(*this).adminLabel);
}
QString UserRole::toString() const
{
    // For example, CollegeRep gives "UserRole.collegeRep".
    return u"UserRole."_s + QString::fromLatin1(roleTextsOf(*this).name);
}
