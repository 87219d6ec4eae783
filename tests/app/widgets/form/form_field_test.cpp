/*
 * Tests for FormField: its loading ring, shown only when the field has a leading icon, and the eye
 * button of a field whose text can be hidden. The eye must be reachable by Tab, name its field in
 * its tooltip, answer Space and Return, and draw the theme's focus colour only while it has focus.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_theme.h"
#include "app/widgets/form/form_field.h"

using namespace Qt::StringLiterals;

namespace {

// Compares icons by their cache key, so any change of icon, even to a new ring frame, gives a
// different key.
qint64 leadingIconKey(const FormField& field)
{
    return field.lineEdit()->actions().constFirst()->icon().cacheKey();
}

} // namespace

TEST(FormFieldLoadingTest, aTurningRingStandsInForTheIconAndTheIconComesBack)
{
    QWidget window;
    FormField field({.label = u"البرنامج *"_s, .iconName = u"computer"_s}, &window);
    window.show();
    const qint64 icon = leadingIconKey(field);

    field.setLoading(true);
    EXPECT_TRUE(field.isLoading());
    const qint64 firstFrame = leadingIconKey(field);
    EXPECT_NE(firstFrame, icon);
    // A change of key within two seconds shows that the ring is turning and not a single still
    // image.
    EXPECT_TRUE(QTest::qWaitFor([&] { return leadingIconKey(field) != firstFrame; }, 2000)) << "the ring turns";

    field.setLoading(false);
    EXPECT_FALSE(field.isLoading());
    // When loading ends, the field's original icon comes back, with the same cache key as before.
    EXPECT_EQ(leadingIconKey(field), icon);
}

TEST(FormFieldLoadingTest, aFieldWithoutAnIconShowsNoRing)
{
    QWidget window;
    FormField field({.label = u"الاسم"_s}, &window);
    // With no iconName there is no leading icon for the ring to replace, so loading is refused and
    // the line edit has no actions.
    field.setLoading(true);
    EXPECT_FALSE(field.isLoading());
    EXPECT_TRUE(field.lineEdit()->actions().isEmpty());
}

namespace {

// Looks for at least one pixel of exactly the given colour in a grab of the widget.
bool drawsColour(QWidget* widget, const QColor& colour)
{
    const QImage picture = widget->grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// The eye the mouse uses is reached by Tab after the input, says what it does to which field,
// shows the text on Space and Return, and draws the theme's ring while it has the focus.
TEST(FormFieldToggleTest, theEyeIsATabStopAfterTheInputNamedAfterItsField)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* password = new FormField({.label = u"كلمة المرور الجديدة *"_s, .obscurable = true}, &window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(password);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    password->lineEdit()->setFocus(Qt::TabFocusReason);
    auto* eye = password->findChild<QToolButton*>(u"visibilityToggle"_s);
    ASSERT_NE(eye, nullptr);
    // While the input has focus, the eye draws no focus ring.
    EXPECT_FALSE(drawsColour(eye, AppTheme::focus));

    QTest::keyClick(password->lineEdit(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), eye);
    EXPECT_TRUE(drawsColour(eye, AppTheme::focus)) << "the ring";
    // The tooltip joins the action with the field's label, without its star.
    EXPECT_EQ(eye->toolTip(), u"إظهار كلمة المرور الجديدة"_s);
    QTest::keyClick(eye, Qt::Key_Space);
    EXPECT_FALSE(password->isObscured());
    EXPECT_EQ(eye->toolTip(), u"إخفاء كلمة المرور الجديدة"_s);
    QTest::keyClick(eye, Qt::Key_Return);
    EXPECT_TRUE(password->isObscured());

    // The eye is followed in Tab order by the next widget in the window.
    QTest::keyClick(eye, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}
