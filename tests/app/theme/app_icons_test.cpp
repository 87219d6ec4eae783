#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "app/theme/app_icons.h"
#include "support/captured_log.h"

using namespace Qt::StringLiterals;

namespace {

const QColor iconColor(0x1565c0);

// The sizes the pages draw their icons at.
constexpr int drawnSizes[] = {16, 18, 20, 22, 24, 28, 32, 40, 48, 64};

// The icon as the font's ligature of its name draws it through the font database: the look the
// icons keep.
QImage ligatureDrawing(const QString& name, int size)
{
    static const QString family = QFontDatabase::applicationFontFamilies(
                                      QFontDatabase::addApplicationFont(u":/assets/fonts/MaterialIcons-Regular.ttf"_s))
                                      .value(0);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(family);
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoFontMerging);
    painter.setFont(font);
    painter.setPen(iconColor);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name);
    return pixmap.toImage();
}

// The largest difference of one channel of one pixel.
int largestDifference(const QImage& drawn, const QImage& expected)
{
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

QImage transparentImage(int size, QImage::Format format)
{
    QImage image(size, size, format);
    image.fill(Qt::transparent);
    return image;
}

QStringList namesOfEveryAppIcon()
{
    QStringList names;
    for (int icon = int(AppIcon::Menu); icon <= int(AppIcon::Shield); ++icon)
        names << materialName(AppIcon(icon));
    return names;
}

} // namespace

TEST(AppIconsTest, everyIconIsTheGlyphItsNamesLigatureDrawsAtEverySize)
{
    // Names the pages use besides the AppIcons, and the one glyph beyond the 16-bit code points.
    const QStringList names = namesOfEveryAppIcon() << u"arrow_back_ios"_s << u"search"_s << u"close"_s << u"goat"_s;
    for (const QString& name : names) {
        for (const int size : drawnSizes) {
            const QImage drawn = materialPixmap(name, iconColor, size).toImage();
            const QImage expected = ligatureDrawing(name, size);
            ASSERT_EQ(drawn.size(), QSize(size, size)) << name.toStdString();
            ASSERT_NE(expected, transparentImage(size, expected.format())) << "the font draws " << name.toStdString();
            EXPECT_LE(largestDifference(drawn, expected), 2) << name.toStdString() << " at " << size;
        }
    }
}

TEST(AppIconsTest, aNameTheFontDoesNotKnowDrawsNothingAndSaysSo)
{
    const CapturedLog log;
    const QImage drawn = materialPixmap(u"no_such_icon", iconColor, 24).toImage();
    EXPECT_EQ(drawn, transparentImage(24, drawn.format()));
    EXPECT_TRUE(log.contains(u"no_such_icon"_s));
}

// At 200 % an icon is drawn in twice its pixels, as sharp as the font draws it at that size, and
// its logical size stays; a pixmap drawn for the ratio is the same.
TEST(AppIconsTest, atScaleTwoAnIconIsDrawnInTwiceItsPixels)
{
    for (const int size : {18, 24, 40}) {
        const QPixmap fromIcon = materialIcon(u"delete", iconColor, size).pixmap(QSize(size, size), 2.0);
        const QPixmap drawn = materialPixmap(u"delete", iconColor, size, 2.0);
        for (const QPixmap& pixmap : {fromIcon, drawn}) {
            EXPECT_EQ(pixmap.size(), QSize(2 * size, 2 * size));
            EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size, size));
            EXPECT_LE(largestDifference(pixmap.toImage(), ligatureDrawing(u"delete"_s, 2 * size)), 2) << size;
        }
    }
}

// At 100 % an icon looks as an icon of its one pixmap does, at its size and smaller, in every mode.
TEST(AppIconsTest, atScaleOneAnIconIsItsPixmapInEveryModeAndSize)
{
    const QIcon pixmapIcon(materialPixmap(u"close", iconColor, 24, 1.0));
    const QIcon icon = materialIcon(u"close", iconColor, 24);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const int size : {16, 24, 32}) {
            EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0, mode).toImage(),
                      pixmapIcon.pixmap(QSize(size, size), 1.0, mode).toImage())
                << mode << " at " << size;
            EXPECT_EQ(icon.actualSize(QSize(size, size), mode), pixmapIcon.actualSize(QSize(size, size), mode));
        }
    }
}
