/*
 * A fixed square label, twice its radius on each side, showing the first character of a name.
 */
#include "app/shell/user_avatar.h"

UserAvatar::UserAvatar(Size size, QWidget* parent) : QLabel(parent)
{
    const int radius = size == Size::Small ? smallRadius : largeRadius;
    setFixedSize(2 * radius, 2 * radius);
    setAlignment(Qt::AlignCenter);
    setProperty("avatarSize", size == Size::Small ? QStringLiteral("small") : QStringLiteral("large"));
}

void UserAvatar::setName(const QString& fullName)
{
    setText(initialOf(fullName));
}

QString UserAvatar::initialOf(const QString& fullName)
{
    const QString trimmed = fullName.trimmed();
    // Leading and trailing spaces are ignored, so "  sam" gives "S", and a blank name gives "?".
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}
