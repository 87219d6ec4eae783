/*
 * Checks that setLoading swaps the line edit's leading action icon for a turning ring and puts the
 * icon back afterwards, and that a field without an icon stays not loading. Icons are compared by
 * their cache keys.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "app/widgets/form_field.h"

using namespace Qt::StringLiterals;

namespace {

qint64 leadingIconKey(const FormField& field)
{
    // Needs the line edit to hold at least one action, since constFirst on an empty list is
    // undefined.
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
    // One changed key only shows the icon was replaced, so this waits up to 2000 ms for a later
    // frame to differ.
    EXPECT_TRUE(QTest::qWaitFor([&] { return leadingIconKey(field) != firstFrame; }, 2000)) << "the ring turns";

    field.setLoading(false);
    EXPECT_FALSE(field.isLoading());
    EXPECT_EQ(leadingIconKey(field), icon);
}

TEST(FormFieldLoadingTest, aFieldWithoutAnIconShowsNoRing)
{
    QWidget window;
    FormField field({.label = u"الاسم"_s}, &window);
    field.setLoading(true);
    EXPECT_FALSE(field.isLoading());
    EXPECT_TRUE(field.lineEdit()->actions().isEmpty());
}
