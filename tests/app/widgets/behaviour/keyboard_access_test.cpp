/*
 * Tests of what keys do to buttons and fields: Return and keypad Enter press the focused button of
 * a page and of a FormDialogFrame, the drop-down keys press only buttons whose "buttonKind" marks
 * them as drawn like a field, and Tab passes from a field into a scroll area's content. Each test
 * builds its own page and makes it active through showActive before sending keys with QTest.
 * Presses are counted by a QSignalSpy on clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/widgets/form/form_dialog_frame.h"

using namespace Qt::StringLiterals;

namespace {

class KeyboardAccessTest : public ::testing::Test {
protected:
    // Shows the window and makes it the application's active window, so that focus set afterwards
    // on one of its widgets takes effect.
    static void showActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

TEST_F(KeyboardAccessTest, returnAndEnterPressTheFocusedButtonOfAPageAndOfADialog)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* save = new QPushButton(u"حفظ"_s, &page);
    auto* refresh = new QToolButton(&page);
    refresh->setToolTip(u"تحديث"_s);
    layout->addWidget(save);
    layout->addWidget(refresh);
    showActive(page);
    FormDialogFrame dialog({.title = u"إضافة كلية جديدة"_s}, &page);
    dialog.addField({.label = u"اسم الكلية *"_s});
    dialog.show();
    // The dialog is made active after the page; the loop below makes each button's own window
    // active again before focusing the button.
    QApplication::setActiveWindow(&dialog);

    struct Case {
        QAbstractButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Keypad Enter is sent with KeypadModifier, as a keypad sends it; the refresh button has only
    // a tooltip and no text.
    const std::vector<Case> cases{{save, Qt::Key_Return, Qt::NoModifier},
                                  {refresh, Qt::Key_Enter, Qt::KeypadModifier},
                                  {dialog.cancelButton(), Qt::Key_Return, Qt::NoModifier}};
    for (const Case& c : cases) {
        QApplication::setActiveWindow(c.button->window());
        c.button->setFocus();
        QSignalSpy clicked(c.button, &QAbstractButton::clicked);
        QTest::keyClick(c.button, c.key, c.modifiers);
        // Text and tooltip are joined because the save button has no tooltip and the refresh
        // button no text.
        EXPECT_EQ(clicked.count(), 1) << qPrintable(c.button->text() + c.button->toolTip());
    }
    // Return on the cancel button rejected the dialog as well as emitting clicked.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    save->setFocus();
    QSignalSpy clicked(save, &QAbstractButton::clicked);
    // Return with Control held must not count as a press.
    QTest::keyClick(save, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 0) << "a Return with a modifier is not a press";
}

// A button drawn as a field opens its picker by the keys that open a drop-down; another button
// takes none of them.
TEST_F(KeyboardAccessTest, theKeysOfADropDownPressAButtonDrawnAsAField)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    struct Case {
        QString kind;
        int presses;
    };
    // Three keys are sent to each button below: Alt+Down, F4 and Shift+F4. A field-drawn kind
    // expects 2 presses, so Shift+F4 is not one of them.
    const Case cases[] = {{u"field"_s, 2}, {u"periodPicker"_s, 2}, {u"outlined"_s, 0}};
    for (const Case& c : cases) {
        auto* button = new QPushButton(u"الفترة"_s, &page);
        button->setProperty("buttonKind", c.kind);
        layout->addWidget(button);
    }
    showActive(page);
    // findChildren yields the buttons in the order they were created, which is the order of cases,
    // so one index serves both.
    const QList<QPushButton*> buttons = page.findChildren<QPushButton*>();
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        QPushButton* button = buttons[index];
        button->setFocus();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(button, Qt::Key_F4);
        QTest::keyClick(button, Qt::Key_F4, Qt::ShiftModifier);
        EXPECT_EQ(clicked.count(), cases[index].presses) << qPrintable(cases[index].kind);
    }
}

TEST_F(KeyboardAccessTest, tabPassesFromAFieldStraightIntoTheScrolledContent)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* search = new QLineEdit(&page);
    auto* scroll = new QScrollArea(&page);
    auto* content = new QWidget;
    auto* inside = new QPushButton(u"إضافة قاعة"_s, content);
    new QVBoxLayout(content);
    content->layout()->addWidget(inside);
    scroll->setWidget(content);
    layout->addWidget(search);
    layout->addWidget(scroll);
    showActive(page);
    search->setFocus();

    QTest::keyClick(search, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), inside);
    // Tab reaches the button only because the area itself is no Tab stop.
    EXPECT_EQ(scroll->focusPolicy(), Qt::NoFocus);
}

} // namespace
