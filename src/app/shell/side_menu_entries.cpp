#include "app/shell/side_menu_entries.h"

#include "app/navigation/route_paths.h"

namespace {

SideMenuItem entry(const QString& path, const QString& text, AppIcon icon)
{
    return {SideMenuItem::Kind::Entry, path, text, icon};
}

SideMenuItem divider()
{
    return {SideMenuItem::Kind::Divider, {}, {}, AppIcon::Dashboard};
}

} // namespace

std::vector<SideMenuItem> sideMenuEntries(UserRole role)
{
    const bool admin = role == UserRole::Admin;
    const bool manager = role != UserRole::ScheduleMonitor;
    const bool coursesAndReports = admin || role == UserRole::ExamOfficer;

    std::vector<SideMenuItem> items{entry(RoutePaths::overview, QStringLiteral("نظرة عامة"), AppIcon::Dashboard)};
    if (manager)
        items.push_back(entry(RoutePaths::scheduleExam, QStringLiteral("حجز امتحان جديد"), AppIcon::Schedule));
    items.push_back(entry(RoutePaths::profile, QStringLiteral("الملف الشخصي"), AppIcon::Person));
    if (manager) {
        items.push_back(divider());
        items.push_back(entry(RoutePaths::examManagement, QStringLiteral("إدارة الامتحانات"), AppIcon::ManageAccounts));
    }
    if (coursesAndReports) {
        items.push_back(entry(RoutePaths::courses, QStringLiteral("إدارة المقررات"), AppIcon::MenuBook));
        items.push_back(entry(RoutePaths::reports, QStringLiteral("التقارير المتقدمة"), AppIcon::Analytics));
    }
    if (!admin)
        return items;
    items.push_back(divider());
    items.push_back({SideMenuItem::Kind::Heading, {}, QStringLiteral("إدارة النظام"), AppIcon::AdminPanel});
    items.push_back(entry(RoutePaths::admin, QStringLiteral("لوحة تحكم الأدمن"), AppIcon::AdminPanel));
    items.push_back(entry(RoutePaths::adminColleges, QStringLiteral("إدارة الكليات"), AppIcon::School));
    items.push_back(entry(RoutePaths::adminUsers, QStringLiteral("إدارة المستخدمين"), AppIcon::People));
    items.push_back(entry(RoutePaths::adminHalls, QStringLiteral("إدارة القاعات"), AppIcon::MeetingRoom));
    items.push_back(entry(RoutePaths::adminExamTypes, QStringLiteral("إدارة أنواع الامتحانات"), AppIcon::Category));
    items.push_back(entry(RoutePaths::adminBranding, QStringLiteral("الهوية البصرية للتقارير"), AppIcon::Palette));
    items.push_back(entry(RoutePaths::settings, QStringLiteral("إعدادات النظام"), AppIcon::Settings));
    return items;
}
