/*
 * A word-wrapping label whose font is the given style, or its own font when none is given, with
 * the pixel size set to the base size scaled by its window's width class. The font is set at
 * construction and again each time the label is shown, so it follows the window it is shown in.
 */
#include "app/dialogs/responsive_text.h"

#include "app/dialogs/responsive_helper.h"
#include "core/bidi_text.h"

ResponsiveText::ResponsiveText(const QString& text, double baseFontSize, std::optional<QFont> style,
                               std::optional<Qt::Alignment> alignment, QWidget* parent)
    : QLabel(rightToLeftShown(text), parent), m_baseFontSize(baseFontSize), m_style(style.value_or(font()))
{
    setWordWrap(true);
    if (alignment)
        setAlignment(*alignment);
    applyScaledFont();
}

double ResponsiveText::scaledFontSize() const
{
    return ResponsiveHelper::instance().fontSize(this, m_baseFontSize);
}

void ResponsiveText::showEvent(QShowEvent* event)
{
    applyScaledFont();
    QLabel::showEvent(event);
}

void ResponsiveText::applyScaledFont()
{
    QFont scaled = m_style;
    // Rounded and kept at least 1 pixel, so a tiny or zero base still gives a usable pixel size.
    scaled.setPixelSize(qMax(1, qRound(scaledFontSize())));
    setFont(scaled);
}
