/*
 * Tests for FormDialogFrame, a dialog that builds its fields and rows through addField and addRow
 * and reports Return or the submit button through submitRequested. The dialog stays open when it
 * asks for a submit and closes only on cancel. The tests cover Tab order and first focus, and
 * focus moving to the first field with an error after a refused submit. They also check the busy
 * state, error lines that keep the field's height, the character counter, and that a long or
 * growing form fits its window with its buttons always in view.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/busy_button.h"
#include "app/widgets/form/field_support_line.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/form_dialog_frame.h"
#include "app/widgets/form/form_row.h"
#include "support/form_field_access.h"
#include "support/typing.h"

namespace {

// A 500-pixel add dialog with a limited, hinted name field and a plain capacity field, shown
// before each test.
class FormDialogFrameTest : public ::testing::Test {
protected:
    FormDialogFrameTest()
    {
        frame.show();
        QTest::qWait(0);
    }

    QWidget window;
    // The dialog is built with window as its parent. Declaring window first makes it exist before
    // the frame that uses it.
    FormDialogFrame frame{{.title = QStringLiteral("إضافة قاعة جديدة"), .submitText = CommonTexts::add, .width = 500},
                          &window};
    // maxLength 50 gives this field the counter and the typing limit checked below.
    FormField* name = frame.addField({.label = QStringLiteral("اسم القاعة *"),
                                      .hint = QStringLiteral("أدخل اسم القاعة"),
                                      .iconName = QStringLiteral("meeting_room"),
                                      .helpText = QStringLiteral("يجب أن يكون الاسم واضحاً ومميزاً"),
                                      .maxLength = 50});
    FormField* capacity = frame.addField({.label = QStringLiteral("سعة القاعة *")});
};

TEST_F(FormDialogFrameTest, enterInAFieldOrTheSubmitButtonAsksForASubmit)
{
    QSignalSpy submits(&frame, &FormDialogFrame::submitRequested);
    // One Return in a field and one click on the button should each ask for one submit.
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(frame.submitButton(), Qt::LeftButton);
    EXPECT_EQ(submits.count(), 2);
    EXPECT_TRUE(frame.isVisible()) << "the page decides when the dialog closes";
    EXPECT_EQ(frame.submitButton()->text(), CommonTexts::add);
    EXPECT_EQ(frame.cancelButton()->text(), CommonTexts::cancel);

    QTest::mouseClick(frame.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(frame.isVisible());
    // Cancelling closes the dialog with a false outcome.
    EXPECT_FALSE(frame.outcome());
}

// A form whose last step is a drop-down (the user's role, the college) is sent by Return there as
// from a text field; a text field's Return asks once, not again through the dialog, and Return in
// the open list only chooses.
TEST_F(FormDialogFrameTest, returnInAClosedDropDownAsksForASubmitOnce)
{
    // The combo has no parent here. addRow places it in the dialog.
    auto* role = new FormCombo;
    role->setChoices({{QStringLiteral("مندوب الكلية")}, {QStringLiteral("مسؤول امتحانات")}});
    frame.addRow(QStringLiteral("دور المستخدم *"), role);
    // The frame must be the active window for the key clicks below to reach the focused combo.
    QApplication::setActiveWindow(&frame);
    QSignalSpy submits(&frame, &FormDialogFrame::submitRequested);

    role->setFocus(Qt::TabFocusReason);
    // F4 opens the list, and the list's own Down and Return then choose entry 1.
    QTest::keyClick(role, Qt::Key_F4);
    ASSERT_TRUE(role->view()->isVisible());
    QTest::keyClick(role->view(), Qt::Key_Down);
    QTest::keyClick(role->view(), Qt::Key_Return);
    EXPECT_EQ(submits.count(), 0) << "the open list's Return chooses";
    EXPECT_EQ(role->currentIndex(), 1);

    // With the list closed, the same Return asks for a submit.
    QTest::keyClick(role, Qt::Key_Return);
    EXPECT_EQ(submits.count(), 1) << "the closed drop-down's Return";
    name->lineEdit()->setFocus(Qt::TabFocusReason);
    // The keypad's Enter counts as Return, and the count must rise by one, not two.
    QTest::keyClick(name->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(submits.count(), 2) << "a text field's Return, once";
    role->setFocus(Qt::TabFocusReason);
    // Ctrl+Return on the closed drop-down does not ask for a submit.
    QTest::keyClick(role, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(submits.count(), 2);
}

// The buttons are made before the fields; Tab still reads the fields first, then "إلغاء" and
// the submit button as they stand from the right, and the dialog opens on its first field.
TEST(FormDialogFrameFocusTest, opensOnItsFirstFieldAndTabReadsTheFieldsThenTheButtons)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* frame = new FormDialogFrame({.title = QStringLiteral("إضافة قاعة جديدة")}, &window);
    FormField* name = frame->addField({.label = QStringLiteral("اسم القاعة *")});
    FormField* capacity = frame->addField({.label = QStringLiteral("سعة القاعة *")});
    frame->open();
    QApplication::setActiveWindow(frame);
    ASSERT_EQ(QApplication::focusWidget(), name->lineEdit());

    QList<QWidget*> order;
    // Four Tabs from the name field should visit capacity, cancel and submit, then wrap back to
    // the name field.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{capacity->lineEdit(), frame->cancelButton(), frame->submitButton(),
                                   name->lineEdit()};
    EXPECT_EQ(order, expected);
    delete frame;
}

// A refused submit from the button puts the focus in the first field to mend, as the form reads,
// a drop-down included; a form without errors leaves it where it was.
TEST(FormDialogFrameFocusTest, aRefusedSubmitFocusesTheFirstFieldToMend)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    FormDialogFrame frame({.title = QStringLiteral("إضافة قاعة جديدة")}, &window);
    FormField* name = frame.addField({.label = QStringLiteral("اسم القاعة *")});
    auto* kind = new FormCombo;
    FormRow* kindRow = frame.addRow(QStringLiteral("نوع القاعة *"), kind);
    FormField* capacity = frame.addField({.label = QStringLiteral("سعة القاعة *")});
    struct Case {
        bool nameWrong;
        bool kindWrong;
        bool capacityWrong;
        QWidget* mended;
    };
    // Focus goes to the earliest field with an error in form order, so kind beats capacity and
    // name beats both. With no errors, focus stays on the submit button.
    const Case cases[] = {
        {false, false, true, capacity->lineEdit()},
        {false, true, true, kind},
        {true, false, true, name->lineEdit()},
        {false, false, false, frame.submitButton()},
    };
    // The slot reads the case through this pointer, which is set just before each Return.
    const Case* current = nullptr;
    // The errors are set inside the submitRequested handler, which stands in for the page checking
    // the form.
    QObject::connect(&frame, &FormDialogFrame::submitRequested, &frame, [&] {
        name->setError(current->nameWrong ? std::optional(QStringLiteral("اسم القاعة مطلوب")) : std::nullopt);
        kindRow->setError(current->kindWrong ? std::optional(QStringLiteral("اختر النوع")) : std::nullopt);
        capacity->setError(current->capacityWrong ? std::optional(QStringLiteral("سعة القاعة مطلوبة")) : std::nullopt);
    });
    frame.show();
    QApplication::setActiveWindow(&frame);
    for (const Case& c : cases) {
        current = &c;
        frame.submitButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(frame.submitButton(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.mended) << c.nameWrong << c.kindWrong << c.capacityWrong;
    }
}

TEST_F(FormDialogFrameTest, whileBusyNothingCanBeEditedOrSubmittedAgain)
{
    QSignalSpy submits(&frame, &FormDialogFrame::submitRequested);
    frame.setBusy(true);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(capacity->isEnabled());
    EXPECT_FALSE(frame.cancelButton()->isEnabled());
    EXPECT_FALSE(frame.submitButton()->isEnabled());
    // While busy, the submit button shows a spinning ring in place of its text.
    EXPECT_TRUE(frame.submitButton()->text().isEmpty()) << "the ring stands in for the text";
    // Even a Return in a field must not ask for a second submit.
    QTest::keyClick(capacity->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submits.count(), 0);

    frame.setBusy(false);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(frame.submitButton()->text(), CommonTexts::add);
}

TEST_F(FormDialogFrameTest, errorLinesKeepTheFormsHeight)
{
    const int nameHeight = name->sizeHint().height();
    const int capacityHeight = capacity->sizeHint().height();
    capacity->setError(QStringLiteral("سعة القاعة مطلوبة"));
    name->setError(QStringLiteral("اسم القاعة مطلوب"));
    EXPECT_EQ(capacity->error(), QStringLiteral("سعة القاعة مطلوبة"));
    // The error line replaces the help line, so the name field's height does not change.
    EXPECT_EQ(name->sizeHint().height(), nameHeight) << "the error stands in for the help line";
    EXPECT_EQ(capacity->sizeHint().height(), capacityHeight);
    // Typing into the field removes its error.
    typeText(capacity->lineEdit(), QStringLiteral("1"));
    EXPECT_EQ(capacity->error(), std::nullopt) << "typing clears the error";
    EXPECT_EQ(capacity->sizeHint().height(), capacityHeight);
}

TEST_F(FormDialogFrameTest, aLimitedFieldCountsAndStopsAtItsMaximum)
{
    typeText(name->lineEdit(), QStringLiteral("قاعة A1"));
    // "قاعة A1" is 7 characters, so the counter reads 7 of the limit of 50.
    EXPECT_EQ(shownCounter(name), QStringLiteral("7/50"));
    // Sixty more characters would make 67, but the field stops at 50.
    typeText(name->lineEdit(), QString(60, QLatin1Char('x')));
    EXPECT_EQ(name->text().size(), 50);
    EXPECT_EQ(shownCounter(name), QStringLiteral("50/50"));
    // Capacity has no maxLength, so it shows no counter.
    EXPECT_TRUE(shownCounter(capacity).isEmpty());
}

// Where a user meets the dialog: the buttons in view below the fields, nothing beside the window.
void expectFitsItsWindow(const FormDialogFrame& frame, const QWidget& window, const char* when)
{
    EXPECT_LE(frame.width(), window.width()) << when;
    EXPECT_LE(frame.height(), window.height()) << when;
    // The scrolling content is found by its object name.
    const auto* area = frame.findChild<QScrollArea*>(QStringLiteral("dialogContentArea"));
    // This ASSERT returns from the helper only, and the calling test goes on.
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << when;
    EXPECT_LE(area->widget()->width(), area->viewport()->width()) << when;
    const QWidget* buttons[] = {frame.submitButton(), frame.cancelButton()};
    for (const QWidget* button : buttons) {
        EXPECT_FALSE(area->isAncestorOf(button)) << "the buttons never scroll away: " << when;
        EXPECT_TRUE(button->isVisible()) << when;
        EXPECT_TRUE(frame.rect().contains(QRect(button->mapTo(&frame, QPoint(0, 0)), button->size()))) << when;
    }
}

TEST(FormDialogFrameFitTest, aLongFormFitsItsWindowWithItsButtonsInViewAsLinesAppear)
{
    const QString longName = QStringLiteral("كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي "
                                            "وتطبيقاتها الصناعية والطبية");
    // A short 600-pixel window and a taller one, both too small to show every line of the form at
    // once.
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        QWidget window;
        window.resize(size);
        window.show();
        FormDialogFrame frame({.title = QStringLiteral("إضافة مستخدم جديد"), .width = 500}, &window);
        QList<FormField*> fields;
        for (int i = 0; i < 4; ++i)
            fields.append(frame.addField({.label = QStringLiteral("الاسم الكامل *")}));
        auto* combo = new FormCombo;
        combo->addItem(longName);
        FormRow* row = frame.addRow(QStringLiteral("الكلية *"), combo, QStringLiteral("اختر الكلية"));
        // The row and the preview start hidden, so the first check is made on the smaller form.
        row->hide();
        auto* preview = new QLabel(QStringLiteral("فئة القاعة: كبيرة (120 مقعد)"));
        preview->hide();
        frame.addWidget(preview);
        frame.show();
        QTest::qWait(0);
        expectFitsItsWindow(frame, window, "opened");

        // Showing the row, the preview and an error under every field makes the form as tall as it
        // gets.
        row->show();
        preview->show();
        for (FormField* field : fields)
            field->setError(QStringLiteral("الاسم الكامل مطلوب"));
        QTest::qWait(0);
        expectFitsItsWindow(frame, window, "lines shown");
        // The row with longName must not widen the dialog.
        EXPECT_LE(combo->width(), frame.width());
    }
}

TEST(FormDialogFrameFitTest, aShortFormGrowsWithALineThatAppears)
{
    QWidget window;
    window.resize(1280, 800);
    window.show();
    FormDialogFrame frame({.title = QStringLiteral("إضافة قاعة جديدة"), .width = 500}, &window);
    frame.addField({.label = QStringLiteral("سعة القاعة *")});
    auto* preview = new QLabel(QStringLiteral("فئة القاعة: كبيرة (120 مقعد)"));
    preview->hide();
    frame.addWidget(preview);
    frame.show();
    QTest::qWait(0);
    // The height is taken before the preview line appears.
    const int before = frame.height();
    preview->show();
    QTest::qWait(0);
    // A form that fits grows to show the new line in place of scrolling it.
    EXPECT_GT(frame.height(), before);
    expectFitsItsWindow(frame, window, "preview shown");
}

} // namespace
