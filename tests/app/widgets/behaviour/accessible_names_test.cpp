#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString accessibleNameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class AccessibleNamesTest : public ::testing::Test {
protected:
    QWidget page;
    QVBoxLayout* layout = new QVBoxLayout(&page);
};

} // namespace

// An icon button reads its tooltip, and follows it when the tooltip changes; a name the page gave
// stays, and a button with text reads its text.
TEST_F(AccessibleNamesTest, anIconButtonReadsItsTooltipUnlessItWasNamed)
{
    auto* toggle = new QToolButton(&page);
    toggle->setToolTip(u"إظهار كلمة المرور"_s);
    auto* named = new QToolButton(&page);
    named->setAccessibleName(u"رجوع"_s);
    named->setToolTip(u"العودة للمركز"_s);
    auto* texted = new QToolButton(&page);
    texted->setText(u"حفظ"_s);
    texted->setToolTip(u"حفظ التغييرات"_s);
    page.show();

    EXPECT_EQ(accessibleNameOf(toggle), u"إظهار كلمة المرور"_s);
    toggle->setToolTip(u"إخفاء كلمة المرور"_s);
    EXPECT_EQ(accessibleNameOf(toggle), u"إخفاء كلمة المرور"_s);
    toggle->setToolTip({});
    EXPECT_EQ(accessibleNameOf(toggle), QString());
    EXPECT_EQ(accessibleNameOf(named), u"رجوع"_s);
    EXPECT_EQ(accessibleNameOf(texted), u"حفظ"_s);
}

// A button drawn by its labels (a card) reads what they say; a field reads its label, and its hint
// only where no label names it.
TEST_F(AccessibleNamesTest, cardsReadTheirLabelsAndFieldsTheirLabelBeforeTheirHint)
{
    auto* card = new QToolButton(&page);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->addWidget(new QLabel(u"<b>تقرير المراقبين</b>"_s, card));
    cardLayout->addWidget(new QLabel(u"توزيع المراقبين على القاعات"_s, card));
    auto* label = new QLabel(u"البريد الإلكتروني *"_s, &page);
    auto* labelled = new QLineEdit(&page);
    labelled->setPlaceholderText(u"user@college.edu"_s);
    label->setBuddy(labelled);
    auto* search = new QLineEdit(&page);
    search->setPlaceholderText(u"بحث..."_s);
    for (QWidget* widget : {static_cast<QWidget*>(card), static_cast<QWidget*>(label), static_cast<QWidget*>(labelled),
                            static_cast<QWidget*>(search)})
        layout->addWidget(widget);
    page.show();

    EXPECT_EQ(accessibleNameOf(card), u"تقرير المراقبين توزيع المراقبين على القاعات"_s);
    EXPECT_EQ(accessibleNameOf(labelled), u"البريد الإلكتروني *"_s);
    EXPECT_EQ(accessibleNameOf(search), u"بحث..."_s);
}
