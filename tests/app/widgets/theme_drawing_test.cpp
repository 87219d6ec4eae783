#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form_combo.h"

using namespace Qt::StringLiterals;

namespace {

// The first and last columns holding a pixel that passes the test.
std::pair<int, int> columnsWhere(const QImage& image, const std::function<bool(QColor)>& test)
{
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (test(image.pixelColor(x, y))) {
                first = qMin(first, x);
                last = qMax(last, x);
                break;
            }
        }
    }
    return {first, last};
}

class ThemeDrawingTest : public ::testing::Test {
protected:
    ThemeDrawingTest() { AppTheme::apply(*qobject_cast<QApplication*>(qApp)); }
};

TEST_F(ThemeDrawingTest, aWideRightToLeftButtonKeepsItsIconBesideItsLabel)
{
    QPixmap red(20, 20);
    red.fill(Qt::red);
    for (const int width : {200, 600, 900}) {
        QPushButton button(u"دليل المستخدم"_s);
        button.setIcon(QIcon(red));
        button.setIconSize(QSize(20, 20));
        button.resize(width, 48);
        button.show();
        QTest::qWait(0);
        const QImage image = button.grab().toImage();
        const auto [iconLeft, iconRight] =
            columnsWhere(image, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
        // The label is white on the primary colour.
        const auto [textLeft, textRight] =
            columnsWhere(image, [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
        ASSERT_LT(iconLeft, iconRight) << width;
        ASSERT_LT(textLeft, textRight) << width;
        EXPECT_GT(iconLeft, textRight) << "the icon comes first, at the right: " << width;
        EXPECT_LE(iconLeft - textRight, 12) << "beside the label: " << width;
        EXPECT_NEAR((textLeft + iconRight) / 2, width / 2, 4) << "centred together: " << width;
    }
}

TEST_F(ThemeDrawingTest, aBusyButtonShowsItsRingBesideItsBusyText)
{
    BusyButton button(u"حجز الامتحان"_s);
    button.setBusyText(u"جاري حجز الامتحان..."_s);
    button.resize(500, 50);
    button.show();
    button.setBusy(true);
    QTest::qWait(0);
    const QImage image = button.grab().toImage();
    const auto [ringLeft, ringRight] =
        columnsWhere(image, [](QColor c) { return c.blue() > 200 && c.red() < 120 && c.green() > 100; });
    // The busy button is drawn disabled: grey text on a light grey ground.
    const auto [textLeft, textRight] = columnsWhere(image, [](QColor c) {
        return c.red() < 190 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
    });
    ASSERT_LT(ringLeft, ringRight);
    ASSERT_LT(textLeft, textRight);
    EXPECT_GT(ringLeft, textRight) << "the ring comes first, at the right";
    EXPECT_LE(ringLeft - textRight, BusyButton::ringGap + 4);
    EXPECT_NEAR((textLeft + ringRight) / 2, button.width() / 2, 4);

    button.setBusy(false);
    EXPECT_EQ(button.text(), u"حجز الامتحان"_s);
}

TEST_F(ThemeDrawingTest, theOpenListShowsItsCurrentEntryInTheSelectionColours)
{
    QWidget form;
    auto* combo = new FormCombo(&form);
    combo->addItems({u"مدير النظام"_s, u"مندوب الكلية"_s});
    combo->setCurrentIndex(0);
    combo->resize(300, 48);
    form.show();
    combo->showPopup();
    QTest::qWait(0);
    QAbstractItemView* list = combo->view();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QImage image = list->viewport()->grab(row).toImage();
    int background = 0;
    int text = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            background += pixel == AppTheme::primary ? 1 : 0;
            text += pixel.red() > 240 && pixel.green() > 240 && pixel.blue() > 240 ? 1 : 0;
        }
    }
    EXPECT_GT(background, image.width() * image.height() / 2) << "the row stands on the primary colour";
    EXPECT_GT(text, 20) << "its text is drawn in white";
    combo->hidePopup();
}

} // namespace

// Every weight the theme asks for is a face of the compiled-in Cairo, whatever this computer has,
// and that one family holds the Arabic and Latin letters of the texts: none falls back to another.
TEST_F(ThemeDrawingTest, everyWeightIsAFaceOfTheCompiledInFamilyHoldingBothScripts)
{
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont font = QApplication::font();
        font.setWeight(weight);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), u"Cairo"_s) << weight;
        EXPECT_EQ(shown.weight(), weight);
        const QRawFont raw = QRawFont::fromFont(font);
        for (const char32_t letter : {U'\u0627', U'\u0645', U'T', U'7', U'@', U'\u2014'})
            EXPECT_TRUE(raw.supportsCharacter(letter)) << weight << " U+" << std::hex << unsigned(letter);
    }
}

// The cards' logo is scaled ahead of time; it must stay the logo the program ships, as it would be
// scaled at run time, in the device pixels of the screen's ratio.
TEST(CardLogoTest, isTheShippedLogoScaledSmoothlyToEightyLogicalPixels)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const int size = qRound(80 * ratio);
        const QImage scaled = QPixmap(u":/assets/images/logo.png"_s)
                                  .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .toImage();
        const QPixmap logo = cardLogo(ratio);
        EXPECT_EQ(logo.devicePixelRatio(), ratio);
        EXPECT_EQ(logo.toImage(), scaled) << ratio;
    }
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        const QPixmap logo = cardLogo(ratio);
        EXPECT_EQ(logo.size(), QSize(80, 80) * ratio) << ratio;
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(80, 80)) << ratio;
    }
}
