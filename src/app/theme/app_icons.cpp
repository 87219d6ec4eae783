#include "app/theme/app_icons.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString loadFamily()
{
    const int id = QFontDatabase::addApplicationFont(u":/assets/fonts/MaterialIcons-Regular.ttf"_s);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? u"Material Icons"_s : families.first();
}

} // namespace

QString materialIconsFamily()
{
    static const QString family = loadFamily();
    return family;
}

QPixmap materialPixmap(QStringView name, const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(materialIconsFamily());
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoFontMerging);
    painter.setFont(font);
    painter.setPen(color);
    // The name is a ligature of the font; left to right so the letters join in their own order.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name.toString());
    return pixmap;
}

QPixmap cardLogo()
{
    // Read as the PNG it is: guessing the format would load every image plugin first.
    QImageReader reader(u":/assets/images/logo_80.png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon materialIcon(QStringView name, const QColor& color, int size)
{
    return QIcon(materialPixmap(name, color, size));
}

QString materialName(AppIcon icon)
{
    switch (icon) {
    case AppIcon::Menu:
        return u"menu"_s;
    case AppIcon::MoreVertical:
        return u"more_vert"_s;
    case AppIcon::Logout:
        return u"logout"_s;
    case AppIcon::LockReset:
        return u"lock_reset"_s;
    case AppIcon::Lock:
        return u"lock"_s;
    case AppIcon::Password:
        return u"password"_s;
    case AppIcon::Visibility:
        return u"visibility"_s;
    case AppIcon::VisibilityOff:
        return u"visibility_off"_s;
    case AppIcon::Email:
        return u"email"_s;
    case AppIcon::Person:
        return u"person"_s;
    case AppIcon::AdminPanel:
        return u"admin_panel_settings"_s;
    case AppIcon::Dashboard:
        return u"dashboard"_s;
    case AppIcon::Schedule:
        return u"schedule"_s;
    case AppIcon::ManageAccounts:
        return u"manage_accounts"_s;
    case AppIcon::MenuBook:
        return u"menu_book"_s;
    case AppIcon::Analytics:
        return u"analytics"_s;
    case AppIcon::School:
        return u"school"_s;
    case AppIcon::People:
        return u"people"_s;
    case AppIcon::MeetingRoom:
        return u"meeting_room"_s;
    case AppIcon::Category:
        return u"category"_s;
    case AppIcon::Palette:
        return u"palette"_s;
    case AppIcon::Settings:
        return u"settings"_s;
    case AppIcon::Info:
        return u"info"_s;
    case AppIcon::Help:
        return u"help_outline"_s;
    case AppIcon::Warning:
        return u"warning"_s;
    case AppIcon::Delete:
        return u"delete"_s;
    case AppIcon::CheckCircle:
        return u"check_circle"_s;
    case AppIcon::Error:
        return u"error_outline"_s;
    case AppIcon::Calendar:
        return u"calendar_today"_s;
    case AppIcon::Edit:
        return u"edit"_s;
    case AppIcon::Clock:
        return u"access_time"_s;
    case AppIcon::DropDown:
        return u"arrow_drop_down"_s;
    case AppIcon::ArrowForward:
        // Forward is the way the text reads: to the left in the right-to-left window.
        return QGuiApplication::isRightToLeft() ? u"arrow_back"_s : u"arrow_forward"_s;
    case AppIcon::Shield:
        return u"shield"_s;
    }
    return {};
}

QPixmap appIconPixmap(AppIcon icon, const QColor& color, int size)
{
    return materialPixmap(materialName(icon), color, size);
}

QIcon appIcon(AppIcon icon, const QColor& color, int size)
{
    return materialIcon(materialName(icon), color, size);
}
