#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The program's icons, drawn from symbol glyphs so no image files are needed.
enum class AppIcon {
    Menu,
    MoreVertical,
    Logout,
    LockReset,
    Lock,
    Password,
    Visibility,
    VisibilityOff,
    Email,
    Person,
    AdminPanel,
    Dashboard,
    Schedule,
    ManageAccounts,
    MenuBook,
    Analytics,
    School,
    People,
    MeetingRoom,
    Category,
    Palette,
    Settings,
    Info,
    Help,
    Warning,
    Delete,
    CheckCircle,
    Error,
    Calendar,
    Edit,
    Clock,
    DropDown,
    ArrowForward,
};

[[nodiscard]] QPixmap appIconPixmap(AppIcon icon, const QColor& color, int size = 24);
[[nodiscard]] QIcon appIcon(AppIcon icon, const QColor& color, int size = 24);
