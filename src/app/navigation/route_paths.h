/*
 * Declares the location of each page as an inline string constant, used by the route table and by
 * navigation calls. The admin pages share the /admin prefix. Locations are compared as exact
 * strings, as redirect does with login.
 */
#pragma once

#include <QString>

// The locations of the window's pages.
namespace RoutePaths {
// While signed out, redirect sends every other location here; once signed in, a location here goes
// to overview.
inline const QString login = QStringLiteral("/login");
inline const QString about = QStringLiteral("/about");
inline const QString overview = QStringLiteral("/overview");
inline const QString scheduleExam = QStringLiteral("/schedule-exam");
inline const QString admin = QStringLiteral("/admin");
inline const QString adminColleges = QStringLiteral("/admin/colleges");
inline const QString adminUsers = QStringLiteral("/admin/users");
inline const QString adminHalls = QStringLiteral("/admin/halls");
inline const QString adminExamTypes = QStringLiteral("/admin/exam-types");
inline const QString adminBackup = QStringLiteral("/admin/backup");
inline const QString adminBranding = QStringLiteral("/admin/branding");
inline const QString examManagement = QStringLiteral("/exam-management");
inline const QString courses = QStringLiteral("/courses");
inline const QString reports = QStringLiteral("/reports");
inline const QString profile = QStringLiteral("/profile");
inline const QString settings = QStringLiteral("/settings");
} // namespace RoutePaths
