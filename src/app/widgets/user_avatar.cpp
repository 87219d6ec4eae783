/*
 * Maps each avatar size to a radius and a style name, fixes the label to a square twice that
 * radius, and shows a name's first character upper-cased, or "?" when the name is blank.
 */
#include "app/widgets/user_avatar.h"

namespace {

struct AvatarLook {
    int radius;
    QString sizeName;
};

AvatarLook lookOf(UserAvatar::Size size)
{
    switch (size) {
    case UserAvatar::Size::Small:
        return {UserAvatar::smallRadius, QStringLiteral("small")};
    case UserAvatar::Size::Large:
        return {UserAvatar::largeRadius, QStringLiteral("large")};
    case UserAvatar::Size::Profile:
        return {UserAvatar::profileRadius, QStringLiteral("profile")};
    }
    // Reached only for a value outside the three enum cases; it falls back to the small look so
    // the label still gets a size.
    return {UserAvatar::smallRadius, QStringLiteral("small")};
}

} // namespace

UserAvatar::UserAvatar(Size size, QWidget* parent) : QLabel(parent)
{
    const AvatarLook look = lookOf(size);
    setFixedSize(2 * look.radius, 2 * look.radius);
    setAlignment(Qt::AlignCenter);
    // The size name goes into a dynamic property that a style sheet can match, such as
    // [avatarSize="large"].
    setProperty("avatarSize", look.sizeName);
}

void UserAvatar::setName(const QString& fullName)
{
    setText(initialOf(fullName));
}

QString UserAvatar::initialOf(const QString& fullName)
{
    const QString trimmed = fullName.trimmed();
    // Trimming first keeps leading spaces out of the initial: "  name" gives "N".
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}
