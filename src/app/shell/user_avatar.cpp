#include "app/shell/user_avatar.h"

#include "app/theme/app_theme.h"

UserAvatar::UserAvatar(int radius, QColor background, QColor foreground, QWidget* parent)
    : QLabel(parent), m_radius(radius)
{
    setFixedSize(2 * radius, 2 * radius);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px; font-weight: bold; font-size: %4px;")
                      .arg(AppTheme::css(background), AppTheme::css(foreground))
                      .arg(radius)
                      .arg(qRound(radius * 0.9)));
}

void UserAvatar::setName(const QString& fullName)
{
    setText(initialOf(fullName));
}

QString UserAvatar::initialOf(const QString& fullName)
{
    const QString trimmed = fullName.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}
