#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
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

namespace {

TEST(ResponsiveHelper, classifiesWidthsAndScalesTextAndDialogs)
{
    struct Case {
        int width;
        ScreenType type;
        double font16;
        double dialogWidth;
    };
    const Case cases[] = {
        {599, ScreenType::Mobile, 16.0, 599 * 0.95},   {600, ScreenType::Tablet, 17.6, 480},
        {1199, ScreenType::Desktop, 19.2, 1199 * 0.6}, {1200, ScreenType::LargeDesktop, 20.8, 600},
        {1280, ScreenType::LargeDesktop, 20.8, 640},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.width, 600);
        auto* child = new QWidget(&window);
        const ResponsiveHelper& helper = ResponsiveHelper::instance();
        EXPECT_EQ(helper.screenType(child), c.type) << c.width;
        EXPECT_DOUBLE_EQ(helper.fontSize(child, 16), c.font16) << c.width;
        EXPECT_DOUBLE_EQ(helper.dialogWidth(child), c.dialogWidth) << c.width;
    }
    EXPECT_EQ(toString(ScreenType::LargeDesktop), "ScreenType.largeDesktop");
}

TEST(ResponsiveHelper, measuresADialogByTheWindowItOpensOver)
{
    QWidget window;
    window.resize(1280, 800);
    ConfirmationDialog dialog("t", "m", "c", ConfirmationDialogType::Neutral, std::nullopt, &window);
    EXPECT_EQ(dialog.width(), 640);
    ResponsiveText text("x", 16, std::nullopt, std::nullopt, &dialog);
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
    auto* label = new QLabel(QString(QStringLiteral("سطر طويل يلتف على عرض النافذة ")).repeated(12), content);
    label->setWordWrap(true);
    (new QVBoxLayout(content))->addWidget(label);
    dialog.setContent(content);
    dialog.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(dialog.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST(ConfirmationDialog, answersTrueFalseOrNone)
{
    QWidget window;
    window.resize(1280, 800);
    struct Case {
        const char* action;
        std::optional<bool> expected;
    };
    const Case cases[] = {{"confirm", true}, {"cancel", false}, {"escape", std::nullopt}};
    for (const Case& c : cases) {
        std::optional<std::optional<bool>> answer;
        ConfirmationDialog* dialog =
            showConfirmationDialog(&window, "title", "message", "confirm", ConfirmationDialogType::Danger,
                                   [&answer](std::optional<bool> a) { answer = a; });
        if (QString(c.action) == "confirm")
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        else if (QString(c.action) == "cancel")
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_TRUE(answer.has_value()) << c.action;
        EXPECT_EQ(*answer, c.expected) << c.action;
    }
}

TEST(ConfirmationDialogStyle, followsTheKindUnlessAnIconIsGiven)
{
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Warning).color, QColor("#FF9800"));
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Danger).icon, AppIcon::Delete);
    EXPECT_EQ(ConfirmationDialogStyle::of(ConfirmationDialogType::Warning, AppIcon::Logout).icon, AppIcon::Logout);
    EXPECT_NEAR(ConfirmationDialogStyle::of(ConfirmationDialogType::Success).circle.alphaF(), 0.1, 0.01);
    EXPECT_EQ(toString(ConfirmationDialogType::Information), "ConfirmationDialogType.information");
}

TEST(CloseCurrentDialog, closesTheDialogHoldingTheContext)
{
    QWidget window;
    ConfirmationDialog* dialog = showConfirmationDialog(&window, "t", "m", "c", ConfirmationDialogType::Neutral, {});
    closeCurrentDialog(dialog->confirmButton());
    EXPECT_FALSE(dialog->isVisible());
}

std::vector<College> threeColleges()
{
    return {{"c1", RequiredText("العلوم"), {}}, {"c2", RequiredText("الهندسة"), {}}, {"c3", RequiredText("الطب"), {}}};
}

TEST(CollegeMultiSelectDialog, givesTheIdsInTheOrderTheyWereChosen)
{
    QWidget window;
    std::optional<std::optional<QStringList>> result;
    auto* dialog = CollegeMultiSelectDialog::ask(&window, threeColleges(), {"c2", "gone"},
                                                 [&result](std::optional<QStringList> ids) { result = ids; });
    EXPECT_TRUE(dialog->checkBoxFor("c2")->isChecked());
    dialog->checkBoxFor("c1")->click();
    dialog->checkBoxFor("c3")->click();
    dialog->checkBoxFor("c3")->click();
    dialog->checkBoxFor("c3")->click();
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList({"c2", "gone", "c1", "c3"}));
}

TEST(CollegeMultiSelectDialog, clearAllThenOkIsAnEmptyListWhileCancelIsNone)
{
    QWidget window;
    std::optional<std::optional<QStringList>> cleared;
    auto* first = CollegeMultiSelectDialog::ask(&window, threeColleges(), {"c1"},
                                                [&cleared](std::optional<QStringList> ids) { cleared = ids; });
    QTest::mouseClick(first->clearAllButton(), Qt::LeftButton);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->checkBoxFor("c1")->isChecked());
    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    EXPECT_EQ(cleared, std::optional<QStringList>(QStringList()));

    std::optional<std::optional<QStringList>> cancelled;
    auto* second = CollegeMultiSelectDialog::ask(&window, threeColleges(), {"c1"},
                                                 [&cancelled](std::optional<QStringList> ids) { cancelled = ids; });
    QTest::mouseClick(second->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(*cancelled, std::nullopt);
}

} // namespace
