#include "app/theme/app_icons.h"

#include <QFont>
#include <QPainter>

namespace {

QString glyphOf(AppIcon icon)
{
    switch (icon) {
    case AppIcon::Menu:
        return QStringLiteral("☰");
    case AppIcon::MoreVertical:
        return QStringLiteral("⋮");
    case AppIcon::Logout:
        return QStringLiteral("⇥");
    case AppIcon::LockReset:
        return QStringLiteral("↻");
    case AppIcon::Lock:
        return QStringLiteral("⚿");
    case AppIcon::Password:
        return QStringLiteral("✱");
    case AppIcon::Visibility:
        return QStringLiteral("◉");
    case AppIcon::VisibilityOff:
        return QStringLiteral("◎");
    case AppIcon::Email:
        return QStringLiteral("✉");
    case AppIcon::Person:
        return QStringLiteral("☺");
    case AppIcon::AdminPanel:
        return QStringLiteral("⛨");
    case AppIcon::Dashboard:
        return QStringLiteral("▦");
    case AppIcon::Schedule:
        return QStringLiteral("◷");
    case AppIcon::ManageAccounts:
        return QStringLiteral("☷");
    case AppIcon::MenuBook:
        return QStringLiteral("❒");
    case AppIcon::Analytics:
        return QStringLiteral("▤");
    case AppIcon::School:
        return QStringLiteral("⌂");
    case AppIcon::People:
        return QStringLiteral("☻");
    case AppIcon::MeetingRoom:
        return QStringLiteral("▯");
    case AppIcon::Category:
        return QStringLiteral("◆");
    case AppIcon::Palette:
        return QStringLiteral("✿");
    case AppIcon::Settings:
        return QStringLiteral("⚙");
    case AppIcon::Info:
        return QStringLiteral("ℹ");
    case AppIcon::Help:
        return QStringLiteral("?");
    case AppIcon::Warning:
        return QStringLiteral("⚠");
    case AppIcon::Delete:
        return QStringLiteral("✖");
    case AppIcon::CheckCircle:
        return QStringLiteral("✔");
    case AppIcon::Error:
        return QStringLiteral("⊗");
    case AppIcon::Calendar:
        return QStringLiteral("▦");
    case AppIcon::Edit:
        return QStringLiteral("✎");
    case AppIcon::Clock:
        return QStringLiteral("◷");
    case AppIcon::DropDown:
        return QStringLiteral("▾");
    case AppIcon::ArrowForward:
        return QStringLiteral("←");
    }
    return {};
}

} // namespace

QPixmap appIconPixmap(AppIcon icon, const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(size * 0.8));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyphOf(icon));
    return pixmap;
}

QIcon appIcon(AppIcon icon, const QColor& color, int size)
{
    return QIcon(appIconPixmap(icon, color, size));
}
