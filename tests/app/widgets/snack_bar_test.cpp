#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/focus_keeper.h"
#include "app/widgets/snack_bar.h"

using namespace Qt::StringLiterals;

namespace {

QRect inWindow(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

} // namespace

// A message about what the user just did never covers the control it was done with, nor the
// line of the form that control stands on: at the window's foot the bar stands above a button and
// above the taller field beside it, also while the button works and an unseen stand-in holds its
// focus; where the line stands higher, the bar stays at the foot.
TEST(SnackBarTest, neverCoversTheLineOfTheControlTheUserJustUsed)
{
    struct Case {
        const char* where;
        bool atTheFoot;
        bool busy;
    };
    for (const Case c : {Case{"at the foot", true, false}, Case{"at the foot, working", true, true},
                         Case{"at the top", false, false}}) {
        QWidget window;
        window.resize(800, 400);
        auto* layout = new QVBoxLayout(&window);
        auto* line = new QGridLayout;
        auto* field = new QLineEdit(&window);
        field->setMinimumHeight(60);
        auto* button = new QPushButton(u"حجز الامتحان"_s, &window);
        button->setFixedHeight(40);
        line->addWidget(field, 0, 0);
        line->addWidget(button, 0, 1, Qt::AlignBottom);
        layout->setContentsMargins(16, 16, 16, 16);
        if (c.atTheFoot)
            layout->addStretch();
        layout->addLayout(line);
        if (!c.atTheFoot)
            layout->addStretch();
        window.show();
        QApplication::setActiveWindow(&window);
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        FocusKeeper keeper(button);
        if (c.busy) {
            keeper.hold();
            button->setEnabled(false);
            ASSERT_NE(window.focusWidget(), button) << "the stand-in holds the focus";
        }
        const SnackBar* bar = SnackBar::show(button, u"تم حجز الامتحان بنجاح"_s, SnackBar::Kind::Success);
        EXPECT_FALSE(inWindow(*bar).intersects(inWindow(*button))) << c.where;
        EXPECT_FALSE(inWindow(*bar).intersects(inWindow(*field))) << c.where;
        EXPECT_TRUE(window.rect().contains(inWindow(*bar))) << c.where;
        if (!c.atTheFoot) {
            EXPECT_GT(inWindow(*bar).top(), window.height() / 2) << "a bar with nothing under it stays at the foot";
        }
    }
}
