/*
 * Checks the wheel over inputs inside a scrolled form: over an unfocused combo, spin box or date
 * edit it scrolls the form and leaves values unchanged, while a focused input steps its value. The
 * fixture builds one form with known values, a combo at index 1, a spin box at 50 and a fixed
 * date, and focuses the name field so that none of the checked inputs holds focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/widgets/form/form_combo.h"

using namespace Qt::StringLiterals;

namespace {

// One notch of the wheel, downwards, over the middle of the widget.
void turnWheelOver(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // An angle delta of -120 on the y axis is one notch downwards; the event carries both the
    // local centre and its global position.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

class WheelGuardTest : public ::testing::Test {
protected:
    WheelGuardTest()
    {
        auto* form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        for (const QString& text : {u"مدير النظام"_s, u"مندوب الكلية"_s, u"مراقب جدول الامتحان"_s})
            combo->addItem(text);
        combo->setCurrentIndex(1);
        spin->setRange(0, 100);
        spin->setValue(50);
        date->setDate(QDate(2026, 6, 15));
        layout->addWidget(name);
        layout->addWidget(combo);
        layout->addWidget(spin);
        layout->addWidget(date);
        // The spacing makes the form far taller than the 300-pixel area, so a downward notch
        // always has room to scroll.
        layout->addSpacing(2000);
        scroll.setWidget(form);
        scroll.setWidgetResizable(true);
        scroll.resize(400, 300);
        scroll.show();
        QApplication::setActiveWindow(&scroll);
        name->setFocus();
        // Lets pending show and layout events run before any wheel is turned.
        QTest::qWait(0);
    }

    [[nodiscard]] int scrolled() const { return scroll.verticalScrollBar()->value(); }

    QScrollArea scroll;
    QLineEdit* name = new QLineEdit;
    FormCombo* combo = new FormCombo;
    QSpinBox* spin = new QSpinBox;
    QDateEdit* date = new QDateEdit;
};

TEST_F(WheelGuardTest, overAnUnfocusedInputTheWheelScrollsTheFormAndChangesNothing)
{
    // The spin box's first child widget is included, so a wheel landing on a part inside the spin
    // box is checked too.
    QWidget* inputs[] = {combo, spin, spin->findChild<QWidget*>(), date};
    for (QWidget* input : inputs) {
        const int before = scrolled();
        turnWheelOver(input);
        EXPECT_GT(scrolled(), before) << input->metaObject()->className();
    }
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(spin->value(), 50);
    EXPECT_EQ(date->date(), QDate(2026, 6, 15));
}

TEST_F(WheelGuardTest, theWheelStepsAnInputTheUserChoseAndNeverGivesFocusItself)
{
    // StrongFocus takes focus by Tab and click but not by the wheel, which WheelFocus would add.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(spin->focusPolicy(), Qt::StrongFocus);
    combo->setFocus();
    turnWheelOver(combo);
    EXPECT_NE(combo->currentIndex(), 1);
    spin->setFocus();
    turnWheelOver(spin);
    EXPECT_NE(spin->value(), 50);
}

} // namespace
