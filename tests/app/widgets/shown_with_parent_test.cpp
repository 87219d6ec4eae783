#include <gtest/gtest.h>

#include <QWidget>

#include "app/widgets/shown_with_parent.h"

namespace {

// Whatever the order, the widget ends as asked once its parent shows; before that, a widget left
// to show with its parent is not styled yet.
TEST(ShownWithParent, theWidgetEndsAsAskedAndWaitsForAParentNotShownYet)
{
    struct Case {
        const char* name;
        bool parentShownFirst;
        bool hiddenBefore;
        bool shown;
    };
    const Case cases[] = {
        {"a new widget in a page not shown yet", false, false, true},
        {"a hidden widget in a page not shown yet", false, true, true},
        {"a new widget in a shown page", true, false, true},
        {"a hidden widget in a shown page", true, true, true},
        {"hidden in a page not shown yet", false, false, false},
        {"hidden in a shown page", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(200, 100);
        if (c.parentShownFirst)
            parent.show();
        auto* widget = new QWidget(&parent);
        if (c.hiddenBefore)
            widget->hide();
        setShownWithParent(widget, c.shown);
        if (!c.parentShownFirst && !c.hiddenBefore) {
            EXPECT_FALSE(widget->testAttribute(Qt::WA_WState_Polished));
        }
        parent.show();
        EXPECT_EQ(widget->isVisible(), c.shown);
    }
}

} // namespace
