/*
 * Maps a window's width to one of four width classes and scales font sizes and dialog widths by
 * that class. windowWidth climbs from a dialog through the windows of its parents to the first
 * window that is not a dialog. screenType, fontSize and dialogWidth all start from that width. The
 * helper holds no state and is one static instance.
 */
#include "app/dialogs/responsive_helper.h"

#include <QDialog>
#include <QWidget>

namespace {

// The program's default window width, for a part not yet placed in a window.
constexpr int defaultWindowWidth = 1280;

} // namespace

// Each bound belongs to the class above it: 599 is Mobile, 600 Tablet, 900 Desktop, 1200
// LargeDesktop.
ScreenType screenTypeForWidth(int width)
{
    if (width < 600)
        return ScreenType::Mobile;
    if (width < 900)
        return ScreenType::Tablet;
    if (width < 1200)
        return ScreenType::Desktop;
    return ScreenType::LargeDesktop;
}

QString toString(ScreenType type)
{
    switch (type) {
    case ScreenType::Mobile:
        return QStringLiteral("ScreenType.mobile");
    case ScreenType::Tablet:
        return QStringLiteral("ScreenType.tablet");
    case ScreenType::Desktop:
        return QStringLiteral("ScreenType.desktop");
    case ScreenType::LargeDesktop:
        return QStringLiteral("ScreenType.largeDesktop");
    }
    return {};
}

ResponsiveHelper& ResponsiveHelper::instance()
{
    static ResponsiveHelper helper;
    return helper;
}

int ResponsiveHelper::windowWidth(const QWidget* context) const
{
    const QWidget* window = context ? context->window() : nullptr;
    // A dialog with a parent is replaced by its parent's window, so a dialog opened over another
    // dialog is measured by the main window beneath both.
    while (window && qobject_cast<const QDialog*>(window) && window->parentWidget())
        window = window->parentWidget()->window();
    // No context, or a dialog with no parent, gives the default 1280, which is LargeDesktop.
    if (!window || qobject_cast<const QDialog*>(window))
        return defaultWindowWidth;
    return window->width();
}

ScreenType ResponsiveHelper::screenType(const QWidget* context) const
{
    return screenTypeForWidth(windowWidth(context));
}

double ResponsiveHelper::fontSize(const QWidget* context, double base) const
{
    // For example, base 20 in a 700-pixel window (Tablet) gives 22.
    return base * valueFor(context, 1.0, 1.1, 1.2, 1.3);
}

double ResponsiveHelper::dialogWidth(const QWidget* context) const
{
    // For example, a 1000-pixel window is Desktop, so the dialog gets 0.6 of it: 600 pixels.
    return windowWidth(context) * valueFor(context, 0.95, 0.8, 0.6, 0.5);
}
