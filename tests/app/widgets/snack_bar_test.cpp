#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/snack_bar.h"

using namespace Qt::StringLiterals;

namespace {

QRect inWindow(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

} // namespace

// A message about what the user just did never covers the control it was done with: the bar
// stands above a button at the window's foot, and at the foot where the control stands higher.
TEST(SnackBarTest, neverCoversTheControlTheUserJustUsed)
{
    struct Case {
        const char* where;
        bool atTheFoot;
    };
    for (const Case c : {Case{"at the foot", true}, Case{"at the top", false}}) {
        QWidget window;
        window.resize(800, 400);
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        auto* button = new QPushButton(u"حجز الامتحان"_s, &window);
        layout->setContentsMargins(16, 16, 16, 16);
        if (c.atTheFoot)
            layout->addStretch();
        layout->addWidget(field);
        layout->addWidget(button);
        if (!c.atTheFoot)
            layout->addStretch();
        window.show();
        QApplication::setActiveWindow(&window);
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const SnackBar* bar = SnackBar::show(button, u"تم حجز الامتحان بنجاح"_s, SnackBar::Kind::Success);
        EXPECT_FALSE(inWindow(*bar).intersects(inWindow(*button))) << c.where;
        EXPECT_TRUE(window.rect().contains(inWindow(*bar))) << c.where;
        if (!c.atTheFoot)
            EXPECT_GT(inWindow(*bar).top(), window.height() / 2) << "a bar with nothing under it stays at the foot";
    }
}
