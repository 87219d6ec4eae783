#pragma once

#include <QString>

class QWidget;

// Width classes of the window, in logical pixels.
enum class ScreenType { Mobile, Tablet, Desktop, LargeDesktop };

[[nodiscard]] ScreenType screenTypeForWidth(int width);
// "ScreenType." and the value's name.
[[nodiscard]] QString toString(ScreenType type);

// Scales text and dialog widths by the width class of the window that holds a widget. A dialog
// is measured by the window it opens over, not by itself.
// Views ask instance() for the width class and the scaled sizes of the window they are shown in.
class ResponsiveHelper {
public:
    [[nodiscard]] static ResponsiveHelper& instance();

    [[nodiscard]] ScreenType screenType(const QWidget* context) const;

    template <class T>
    [[nodiscard]] T valueFor(const QWidget* context, T mobile, T tablet, T desktop, T largeDesktop) const
    {
        switch (screenType(context)) {
        case ScreenType::Mobile:
            return mobile;
        case ScreenType::Tablet:
            return tablet;
        case ScreenType::Desktop:
            return desktop;
        case ScreenType::LargeDesktop:
            return largeDesktop;
        }
        return desktop;
    }

    [[nodiscard]] double fontSize(const QWidget* context, double base) const;
    [[nodiscard]] double dialogWidth(const QWidget* context) const;
    // The width of the window that the context belongs to (through the openers of dialogs).
    [[nodiscard]] int windowWidth(const QWidget* context) const;

private:
    ResponsiveHelper() = default;
};
