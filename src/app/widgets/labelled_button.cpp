/*
 * Creates a pointing-hand push button whose buttonKind property picks its style and whose optional
 * Material icon is tinted to match that kind.
 */
#include "app/widgets/labelled_button.h"

#include <QPushButton>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

namespace {

constexpr int buttonIconSize = 20;

// Icons of raised buttons stand on the primary colour; the others take the text's colour.
QColor iconColorOf(const QString& kind)
{
    // Raised kinds, the empty kind included, put the icon on the primary fill; dangerOutlined uses
    // the danger colour, and outlined, text and unknown kinds use primary.
    if (kind.isEmpty() || kind == u"danger" || kind == u"success" || kind == u"warning" || kind == u"strong")
        return AppTheme::onPrimary;
    if (kind == u"dangerOutlined")
        return AppTheme::danger;
    return AppTheme::primary;
}

} // namespace

QPushButton* labelledButton(const QString& text, const QString& icon, const QString& kind, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    if (!kind.isEmpty())
        button->setProperty("buttonKind", kind);
    if (!icon.isEmpty())
        button->setIcon(materialIcon(icon, iconColorOf(kind), buttonIconSize));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
