/*
 * Builds clickable card rows: a QPushButton without text of its own whose layout holds an icon, a
 * bold title over a muted line, and a direction arrow. Every child label ignores the mouse, so a
 * click anywhere on the row lands on the button.
 */
#include "app/widgets/navigation_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/role_label.h"

using namespace Qt::StringLiterals;

QLabel* iconBadge(const QString& icon, QWidget* parent)
{
    auto* badge = new QLabel(parent);
    badge->setProperty("surfaceRole", u"iconBadge"_s);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(materialPixmap(icon, AppTheme::primary, 22));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    return badge;
}

QLabel* tintedIconTile(const QString& icon, const QString& tint, int iconSize, QWidget* parent)
{
    auto* tile = new QLabel(parent);
    tile->setProperty("surfaceRole", u"iconTile"_s);
    tile->setProperty("tint", tint);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(materialPixmap(icon, AppTheme::roleColor(tint), iconSize));
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    return tile;
}

NavigationTile::NavigationTile(const QString& icon, const QString& title, const QString& line, QWidget* parent,
                               const QString& tint)
    : QPushButton(parent)
{
    setProperty("buttonKind", u"tile"_s);
    // The button has no text of its own, so the title is handed to assistive tools here.
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(passiveRoleLabel(title, u"strong"_s, this));
    texts->addWidget(passiveRoleLabel(line, u"muted"_s, this));
    auto* arrow = new QLabel(this);
    // The forward arrow points left in a right-to-left layout.
    arrow->setPixmap(materialPixmap(layoutDirection() == Qt::RightToLeft ? u"arrow_back_ios" : u"arrow_forward_ios",
                                    AppTheme::grey, 18));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(16);
    // An empty tint gives the primary-coloured badge; any tint gives a square in that tint's
    // colour with a 24-pixel icon.
    layout->addWidget(tint.isEmpty() ? iconBadge(icon, this) : tintedIconTile(icon, tint, 24, this));
    layout->addLayout(texts, 1);
    layout->addWidget(arrow);
}

QSize NavigationTile::sizeHint() const
{
    // The layout's hint is used because QPushButton sizes itself from its own text and icon, which
    // are empty here.
    return layout()->sizeHint();
}
