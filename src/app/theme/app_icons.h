#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringView>

// Icons of the Material Icons font (compiled into the resources), addressed by their Material name
// ("school", "delete", "search_off"): the glyph the font's ligature of that name shows, `size`
// logical pixels square. A pixmap is drawn in the device pixels of the given ratio, or of the
// screens' largest; an icon is drawn anew for each ratio it is shown at.
[[nodiscard]] QPixmap materialPixmap(QStringView name, const QColor& color, int size, qreal devicePixelRatio);
[[nodiscard]] QPixmap materialPixmap(QStringView name, const QColor& color, int size = 24);
[[nodiscard]] QIcon materialIcon(QStringView name, const QColor& color, int size = 24);

// The program's logo as the sign-in and about cards show it, 80 logical pixels wide, in the device
// pixels of the given ratio or of the screens' largest: logo.png scaled smoothly.
inline constexpr int cardLogoSize = 80;
[[nodiscard]] QPixmap cardLogo(qreal devicePixelRatio);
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
