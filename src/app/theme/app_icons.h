#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringView>

// Icons of the Material Icons font (compiled into the resources), addressed by their Material name
// ("school", "delete", "search_off"): the glyph the font's ligature of that name shows.
[[nodiscard]] QPixmap materialPixmap(QStringView name, const QColor& color, int size = 24);
[[nodiscard]] QIcon materialIcon(QStringView name, const QColor& color, int size = 24);

// The program's logo as the sign-in and about cards show it, 80 pixels wide: logo.png scaled
// smoothly ahead of time (assets/images/logo_80.png), so that the first frame decodes no more.
[[nodiscard]] QPixmap cardLogo();

// The icons the shared parts use by name in code.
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
    Shield,
};

[[nodiscard]] QString materialName(AppIcon icon);
[[nodiscard]] QPixmap appIconPixmap(AppIcon icon, const QColor& color, int size = 24);
[[nodiscard]] QIcon appIcon(AppIcon icon, const QColor& color, int size = 24);
