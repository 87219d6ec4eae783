/*
 * Tests the shared dialog layer. ResponsiveHelper sizes fonts and dialogs from the width of the
 * window a widget sits in. ResponsiveDialog puts content in a scroll area that grows to fit but
 * stays on the screen. ConfirmationDialog and CollegeMultiSelectDialog hand their answers to a
 * callback. Each callback writes into a std::optional<std::optional<T>>: the outer layer shows
 * whether the callback ran at all, and the inner one holds the answer, where none means cancelled.
 * Tests that check sizes or focus show a real window and process events first, because layout is
 * only settled after that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "app/dialogs/college_multi_select_dialog.h"
#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/open_modal.h"
#include "app/dialogs/responsive_dialog.h"
#include "app/dialogs/responsive_helper.h"
#include "app/dialogs/responsive_text.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ResponsiveHelper, classifiesWidthsAndScalesTextAndDialogs)
{
    struct Case {
        int width;
        ScreenType type;
        double font16;
        double dialogWidth;
    };
    // Each pair of rows sits on a boundary: 599 and 600 part Mobile from Tablet, and 1199 and 1200
    // part Desktop from LargeDesktop. A 16 font scales by 1.0, 1.1, 1.2 and 1.3. The dialog width
    // is 95% of 599, 480 at 600, 60% of 1199, and half of both 1200 and 1280, which shows the
    // large-desktop width still follows the window.
    const Case cases[] = {
        {599, ScreenType::Mobile, 16.0, 599 * 0.95},   {600, ScreenType::Tablet, 17.6, 480},
        {1199, ScreenType::Desktop, 19.2, 1199 * 0.6}, {1200, ScreenType::LargeDesktop, 20.8, 600},
        {1280, ScreenType::LargeDesktop, 20.8, 640},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.width, 600);
        // The child's own size is never set, so every expected value has to come from the width of
        // the window it sits in.
        auto* child = new QWidget(&window);
        const ResponsiveHelper& helper = ResponsiveHelper::instance();
        EXPECT_EQ(helper.screenType(child), c.type) << c.width;
        EXPECT_DOUBLE_EQ(helper.fontSize(child, 16), c.font16) << c.width;
        EXPECT_DOUBLE_EQ(helper.dialogWidth(child), c.dialogWidth) << c.width;
    }
    // toString gives the enum's qualified name, with the value in lower camel case.
    EXPECT_EQ(toString(ScreenType::LargeDesktop), u"ScreenType.largeDesktop"_s);
}

TEST(ResponsiveHelper, measuresADialogByTheWindowItOpensOver)
{
    QWidget window;
    window.resize(1280, 800);
    ConfirmationDialog dialog(u"t"_s, u"m"_s, u"c"_s, ConfirmationDialogType::Neutral, std::nullopt, &window);
    // Half of the 1280-wide window, as in the LargeDesktop rows above.
    EXPECT_EQ(dialog.width(), 640);
    // The text sits in the dialog, which is 640 wide. Alone that width would be Tablet (17.6), so
    // 20.8 shows the size follows the window the dialog opens over.
    ResponsiveText text(u"x"_s, 16, std::nullopt, std::nullopt, &dialog);
    EXPECT_DOUBLE_EQ(text.scaledFontSize(), 20.8);
}

TEST(ResponsiveDialog, growsToTheHeightOfItsWrappedLines)
{
    QWidget window;
    window.resize(1280, 800);
    window.show();
    ResponsiveDialog dialog(QStringLiteral("ملاحظات"), &window);
    // Narrower than the label's own preferred width, so its lines wrap more than its size hint says.
    dialog.setFixedWidth(240);
    auto* content = new QWidget;
    // Twelve copies of the sentence make a label that needs many lines at 240 pixels.
    auto* label = new QLabel(QStringLiteral("سطر طويل يلتف على عرض النافذة ").repeated(12), content);
    label->setWordWrap(true);
    (new QVBoxLayout(content))->addWidget(label);
    dialog.setContent(content);
    dialog.show();
    // Lets layout and the dialog's resize to its content run before the scroll bar is read.
    QCoreApplication::processEvents();

    // A maximum of 0 means nothing scrolls: the dialog grew tall enough for every wrapped line.
    EXPECT_EQ(dialog.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST(ResponsiveDialog, aLongFormOverAWindowAsTallAsTheScreenKeepsItsFrameOnTheScreen)
{
    // The available geometry leaves out the parts of the screen the desktop keeps for itself, so
    // it is the area a dialog frame may fill.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // A window that fills a low screen, its frame reaching past the screen's bottom.
    window.setGeometry(screen.left(), screen.top(), screen.width(), screen.height() + 20);
    window.show();
    ResponsiveDialog dialog(QStringLiteral("إضافة مستخدم جديد"), &window);
    auto* content = new QWidget;
    auto* fields = new QWidget(content);
    // Fields twice the screen's height can never fit, so the dialog has to stop at the screen and
    // scroll.
    fields->setFixedHeight(2 * screen.height());
    (new QVBoxLayout(content))->addWidget(fields);
    dialog.setContent(content);
    dialog.setButtonBar(new QPushButton(QStringLiteral("إضافة")));
    dialog.show();
    QCoreApplication::processEvents();

    // The frame includes the title bar, so this checks that the whole window, not only its client
    // area, stays on the screen; on failure it prints the frame's top and height.
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().y() << "+" << dialog.frameGeometry().height();
    EXPECT_GT(dialog.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0) << "the content scrolls instead";
}

TEST(ConfirmationDialog, answersTrueFalseOrNone)
{
    QWidget window;
    window.resize(1280, 800);
    struct Case {
        const char* action;
        std::optional<bool> expected;
    };
    // Escape gives no answer at all, which is kept apart from the false given by the cancel
    // button.
    const Case cases[] = {{"confirm", true}, {"cancel", false}, {"escape", std::nullopt}};
    for (const Case& c : cases) {
        // Stays empty unless the callback runs, so the ASSERT below also catches a dialog that
        // closes without calling back.
        std::optional<std::optional<bool>> answer;
        ConfirmationDialog* dialog =
            showConfirmationDialog(&window, u"title"_s, u"message"_s, u"confirm"_s, ConfirmationDialogType::Danger,
                                   [&answer](std::optional<bool> a) { answer = a; });
        // The dialog's buttons are found by their object names.
        if (QLatin1StringView(c.action) == "confirm"_L1)
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"confirmButton"_s), Qt::LeftButton);
        else if (QLatin1StringView(c.action) == "cancel"_L1)
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"cancelButton"_s), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_TRUE(answer.has_value()) << c.action;
        EXPECT_EQ(*answer, c.expected) << c.action;
    }
}

// Return as the dialog opens: a question before a loss answers "إلغاء", one that goes on with
// what the user started (an import, setting a password) answers yes.
TEST(ConfirmationDialog, returnAsItOpensGoesOnUnlessSomethingIsLost)
{
    QWidget window;
    window.resize(1280, 800);
    window.show();
    struct Case {
        ConfirmationDialogType type;
        bool answer;
    };
    const Case cases[] = {
        {ConfirmationDialogType::Danger, false},     {ConfirmationDialogType::Warning, false},
        {ConfirmationDialogType::Information, true}, {ConfirmationDialogType::Success, true},
        {ConfirmationDialogType::Neutral, true},
    };
    for (const Case& c : cases) {
        std::optional<std::optional<bool>> answer;
        ConfirmationDialog* dialog = showConfirmationDialog(&window, u"title"_s, u"message"_s, u"confirm"_s, c.type,
                                                            [&answer](std::optional<bool> a) { answer = a; });
        // Activating the dialog gives the focus to the button it chose as it opened. Return then
        // goes to that button, so the answer shows which button each type focuses.
        QApplication::setActiveWindow(dialog);
        ASSERT_NE(dialog->focusWidget(), nullptr) << toString(c.type).toStdString();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(answer.has_value()) << toString(c.type).toStdString();
        EXPECT_EQ(*answer, c.answer) << toString(c.type).toStdString();
    }
}

TEST(ConfirmationDialogStyle, followsTheKindUnlessAnIconIsGiven)
{
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Warning).color, QColor("#FF9800"));
    // Danger's default icon is Delete; the next line shows an icon given explicitly replaces the
    // default for that kind.
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Danger).icon, AppIcon::Delete);
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Warning, AppIcon::Logout).icon, AppIcon::Logout);
    // The circle colour carries an alpha of about 0.1, checked within 0.01.
    EXPECT_NEAR(ConfirmationDialogStyle::of(ConfirmationDialogType::Success).circle.alphaF(), 0.1, 0.01);
    EXPECT_EQ(toString(ConfirmationDialogType::Information), u"ConfirmationDialogType.information"_s);
}

TEST(CloseCurrentDialog, closesTheDialogHoldingTheContext)
{
    QWidget window;
    ConfirmationDialog* dialog =
        showConfirmationDialog(&window, u"t"_s, u"m"_s, u"c"_s, ConfirmationDialogType::Neutral, {});
    // Only a widget inside the dialog is passed in, so closeCurrentDialog has to find the dialog
    // from it.
    closeCurrentDialog(dialog->findChild<QPushButton*>(u"confirmButton"_s));
    EXPECT_FALSE(dialog->isVisible());
}

QList<IdAndName> threeColleges()
{
    // Three colleges with ids c1 to c3, used as the dialog's choices in each test below.
    return {{u"c1"_s, u"العلوم"_s}, {u"c2"_s, u"الهندسة"_s}, {u"c3"_s, u"الطب"_s}};
}

QCheckBox* collegeBox(const QDialog* dialog, const QString& id)
{
    // Each college's box is named "collegeBox_" followed by the college id.
    return dialog->findChild<QCheckBox*>(u"collegeBox_"_s + id);
}

void clickButton(const QDialog* dialog, const QString& name)
{
    auto* button = dialog->findChild<QPushButton*>(name);
    // A missing button stops this helper with a message naming the button, before the click.
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(CollegeMultiSelectDialog, givesTheIdsInTheOrderTheyWereChosen)
{
    QWidget window;
    std::optional<std::optional<QStringList>> result;
    // "gone" matches none of the three colleges, yet the result below keeps it in its first-given
    // place.
    auto* dialog = CollegeMultiSelectDialog::ask(&window, threeColleges(), {u"c2"_s, u"gone"_s},
                                                 [&result](std::optional<QStringList> ids) { result = ids; });
    EXPECT_EQ(dialog->windowTitle(), u"تحديد الكليات"_s);
    EXPECT_TRUE(collegeBox(dialog, u"c2"_s)->isChecked());
    collegeBox(dialog, u"c1"_s)->click();
    // The three clicks on c3 tick it, untick it and tick it again. It ends up after c1, so a box
    // that is ticked again goes to the end of the order.
    collegeBox(dialog, u"c3"_s)->click();
    collegeBox(dialog, u"c3"_s)->click();
    collegeBox(dialog, u"c3"_s)->click();
    clickButton(dialog, u"okButton"_s);
    ASSERT_TRUE(result.has_value());
    // The starting ids first, then c1, then c3, in the order they were last ticked.
    EXPECT_EQ(*result, QStringList({u"c2"_s, u"gone"_s, u"c1"_s, u"c3"_s}));
}

TEST(CollegeMultiSelectDialog, clearAllThenOkIsAnEmptyListWhileCancelIsNone)
{
    QWidget window;
    std::optional<std::optional<QStringList>> cleared;
    auto* first = CollegeMultiSelectDialog::ask(&window, threeColleges(), {u"c1"_s},
                                                [&cleared](std::optional<QStringList> ids) { cleared = ids; });
    clickButton(first, u"clearAllButton"_s);
    // Clear all unticks the boxes but leaves the dialog open.
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(collegeBox(first, u"c1"_s)->isChecked());
    clickButton(first, u"okButton"_s);
    // OK with nothing ticked gives an empty list, not none.
    EXPECT_EQ(cleared, std::optional<QStringList>(QStringList()));

    std::optional<std::optional<QStringList>> cancelled;
    auto* second = CollegeMultiSelectDialog::ask(&window, threeColleges(), {u"c1"_s},
                                                 [&cancelled](std::optional<QStringList> ids) { cancelled = ids; });
    clickButton(second, u"cancelButton"_s);
    ASSERT_TRUE(cancelled.has_value());
    // Cancel gives none, which a caller can tell apart from the empty list above.
    EXPECT_EQ(*cancelled, std::nullopt);
}

// The e-exam report's form: "كل الكليات" stands for the empty selection, and closing the dialog
// any way keeps the ticks made in it.
TEST(CollegeMultiSelectDialog, theAllCollegesBoxEmptiesTheSelectionAndClosingKeepsTheTicks)
{
    QWidget window;
    std::optional<std::optional<QStringList>> result;
    auto* dialog = CollegeMultiSelectDialog::ask(
        &window, threeColleges(), {u"c2"_s}, [&result](std::optional<QStringList> ids) { result = ids; },
        CollegeMultiSelectDialog::Kind::AllCollegesBox);
    auto* all = dialog->findChild<QCheckBox*>(u"allCollegesBox"_s);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u"اختر الكليات"_s);
    EXPECT_EQ(all->text(), u"كل الكليات"_s);
    // Unticked as the dialog opens, because the starting selection (c2) is not empty.
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(dialog->findChild<QPushButton*>(u"cancelButton"_s), nullptr);

    all->click();
    EXPECT_TRUE(all->isChecked());
    // Ticking the all box empties the selection, so c2 is unticked.
    EXPECT_FALSE(collegeBox(dialog, u"c2"_s)->isChecked());
    all->click();
    EXPECT_TRUE(all->isChecked()) << "unticking it does nothing";

    collegeBox(dialog, u"c3"_s)->click();
    collegeBox(dialog, u"c1"_s)->click();
    // Ticking any college unticks the all box again.
    EXPECT_FALSE(all->isChecked());
    // In this kind, rejecting still reports the ticks, in the order they were made, rather than
    // none.
    dialog->reject();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList({u"c3"_s, u"c1"_s}));
}

} // namespace
