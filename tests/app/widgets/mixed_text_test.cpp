#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/notice_dialog.h"
#include "app/theme/app_theme.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/form/choice_field.h"
#include "app/widgets/form/field_line_edit.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/info_box.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/stored_text_label.h"
#include "support/delegate_text.h"
#include "support/drawn_order.h"
#include "support/shown_text.h"

using namespace Qt::StringLiterals;

namespace {

// A text and how a reader must see a piece of it: left to right as written, or (a seat range)
// right to left, its first seat on the right; a quoted piece between its quotation marks.
struct MixedText {
    QString text;
    QString piece;
    bool rightToLeft = false;
    bool quoted = false;
};

// The names, places and units that mix Arabic with Latin letters, digits and signs.
const MixedText mixedTexts[] = {
    {u"البرمجة بلغة C++"_s, u"C++"_s},
    {u"مقدمة في C#"_s, u"C#"_s},
    {u"Programming in C++"_s, u"Programming in C++"_s},
    {u"<Main Campus>"_s, u"<Main Campus>"_s},
    {u"قاعة A1"_s, u"A1"_s},
    {u"تاريخ الامتحان 2026/12/17"_s, u"2026/12/17"_s},
    {u"يبدأ 08:30 ص"_s, u"08:30"_s},
    {u"قاعة 1: 21 - 40"_s, u"21 - 40"_s, true},
    {u"تمت إضافة المقرر \"البرمجة بلغة C++\" بنجاح"_s, u"C++"_s, false, true},
    {u"هل أنت متأكد من حذف امتحان \"مقدمة في C#\"؟"_s, u"C#"_s, false, true},
};

// Whether the piece of the text reads as it must, drawn as stored in a paragraph of the direction.
bool readsInOrder(const MixedText& mixed, const QString& drawn, Qt::LayoutDirection direction)
{
    if (mixed.quoted && !drawnBetweenQuotes(drawn, mixed.piece, direction))
        return false;
    return mixed.rightToLeft ? drawnRightToLeft(drawn, mixed.piece, direction)
                             : drawnInWrittenOrder(drawn, mixed.piece, direction);
}

// A label draws its plain text in the text's own direction.
Qt::LayoutDirection labelDirection(const QString& text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

class MixedTextTest : public ::testing::Test {
protected:
    MixedTextTest()
    {
        AppTheme::apply(*qApp);
        window.resize(640, 400);
        new QVBoxLayout(&window);
        window.show();
        QTest::qWait(0);
    }

    template <class Widget> Widget* added(Widget* widget)
    {
        window.layout()->addWidget(widget);
        widget->show();
        return widget;
    }

    // What each kind of widget draws for the text, with the direction it draws it in.
    struct Drawn {
        const char* widget;
        QString text;
        Qt::LayoutDirection direction;
    };

    QList<Drawn> drawnEverywhere(const QString& text)
    {
        QList<Drawn> drawn;
        auto* edit = added(new FieldLineEdit(&window));
        edit->setText(text);
        drawn.append({"line edit", edit->shownText(), edit->layoutDirection()});

        auto* choices = added(new ChoiceField({.label = u"اسم المادة *"_s}, 200, &window));
        choices->setChoices({text});
        choices->openList();
        QAbstractItemView* list = choices->findChild<QLineEdit*>()->completer()->popup();
        drawn.append({"choice list", OptionPeek::shownText(list->itemDelegate(), list->model()->index(0, 0)),
                      list->layoutDirection()});
        list->hide();

        auto* combo = added(new FormCombo(&window));
        combo->addItem(text);
        combo->setCurrentIndex(0);
        drawn.append({"drop-down", combo->drawnText(), combo->layoutDirection()});
        combo->showPopup();
        drawn.append({"drop-down list",
                      OptionPeek::shownText(combo->view()->itemDelegate(), combo->model()->index(0, 0)),
                      combo->view()->layoutDirection()});
        combo->hidePopup();

        auto* label = added(new StoredTextLabel(&window));
        label->setStoredText(text);
        drawn.append({"stored text label", label->text(), labelDirection(label->text())});
        label->setStoredText(u"مرحباً، %1"_s, text);
        drawn.append({"stored text in a sentence", label->text(), labelDirection(label->text())});

        SnackBar::show(&window, u"تمت إضافة المقرر "_s + text, SnackBar::Kind::Success);
        const QString snack = SnackBar::shownIn(&window)->findChild<QLabel*>()->text();
        drawn.append({"snack bar", snack, labelDirection(snack)});

        for (const QString& name :
             {u"confirmationMessage"_s, u"noticeMessage"_s, u"deleteQuestion"_s, u"infoBoxLines"_s}) {
            const QString shown = labelIn(name, text);
            drawn.append({"dialog text", shown, labelDirection(shown)});
        }

        auto* tipped = added(new QLabel(u"؟"_s, &window));
        tipped->setToolTip(text);
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), tipped->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(tipped, &help);
        drawn.append({"tooltip", QToolTip::text(), labelDirection(QToolTip::text())});
        QToolTip::hideText();
        return drawn;
    }

    // The text of the named label of a dialog (or box) that shows the text.
    QString labelIn(const QString& name, const QString& text)
    {
        std::unique_ptr<QWidget> holder;
        if (name == u"confirmationMessage")
            holder = std::make_unique<ConfirmationDialog>(u"حذف اختبار"_s, text, u"حذف"_s,
                                                          ConfirmationDialogType::Danger, std::nullopt, &window);
        else if (name == u"noticeMessage")
            holder =
                std::make_unique<NoticeDialog>(NoticeDialog::Options{.title = u"تنبيه"_s, .content = {text}}, &window);
        else if (name == u"deleteQuestion")
            holder = std::make_unique<DeleteConfirmationDialog>(DeleteQuestion{text}, &window);
        else
            holder = std::make_unique<InfoBox>(InfoBoxContent{.title = u"تنبيه"_s, .lines = {text}}, &window);
        const auto* label = holder->findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label ? label->text() : QString();
    }

    QWidget window;
};

TEST_F(MixedTextTest, everyKindOfWidgetShowsMixedTextInItsReadingOrder)
{
    for (const MixedText& mixed : mixedTexts) {
        for (const Drawn& drawn : drawnEverywhere(mixed.text)) {
            EXPECT_TRUE(readsInOrder(mixed, drawn.text, drawn.direction))
                << drawn.widget << ": " << mixed.text.toStdString();
            EXPECT_TRUE(withoutIsolates(drawn.text).contains(mixed.text)) << drawn.widget << ": only marks are added";
        }
    }
}

TEST_F(MixedTextTest, asStoredTheArabicFirstNamesAndTheLatinFirstOnesWouldReadWrong)
{
    // The fault the widgets mend: drawn as stored in a right-to-left line the signs of the name
    // stand at its other side.
    for (const MixedText& mixed : {mixedTexts[0], mixedTexts[1], mixedTexts[2], mixedTexts[3]})
        EXPECT_FALSE(readsInOrder(mixed, mixed.text, Qt::RightToLeft)) << mixed.text.toStdString();
}

TEST_F(MixedTextTest, aTextThatNeedsNoMarkIsShownAsItIs)
{
    auto* edit = added(new FieldLineEdit(&window));
    for (const QString& text : {u"كلية الطب"_s, u"9 ص - 11 ص"_s, u"2026-12-17"_s}) {
        edit->setText(text);
        EXPECT_EQ(edit->shownText(), text);
    }
}

// A file saved where no program opened it is named in the snack bar by its path, read left to right
// from its first separator on, whatever its folders are called.
TEST_F(MixedTextTest, aSnackBarReadsAPathFromItsFirstSeparator)
{
    for (const QString& path : {u"/home/u/Documents/x.csv"_s, u"/home/u/المستندات/x.csv"_s}) {
        SnackBar::showPrintOutcome(&window, SavedFile{.path = path});
        const QString shown = SnackBar::shownIn(&window)->findChild<QLabel*>()->text();
        const QString native = QDir::toNativeSeparators(path);
        const qsizetype start = shown.indexOf(native);
        ASSERT_GE(start, 0) << path.toStdString();
        const auto drawnAt = [&](qsizetype index) { return drawnMiddle(shown, index, labelDirection(shown)); };
        EXPECT_LT(drawnAt(start), drawnAt(start + 1))
            << path.toStdString() << ": the separator before the first folder";
        EXPECT_LT(drawnAt(start + 1), drawnAt(start + native.size() - 1)) << path.toStdString();
    }
}

} // namespace

// Not edited, a field too narrow for its text shows how the text starts, cut at its end, whatever
// its script: the base would show the end, where its cursor was left.
TEST_F(MixedTextTest, anUnfocusedFieldShowsTheStartOfALongTextElidedAtItsEnd)
{
    auto* before = added(new QLineEdit(&window));
    auto* edit = added(new FieldLineEdit(&window));
    edit->setFixedWidth(160);
    const QString texts[] = {
        u"كلية الحاسبات والمعلومات والهندسة الكهربائية وتقنية المعلومات والشبكات الذكية"_s,
        u"Faculty of Computer Science, Electrical Engineering and Smart Networks"_s,
        u"كلية الحاسبات ومقدمة في C++ وتقنية المعلومات والشبكات الذكية"_s,
    };
    QApplication::setActiveWindow(&window);
    for (const QString& text : texts) {
        edit->setText(text);
        before->setFocus();
        // Qt keeps a cut Arabic letter joined to the ellipsis with a zero-width joiner.
        const QString drawn = withoutIsolates(edit->drawnText()).remove(QChar(0x200D));
        ASSERT_TRUE(drawn.endsWith(u'…')) << text.toStdString();
        EXPECT_TRUE(text.startsWith(drawn.chopped(1))) << text.toStdString() << " drawn as " << drawn.toStdString();
        EXPECT_GT(drawn.size(), 5) << text.toStdString();

        edit->setFocus();
        EXPECT_EQ(edit->drawnText(), QString()) << "edited, it shows its cursor where the typing is";
    }
    edit->setText(u"كلية الطب"_s);
    before->setFocus();
    EXPECT_EQ(edit->drawnText(), QString()) << "a short Arabic text is drawn as a line edit draws it";
}
