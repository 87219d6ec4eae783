/*
 * Tests ChoiceField, whose list of choices is the popup of the completer on its line edit: where
 * the opened list sits on the screen, that a left-to-right choice keeps its order in a
 * right-to-left list, that a list opened by typing is set up as one opened by openList, that keys
 * open the list and choose, and that a long choice is shown cut but chosen whole. Each test builds
 * its own window, reaches the edit through findChild<QLineEdit*> and the list through the edit's
 * completer, and records choices from the chosen signal.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/form/choice_field.h"
#include "core/bidi_text.h"
#include "core/elided_text.h"
#include "support/delegate_text.h"
#include "support/shown_text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int fieldWidth = 150;
// The list is more than twice the field's width, so whether it fits beside the field depends on
// where the window stands.
constexpr int listWidth = 320;

struct Placement {
    const char* where;
    int windowLeft; // from the screen's left edge; negative counts from its right edge
};

// Builds a right-to-left window exactly fieldWidth wide holding only the field, places it on the
// primary screen, opens the list, writes the edit's rectangle in screen coordinates to
// fieldOnScreen and returns the list's geometry. With windowLeft -10 the window starts at
// room.right() + 1 - 10 - 150, so its last pixel column is room.right() - 10.
QRect listOpenedAt(const Placement& placement, QRect* fieldOnScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(&window);
    // Without margins the field spans the window's whole width.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* field = new ChoiceField({.label = u"الكلية *"_s}, listWidth, &window);
    layout->addWidget(field);
    field->setChoices({u"كلية الهندسة المعمارية والتخطيط العمراني وعلوم الحاسوب وتقنية المعلومات"_s, u"C++"_s});
    window.setFixedWidth(fieldWidth);
    const int left = placement.windowLeft >= 0 ? room.left() + placement.windowLeft
                                               : room.right() + 1 + placement.windowLeft - fieldWidth;
    window.move(left, room.top() + 100);
    window.show();
    // Lets the window be shown and placed before the list is opened, and the second wait lets the
    // popup be placed before it is measured.
    QTest::qWait(0);
    field->openList();
    QTest::qWait(0);
    const QLineEdit* edit = field->findChild<QLineEdit*>();
    *fieldOnScreen = QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    const QAbstractItemView* list = edit->completer()->popup();
    EXPECT_TRUE(list->isVisible()) << placement.where;
    // The popup is a top-level window, so its geometry is in screen coordinates, comparable with
    // fieldOnScreen.
    return list->geometry();
}

} // namespace

TEST(ChoiceFieldTest, theOpenListHangsFromTheFieldsRightEdgeAndStaysOnTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const Placement placements[] = {{"near the screen's right edge", -10}, {"in the middle", 300}};
    for (const Placement& placement : placements) {
        QRect field;
        const QRect list = listOpenedAt(placement, &field);
        EXPECT_EQ(list.width(), listWidth) << placement.where;
        // Equal right edges: a right-to-left list hangs from the field's right edge and grows to
        // the left.
        EXPECT_EQ(list.right(), field.right()) << placement.where;
        EXPECT_LE(list.right(), room.right()) << placement.where;
    }
    QRect field;
    // With the window at the screen's left edge, 320 pixels do not fit left of the field's right
    // edge, so the list is pushed right until it starts at the screen's edge.
    const QRect list = listOpenedAt({"at the screen's left edge", 0}, &field);
    EXPECT_EQ(list.left(), room.left()) << "a list wider than the room left of the field starts at the screen's edge";
    EXPECT_GE(list.right(), field.right());
}

namespace {

// Crops the image to the bounds of its non-white pixels; an image with no ink gives a null
// rectangle, and QImage::copy of that returns the whole image.
QImage inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(ink);
}

// The text's ink alone, in whole-pixel glyphs at whole-pixel advances: the comparison is of the
// order drawn, not of where the rasteriser puts a fraction of a pixel, nor of the taller line that
// a fallback font of the invisible direction marks can make.
QImage drawn(const QString& text, Qt::LayoutDirection direction, QFont font)
{
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setLayoutDirection(direction);
    // AlignAbsolute keeps AlignLeft meaning the left edge even in a right-to-left direction, so
    // both drawings start at the same side and only the order of the glyphs can differ.
    painter.drawText(image.rect(), Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    return inkOf(image);
}

} // namespace

TEST(ChoiceFieldTest, aLeftToRightChoiceReadsInItsOwnOrderInTheList)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* field = new ChoiceField({.label = u"اسم المادة *"_s}, listWidth, &window);
    field->setChoices({u"C++"_s});
    window.show();
    field->openList();
    QAbstractItemView* list = field->findChild<QLineEdit*>()->completer()->popup();
    // The text the list's delegate gives for the first row, which is the one drawn.
    const QString shown = OptionPeek::shownText(list->itemDelegate(), list->model()->index(0, 0));
    // Drawn as the right-to-left list draws it, it looks as "C++" does in a left-to-right line.
    EXPECT_EQ(drawn(shown, Qt::RightToLeft, list->font()), drawn(u"C++"_s, Qt::LeftToRight, list->font()))
        << shown.toStdString();
    // Shows the comparison above can fail: plain "C++" drawn right to left differs from its
    // left-to-right drawing.
    EXPECT_NE(drawn(u"C++"_s, Qt::RightToLeft, list->font()), drawn(u"C++"_s, Qt::LeftToRight, list->font()))
        << "without its own direction it would read \"++C\"";
}

TEST(ChoiceFieldTest, aListOpenedByTypingIsSetUpAsTheArrowsList)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* field = new ChoiceField({.label = u"اسم المادة *"_s}, listWidth, &window);
    field->setChoices({u"C++"_s, u"Cobol"_s});
    window.show();
    auto* edit = field->findChild<QLineEdit*>();
    // Typing opens the list through the completer, not through openList.
    QTest::keyClicks(edit, u"C"_s);

    const QAbstractItemView* list = edit->completer()->popup();
    EXPECT_EQ(list->objectName(), u"choiceList"_s);
    EXPECT_EQ(list->minimumWidth(), listWidth);
    EXPECT_EQ(list->layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(dynamic_cast<const QStyledItemDelegate*>(list->itemDelegate()), nullptr);
    // The first row's text equals isolated applied to "C++", as in a list opened by openList.
    EXPECT_EQ(OptionPeek::shownText(list->itemDelegate(), list->model()->index(0, 0)), isolated(u"C++"_s))
        << "each choice reads in its own direction, as in the arrow's list";
}

// The field first reached by the keyboard offers the choices the typed text matches and chooses
// from them by keys, as one whose list was opened before.
TEST(ChoiceFieldTest, aFieldFirstReachedByTheKeyboardOffersAndChoosesByKeys)
{
    struct Case {
        QString typed;
        int offered;
        QString chosen;
    };
    // Matching is case-insensitive and anywhere in a choice: "o" finds only Cobol, "a" only Java,
    // "c" both C++ and Cobol. Down then Return takes the first offered row, C++ for "c".
    const Case cases[] = {{u"o"_s, 1, u"Cobol"_s}, {u"a"_s, 1, u"Java"_s}, {u"c"_s, 2, u"C++"_s}};
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* field = new ChoiceField({.label = u"اسم المادة *"_s}, listWidth, &window);
        layout->addWidget(before);
        layout->addWidget(field);
        field->setChoices({u"C++"_s, u"Cobol"_s, u"Java"_s});
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        // The field is reached by Tab, so its list has never been opened before typing.
        QTest::keyClick(before, Qt::Key_Tab);
        auto* edit = field->findChild<QLineEdit*>();
        ASSERT_TRUE(edit->hasFocus()) << c.typed.toStdString();
        QStringList chosen;
        QObject::connect(field, &ChoiceField::chosen, [&chosen](const QString& choice) { chosen << choice; });
        QTest::keyClicks(edit, c.typed);

        QAbstractItemView* list = edit->completer()->popup();
        EXPECT_TRUE(list->isVisible()) << c.typed.toStdString();
        EXPECT_EQ(list->model()->rowCount(), c.offered) << c.typed.toStdString();
        // The open list takes the keys while it shows.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(chosen, QStringList{c.chosen}) << c.typed.toStdString();
        EXPECT_EQ(field->text(), c.chosen) << c.typed.toStdString();
    }
}

// Alt+Down and F4 open the whole list, whatever the field shows, at the choice it shows; the
// arrows and Return then choose.
TEST(ChoiceFieldTest, altDownAndF4OpenTheWholeListAtTheShownChoice)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Down, Qt::AltModifier}, Case{Qt::Key_F4, Qt::NoModifier}}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new ChoiceField({.label = u"نوع الامتحان *"_s}, listWidth, &window);
        layout->addWidget(field);
        field->setChoices({u"نهائي"_s, u"منتصف الفصل"_s, u"عملي"_s});
        // The field shows the second of three choices before the list is opened.
        field->setText(u"منتصف الفصل"_s);
        window.show();
        QApplication::setActiveWindow(&window);
        auto* edit = field->findChild<QLineEdit*>();
        edit->setFocus();
        QStringList chosen;
        QObject::connect(field, &ChoiceField::chosen, [&chosen](const QString& choice) { chosen << choice; });

        QTest::keyClick(edit, c.key, c.modifiers);
        QAbstractItemView* list = edit->completer()->popup();
        ASSERT_TRUE(list->isVisible()) << c.key;
        // All three choices are listed although the shown text matches only one.
        EXPECT_EQ(list->model()->rowCount(), 3) << "the whole list, not the shown text's matches";
        EXPECT_EQ(list->currentIndex().data().toString(), u"منتصف الفصل"_s);
        // Down moves from the shown choice at row 1 to row 2, so عملي is chosen.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(chosen, QStringList{u"عملي"_s});
        EXPECT_EQ(field->text(), u"عملي"_s);
    }
}

// A stored choice of any length is shown by its first characters, so the list measures no more;
// matched and chosen, it is the whole text the form submits.
TEST(ChoiceFieldTest, aLongStoredChoiceIsShownCutAndChosenWhole)
{
    // 9 characters, 5000 more and " C++" make 5013, and the typed "C++" matches only at the very
    // end of the text.
    const QString huge = u"مقدمة في "_s + QString(5000, u'م') + u" C++"_s;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new ChoiceField({.label = u"اسم المادة *"_s}, listWidth, &window);
    layout->addWidget(field);
    field->setChoices({huge, u"Java"_s});
    window.show();
    QApplication::setActiveWindow(&window);
    auto* edit = field->findChild<QLineEdit*>();
    edit->setFocus();
    QStringList chosen;
    QObject::connect(field, &ChoiceField::chosen, [&chosen](const QString& choice) { chosen << choice; });
    QTest::keyClicks(edit, u"C++"_s);

    QAbstractItemView* list = edit->completer()->popup();
    ASSERT_EQ(list->model()->rowCount(), 1) << "matched on the whole text";
    EXPECT_EQ(withoutIsolates(OptionPeek::shownText(list->itemDelegate(), list->model()->index(0, 0))),
              huge.left(shownChoiceLength) + u"…"_s);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // The chosen signal and the field both carry all 5013 characters, not the shortened text.
    EXPECT_EQ(chosen, QStringList{huge});
    EXPECT_EQ(field->text(), huge);
}
