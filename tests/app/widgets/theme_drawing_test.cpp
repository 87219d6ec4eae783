/*
 * Draws themed widgets off screen and checks their pixels: a right-to-left button's icon or busy
 * ring must sit beside its label, focus must draw a 3:1 ring without resizing any control, and the
 * open drop-down list must mark its current row. The fixture applies AppTheme before each test,
 * and the drawing tests show their widget, let queued events run with QTest::qWait(0), then grab
 * it to a QImage. columnsWhere finds the horizontal span of matching pixels, and contrast with
 * pixelsChangedThreeToOne measures how much a grab changed. Other tests read resolved fonts, label
 * colours on coloured surfaces and the pre-scaled card logo.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/snack_bar.h"

using namespace Qt::StringLiterals;

namespace {

// The first and last columns holding a pixel that passes the test.
std::pair<int, int> columnsWhere(const QImage& image, const std::function<bool(QColor)>& test)
{
    // Starting first past the last column and last before the first means an image with no
    // matching pixel returns {width, -1}, which the callers' ASSERT_LT(left, right) rejects.
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // One match marks the whole column, so the break skips its remaining rows; a 20-pixel
            // icon at columns 340 to 359 yields {340, 359}.
            if (test(image.pixelColor(x, y))) {
                first = qMin(first, x);
                last = qMax(last, x);
                break;
            }
        }
    }
    return {first, last};
}

// The contrast ratio of two colours as WCAG reckons it, from 1 to 21.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    // The 0.05 added to both sides bounds the ratio: white against black gives (1 + 0.05) / (0 +
    // 0.05) = 21, and equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// How many pixels of two pictures of the same size differ by 3:1 or more.
int pixelsChangedThreeToOne(const QImage& before, const QImage& after)
{
    // Only before's size is walked, so both images must be grabs of the same widget at the same
    // size.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0 ? 1 : 0;
    }
    return changed;
}

class ThemeDrawingTest : public ::testing::Test {
protected:
    // Applies the theme anew for each test, so every widget built afterwards takes the theme's
    // style; qApp is cast because apply takes a QApplication.
    ThemeDrawingTest() { AppTheme::apply(*qobject_cast<QApplication*>(qApp)); }
};

TEST_F(ThemeDrawingTest, aWideRightToLeftButtonKeepsItsIconBesideItsLabel)
{
    // Pure red is a colour the themed button does not otherwise use, so the icon's columns can be
    // found by colour alone.
    QPixmap red(20, 20);
    red.fill(Qt::red);
    // Three widths check that the icon stays next to the label, however much spare room the button
    // has.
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
        // These guard that icon and label were both found, and span more than one column, before
        // their positions are compared.
        ASSERT_LT(iconLeft, iconRight) << width;
        ASSERT_LT(textLeft, textRight) << width;
        EXPECT_GT(iconLeft, textRight) << "the icon comes first, at the right: " << width;
        EXPECT_LE(iconLeft - textRight, 12) << "beside the label: " << width;
        // Icon and label are centred as one group: at width 600, text over 250..330 and icon over
        // 340..359 give (250 + 359) / 2 = 304, within 4 of 300.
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
        // Grey is read as channels within 8 of one another, and red below 190 keeps the lighter
        // grey ground out.
        return c.red() < 190 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
    });
    ASSERT_LT(ringLeft, ringRight);
    ASSERT_LT(textLeft, textRight);
    EXPECT_GT(ringLeft, textRight) << "the ring comes first, at the right";
    // The allowed gap is the button's own ringGap plus 4 pixels of slack.
    EXPECT_LE(ringLeft - textRight, BusyButton::ringGap + 4);
    EXPECT_NEAR((textLeft + ringRight) / 2, button.width() / 2, 4);

    button.setBusy(false);
    // Leaving the busy state restores the label given at construction, not the busy text.
    EXPECT_EQ(button.text(), u"حجز الامتحان"_s);
}

// Taking the focus, every kind of control gets a ring that differs from its look without the
// focus by 3:1 or more, on the page's ground and on a card, against the surroundings and every
// button's fill, and keeps its size.
TEST_F(ThemeDrawingTest, theFocusRingsEveryKindOfControlAtThreeToOneAndKeepsItsSize)
{
    const auto button = [](const QString& kind, const char* property = "buttonKind") {
        return [kind, property](QWidget* parent) -> QWidget* {
            auto* made = new QPushButton(u"حجز الامتحان"_s, parent);
            made->setProperty(property, kind);
            return made;
        };
    };
    struct Case {
        QString name;
        std::function<QWidget*(QWidget*)> make;
    };
    // The list ends with 28 cases: 17 button kinds, the menu entry, 3 chosen toggles, open and
    // closed expanders and check boxes, the icon button, the field and the drop-down.
    std::vector<Case> cases;
    for (const QString& kind : {u""_s, u"neutral"_s, u"danger"_s, u"success"_s, u"warning"_s, u"strong"_s, u"text"_s,
                                u"outlined"_s, u"segment"_s, u"chip"_s, u"sort"_s, u"field"_s, u"dangerOutlined"_s,
                                u"tile"_s, u"menuCard"_s, u"periodPicker"_s, u"uploadArea"_s})
        cases.push_back({u"button "_s + kind, button(kind)});
    cases.push_back({u"menu entry"_s, button(u"navigation"_s, "menuEntry")});
    for (const QString& kind : {u"chip"_s, u"sort"_s, u"segment"_s}) {
        // Chosen buttons are checked and marked selected, so the ring must also stand out against
        // a selected button's fill.
        cases.push_back({u"chosen "_s + kind, [made = button(kind)](QWidget* parent) {
                             auto* chosen = static_cast<QPushButton*>(made(parent));
                             chosen->setCheckable(true);
                             chosen->setChecked(true);
                             chosen->setProperty("selected", true);
                             return chosen;
                         }});
    }
    // An expander: a tile that opens the part under it, drawn open and closed.
    for (const bool open : {false, true}) {
        cases.push_back(
            {open ? u"open expander"_s : u"closed expander"_s, [made = button(u"tile"_s), open](QWidget* parent) {
                 auto* expander = static_cast<QPushButton*>(made(parent));
                 expander->setCheckable(true);
                 expander->setChecked(open);
                 return expander;
             }});
        cases.push_back({open ? u"ticked check box"_s : u"check box"_s, [open](QWidget* parent) -> QWidget* {
                             auto* box = new QCheckBox(u"أريد تقسيم هذه القاعة إلى أجزاء (Sections)"_s, parent);
                             box->setChecked(open);
                             return box;
                         }});
    }
    cases.push_back({u"icon button"_s, [](QWidget* parent) -> QWidget* {
                         auto* made = new QToolButton(parent);
                         made->setIcon(materialIcon(u"refresh", AppTheme::onSurfaceVariant));
                         made->setIconSize(QSize(24, 24));
                         return made;
                     }});
    cases.push_back({u"field"_s, [](QWidget* parent) -> QWidget* { return new QLineEdit(u"قاعة 1"_s, parent); }});
    cases.push_back({u"drop-down"_s, [](QWidget* parent) -> QWidget* {
                         auto* made = new FormCombo(parent);
                         made->addItems({u"مدير النظام"_s, u"مندوب الكلية"_s});
                         return made;
                     }});
    for (const Case& c : cases) {
        for (const bool onCard : {false, true}) {
            QWidget window;
            auto* ground = new QFrame(&window);
            // The ground is a card or a pageBody surface, and WA_StyledBackground makes the frame
            // paint the background its style sheet gives it.
            ground->setProperty(onCard ? "card" : "surfaceRole", onCard ? QVariant(true) : QVariant(u"pageBody"_s));
            ground->setAttribute(Qt::WA_StyledBackground);
            auto* around = new QVBoxLayout(ground);
            around->setContentsMargins(12, 12, 12, 12);
            QWidget* control = c.make(ground);
            around->addWidget(control);
            // A second field holds the focus first, so the before picture shows the control
            // without focus.
            auto* elsewhere = new QLineEdit(&window);
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(ground);
            layout->addWidget(elsewhere);
            window.show();
            // Focus only reaches widgets of the active window, so the window is made active before
            // any setFocus.
            QApplication::setActiveWindow(&window);
            elsewhere->setFocus();
            QTest::qWait(0);
            ASSERT_TRUE(elsewhere->hasFocus()) << qPrintable(c.name);
            const QSize size = control->size();
            const QSize hint = control->sizeHint();
            // The ground is grabbed, not the control, so changes drawn in the 12-pixel margin
            // around the control count too.
            const QImage before = ground->grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus()) << qPrintable(c.name);
            QTest::qWait(0);
            const QImage after = ground->grab().toImage();
            const QString where = c.name + (onCard ? u" on a card"_s : u" on the page"_s);
            // Unchanged size and hint mean the ring fits within the control's existing room and
            // nothing in the layout moves.
            EXPECT_EQ(control->sizeHint(), hint) << qPrintable(where);
            EXPECT_EQ(control->size(), size) << qPrintable(where);
            // The threshold is the perimeter: a 200 by 40 control needs 2 × (200 + 40) = 480
            // pixels changed at 3:1.
            EXPECT_GE(pixelsChangedThreeToOne(before, after), 2 * (size.width() + size.height()))
                << qPrintable(where) << ": a ring all round, at 3:1";
        }
    }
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
    // More than half the row must be exactly the primary colour, and over 20 pixels have every
    // channel above 240.
    EXPECT_GT(background, image.width() * image.height() / 2) << "the row stands on the primary colour";
    EXPECT_GT(text, 20) << "its text is drawn in white";
    combo->hidePopup();
}

} // namespace

// Every weight the theme asks for is a face of the compiled-in Cairo, whatever this computer has,
// and that one family holds the Arabic and Latin letters of the texts: none falls back to another.
TEST_F(ThemeDrawingTest, everyWeightIsAFaceOfTheCompiledInFamilyHoldingBothScripts)
{
    // QFontInfo gives the family and weight the font resolved to, and QRawFont its glyph coverage,
    // so a fallback face would show in either check.
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont font = QApplication::font();
        font.setWeight(weight);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), u"Cairo"_s) << weight;
        EXPECT_EQ(shown.weight(), weight);
        const QRawFont raw = QRawFont::fromFont(font);
        // The code points are two Arabic letters, a Latin letter, a digit, the at sign and an em
        // dash.
        for (const char32_t letter : {U'\u0627', U'\u0645', U'T', U'7', U'@', U'\u2014'})
            EXPECT_TRUE(raw.supportsCharacter(letter)) << weight << " U+" << std::hex << unsigned(letter);
    }
}

// Text that stands on a coloured surface is drawn light: a raised dialog button's wrapped text and
// the message of each kind of snack bar.
TEST_F(ThemeDrawingTest, textOnAColouredSurfaceIsWhite)
{
    QWidget window;
    window.resize(640, 480);
    window.show();
    // Events are processed first so style changes from show reach the palette; it reads the first
    // QLabel under the surface.
    const auto textColour = [](const QWidget* surface) {
        QCoreApplication::processEvents();
        const auto* label = surface->findChild<QLabel*>();
        return label->palette().color(label->foregroundRole());
    };
    for (const ConfirmationDialogType type : {ConfirmationDialogType::Neutral, ConfirmationDialogType::Warning,
                                              ConfirmationDialogType::Danger, ConfirmationDialogType::Success}) {
        ConfirmationDialog dialog(u"تسجيل الخروج"_s, u"هل تريد تسجيل الخروج؟"_s, u"تسجيل الخروج"_s, type, std::nullopt,
                                  &window);
        dialog.show();
        // The confirm button must carry white text for all four dialog types, while the cancel
        // button's must not be white.
        EXPECT_EQ(textColour(dialog.findChild<QPushButton*>(u"confirmButton"_s)), QColor(Qt::white))
            << toString(type).toStdString();
        EXPECT_NE(textColour(dialog.findChild<QPushButton*>(u"cancelButton"_s)), QColor(Qt::white));
    }
    for (const SnackBar::Kind kind : {SnackBar::Kind::Error, SnackBar::Kind::Success, SnackBar::Kind::Info})
        EXPECT_EQ(textColour(SnackBar::show(&window, u"تم الحفظ"_s, kind)), QColor(Qt::white)) << int(kind);
}

// The cards' logo is scaled ahead of time; it must stay the logo the program ships, as it would be
// scaled at run time, in the device pixels of the screen's ratio.
TEST(CardLogoTest, isTheShippedLogoScaledSmoothlyToEightyLogicalPixels)
{
    for (const qreal ratio : {1.0, 2.0}) {
        // Device pixels for 80 logical pixels: 80 at ratio 1, 160 at ratio 2.
        const int size = qRound(80 * ratio);
        const QImage scaled = QPixmap(u":/assets/images/logo.png"_s)
                                  .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .toImage();
        const QPixmap logo = cardLogo(ratio);
        EXPECT_EQ(logo.devicePixelRatio(), ratio);
        // The logo must equal, pixel for pixel, the shipped image scaled smoothly to that size
        // with its aspect kept.
        EXPECT_EQ(logo.toImage(), scaled) << ratio;
    }
    // These ratios are checked only for size: 1.25 gives 100 by 100 device pixels, still 80 by 80
    // independent of the device.
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        const QPixmap logo = cardLogo(ratio);
        EXPECT_EQ(logo.size(), QSize(80, 80) * ratio) << ratio;
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(80, 80)) << ratio;
    }
}
