/*
 * Tests ListPageFrame driving a RowTableModel of the kit rows: the list area's view for each load
 * phase, the search and its no-results view, the bar buttons reaching the navigator and the
 * frame's signals, row actions reported as model rows through the proxy, column widths by weight,
 * tab order, and, in RowKeysTest, the keys and context menu of the current row. Each test gets a
 * fresh fixture: a frame built with a RecordingNavigator and hall options, a model parented to the
 * frame, search limited to the name column, and the window shown at 1024 by 600.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/theme/app_theme.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "kit_rows.h"
#include "support/checked_models.h"
#include "support/recording_navigator.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// The empty state for a loaded page with no rows; the load-phase test compares the shown title
// with it to tell this case from the no-search-results view, which has its own title and icon.
const StatusContent noData{.icon = QStringLiteral("school"), .title = QStringLiteral("لا توجد قاعات مضافة")};

// The back location set here is what the bar-button test expects the navigator to record, as "go
// /admin".
ListPageFrame::Options hallsFrame()
{
    ListPageFrame::Options options;
    options.title = QStringLiteral("إدارة القاعات");
    options.backLocation = QStringLiteral("/admin");
    options.searchHint = QStringLiteral("البحث في أسماء القاعات...");
    options.noData = noData;
    return options;
}

class ListPageFrameTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the navigator must be declared before the frame
    // that takes it, and the frame before the model that is parented to it and so deleted with it.
    ListPageFrameTest() : frame(navigator, hallsFrame()), model(new RowTableModel<KitRow>(kitColumns(), &frame))
    {
        frame.setModel(model);
        checkModels(&frame);
        // Only names are searched, so "hall" keeps "Hall A" and "hall b", and "alpha" keeps only
        // "Alpha".
        frame.proxy()->setSearchColumns({NameColumn});
        // A fixed width gives the weight test a known table width to share between columns.
        frame.resize(1024, 600);
        frame.show();
    }

    // findChild returns null when no child has the name, so renaming "listArea" makes every helper
    // below dereference null rather than fail an expectation.
    [[nodiscard]] ListArea& area() const { return *frame.findChild<ListArea*>(u"listArea"_s); }
    [[nodiscard]] QLineEdit* searchField() const { return frame.findChild<QLineEdit*>(u"searchField"_s); }
    [[nodiscard]] ListArea::View view() const { return area().view(); }
    [[nodiscard]] QString statusTitle() const { return area().statusContent().title; }
    [[nodiscard]] QString shownObjectName() const { return area().currentWidget()->objectName(); }

    RecordingNavigator navigator;
    ListPageFrame frame;
    RowTableModel<KitRow>* model;
};

TEST_F(ListPageFrameTest, showsTheViewOfEachLoadPhase)
{
    // Before any status is shown the area is idle and offers the start-loading text.
    EXPECT_EQ(view(), ListArea::View::Idle);
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("idleText"))->text(), CommonTexts::startLoading);

    frame.showStatus(LoadStatus::loading());
    EXPECT_EQ(shownObjectName(), QStringLiteral("loadingView"));

    // Loaded with an empty model gives the empty view with the page's own noData title.
    frame.showStatus(LoadStatus::loaded());
    EXPECT_EQ(view(), ListArea::View::Empty) << "loaded with no rows";
    EXPECT_EQ(statusTitle(), noData.title);

    // Rows arriving after the loaded state switch to the table with no further showStatus.
    model->setRows(kitRows());
    EXPECT_EQ(view(), ListArea::View::Table);
    EXPECT_EQ(shownObjectName(), QStringLiteral("tableView"));

    // A failure shows the shared load-failed title, with the given message as its second line.
    frame.showStatus(LoadStatus::failed(QStringLiteral("اسم القاعة موجود بالفعل")));
    EXPECT_EQ(view(), ListArea::View::Failed);
    EXPECT_EQ(statusTitle(), CommonTexts::loadFailed);
    EXPECT_EQ(area().statusContent().line, QStringLiteral("اسم القاعة موجود بالفعل"));
    model->setRows(kitRows());
    EXPECT_EQ(view(), ListArea::View::Failed) << "new rows leave the error view until a loaded state";
}

TEST_F(ListPageFrameTest, theSearchSwitchesBetweenTheTableAndTheNoResultsView)
{
    model->setRows(kitRows());
    frame.showStatus(LoadStatus::loaded());
    // The spy starts after the rows are loaded, so only the typing below is counted.
    QSignalSpy searched(&frame, &ListPageFrame::searchChanged);

    // No name contains "zz", so the empty view shows the no-search-results title and the
    // "search_off" icon instead of noData; two signals are heard for the two-character query.
    typeText(searchField(), QStringLiteral("zz"));
    EXPECT_EQ(view(), ListArea::View::Empty);
    EXPECT_EQ(statusTitle(), CommonTexts::noSearchResults);
    EXPECT_EQ(area().statusContent().icon, QStringLiteral("search_off"));
    EXPECT_EQ(searched.count(), 2);

    // Clearing the search brings the table back without a new load status.
    frame.clearSearch();
    EXPECT_EQ(view(), ListArea::View::Table);
    typeText(searchField(), QStringLiteral("hall"));
    // "hall" leaves two rows: the export holds the header plus two rows, and the clipboard text
    // ends each of those three lines with a newline.
    EXPECT_EQ(frame.shownCsvRows().size(), 3);
    EXPECT_EQ(frame.shownClipboardText().count(QLatin1Char('\n')), 3);
}

TEST_F(ListPageFrameTest, barButtonsReachTheNavigatorAndThePage)
{
    QSignalSpy refreshed(&frame, &ListPageFrame::refreshRequested);
    QSignalSpy retried(&frame, &ListPageFrame::retryRequested);
    auto* refresh = frame.findChild<QToolButton*>(QStringLiteral("refreshButton"));
    EXPECT_EQ(refresh->toolTip(), CommonTexts::refreshData);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTest::mouseClick(frame.findChild<QToolButton*>(QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(navigator.visited, QStringList({u"go /admin"_s}));

    // The failed view's status button emits retryRequested and not refreshRequested, which stays
    // at the one click above.
    frame.showStatus(LoadStatus::failed(QStringLiteral("x")));
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("statusButton")), Qt::LeftButton);
    EXPECT_EQ(retried.count(), 1);
    EXPECT_EQ(refreshed.count(), 1);

    QPushButton* add = frame.addActionButton(QStringLiteral("إضافة قاعة"), QStringLiteral("add"));
    EXPECT_EQ(add->text(), QStringLiteral("إضافة قاعة"));
}

TEST_F(ListPageFrameTest, clickingAnActionReportsTheModelRowItStandsFor)
{
    model->setRows(kitRows());
    frame.showStatus(LoadStatus::loaded());
    // "alpha" leaves one shown row, row 0 of the proxy, which is model row 2 in kitRows.
    typeText(searchField(), QStringLiteral("alpha"));
    QSignalSpy triggered(&frame, &ListPageFrame::actionTriggered);
    RowTableView* table = area().table();
    // Lets queued events run before the cell's rectangle is read.
    QTest::qWait(0);

    // The option is filled as the delegate lays out a cell: the actions cell's rectangle and the
    // table's direction decide where actionRects places the buttons.
    QStyleOptionViewItem option;
    option.rect = table->visualRect(table->model()->index(0, ActionsColumn));
    option.direction = table->layoutDirection();
    // One button: Alpha has 12 users, and "discard" is shown only below 10, so only "rename" is
    // drawn.
    const QList<QRect> buttons = RowTableDelegate::actionRects(1, option);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, buttons[0].center());

    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered[0][0].toInt(), 2) << "the model row of the shown row";
    EXPECT_EQ(triggered[0][1].toString(), QStringLiteral("rename"));
}

TEST_F(ListPageFrameTest, columnsShareTheWidthByTheirWeights)
{
    // The name column has width 3 and users width 2, so their pixel widths keep a ratio near 3 / 2
    // = 1.5.
    model->setRows(kitRows());
    frame.showStatus(LoadStatus::loaded());
    RowTableView* table = area().table();
    const int name = table->columnWidth(NameColumn);
    const int users = table->columnWidth(UsersColumn);
    EXPECT_NEAR(static_cast<double>(name) / users, 1.5, 0.1);
    // The code column has width 0 yet is still given its title's width.
    EXPECT_GT(table->columnWidth(CodeColumn), 0) << "a column of no weight keeps its title's width";
}

// Buttons added once the rows below are made read where they stand: a title button after the
// back arrow and before the refresh button, an action button after the search field and before
// the filters under them, and the table, made first, last.
TEST_F(ListPageFrameTest, buttonsAddedLaterTakeTheirPlaceInTheTabOrder)
{
    // The filter bar is set before the title and action buttons are added, so the expected order
    // depends on where each is placed, not on when it was made.
    auto* filters = new QPushButton(u"الاسم"_s);
    frame.setFilterBar(filters);
    QPushButton* print = frame.addTitleButton(CommonTexts::print, u"print"_s);
    QPushButton* add = frame.addActionButton(u"إضافة قاعة"_s, u"add"_s);
    model->setRows(kitRows());
    frame.showStatus(LoadStatus::loaded());
    // As a page shows once it has made its buttons.
    frame.hide();
    // Shown again and made the active window so that Tab presses move the keyboard focus.
    frame.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&frame);
    auto* back = frame.findChild<QToolButton*>(u"backButton"_s);
    back->setFocus();
    QList<QWidget*> order;
    // Six Tab presses from the back arrow, one per widget in the expected list.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{
        print, frame.findChild<QToolButton*>(u"refreshButton"_s), searchField(), add, filters, area().table()};
    EXPECT_EQ(order, expected);
}

// The table reached by Tab from the search field, its first row current.
class RowKeysTest : public ListPageFrameTest {
protected:
    // The spy member is built before this body runs, so it records from the Tab below onward.
    RowKeysTest()
    {
        model->setRows(kitRows());
        frame.showStatus(LoadStatus::loaded());
        // Without an active window the focus and key clicks would not reach the search field and
        // table.
        QApplication::setActiveWindow(&frame);
        searchField()->setFocus();
        QTest::keyClick(searchField(), Qt::Key_Tab);
    }

    [[nodiscard]] RowTableView* table() const { return area().table(); }
    // The row menu is found as the active popup; it is null once the menu has closed.
    [[nodiscard]] QMenu* rowMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // The rows' actions as they are reported: model row and name.
    QList<std::pair<int, QString>> triggered() const
    {
        // Each recorded signal carries the model row first and the action name second.
        QList<std::pair<int, QString>> all;
        for (const QList<QVariant>& signal : spy)
            all.append({signal[0].toInt(), signal[1].toString()});
        return all;
    }

    QSignalSpy spy{&frame, &ListPageFrame::actionTriggered};
};

TEST_F(RowKeysTest, tabReachesTheRowsAndTheArrowsMoveBetweenThem)
{
    ASSERT_TRUE(table()->hasFocus());
    EXPECT_EQ(table()->currentIndex().row(), 0);
    // From row 0, Down, Down and Up leave row 1 current.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Up);
    EXPECT_EQ(table()->currentIndex().row(), 1);

    QTest::keyClick(table(), Qt::Key_Tab);
    EXPECT_FALSE(table()->hasFocus()) << "Tab leaves the table rather than walking its cells";
    // Backtab from the widget after the table returns the focus to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(table()->hasFocus());
}

TEST_F(RowKeysTest, theCurrentRowIsRingedInTheFocusColourWhileTheTableHasTheFocus)
{
    QTest::keyClick(table(), Qt::Key_Down);
    // Counts pixels of exactly the focus colour inside the band of the given row, across the whole
    // viewport width.
    const auto ringPixels = [this](int row) {
        const QImage image = table()->viewport()->grab().toImage();
        const QRect rect(0, table()->rowViewportPosition(row), image.width(), table()->rowHeight(row));
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += image.pixelColor(x, y) == AppTheme::focus ? 1 : 0;
        }
        return count;
    };
    // A one-pixel outline of width w and height h has 2(w + h) − 4 pixels, so reaching 2(w + h)
    // needs at least a full ring.
    const int perimeter = 2 * (table()->viewport()->width() + table()->rowHeight(1));
    EXPECT_GE(ringPixels(1), perimeter) << "a ring all round the current row";
    EXPECT_EQ(ringPixels(0), 0);

    searchField()->setFocus();
    EXPECT_EQ(ringPixels(1), 0) << "no ring once the focus has left";
}

TEST_F(RowKeysTest, returnAndF2EditTheCurrentRowAndDeleteDeletesIt)
{
    // Backtab from the table returns to the search field.
    QTest::keyClick(table(), Qt::Key_Backtab);
    // "ha" keeps "Hall A", "hall b" and "Alpha" in model order, so shown rows 0 to 2 are model
    // rows 0 to 2.
    typeText(searchField(), u"ha"_s);
    QTest::keyClick(searchField(), Qt::Key_Tab);
    ASSERT_EQ(table()->currentIndex().row(), 0);
    // Row 1, "hall b", has no users, so Return and F2 rename it and Delete discards it, giving the
    // first three expected entries.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(table(), Qt::Key_F2);
    QTest::keyClick(table(), Qt::Key_Delete);
    // "Alpha", used by twelve, offers no deletion.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Delete);
    // The keypad Enter renames "Alpha", model row 2, the fourth entry.
    QTest::keyClick(table(), Qt::Key_Enter, Qt::KeypadModifier);

    // Shift+F2 and Ctrl+Delete are no row keys.
    QTest::keyClick(table(), Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(table(), Qt::Key_Delete, Qt::ControlModifier);

    // The actions are named "rename" and "discard": the keys follow what each action is.
    const QList<std::pair<int, QString>> expected{
        {1, u"rename"_s}, {1, u"rename"_s}, {1, u"discard"_s}, {2, u"rename"_s}};
    EXPECT_EQ(triggered(), expected) << "the model rows of the shown rows";
}

TEST_F(RowKeysTest, theMenuKeyAndShiftF10ListTheRowsActionsByTheirArabicNamesAndKeys)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Both keys must open the same menu; each pass ends by choosing "discard" for row 0, "Hall A",
    // whose 3 users keep deletion shown.
    for (const Case& c : {Case{Qt::Key_Menu, Qt::NoModifier}, Case{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(table(), c.key, c.modifiers);
        QMenu* menu = rowMenu();
        ASSERT_NE(menu, nullptr) << c.key;
        QList<std::pair<QString, QKeySequence>> shown;
        for (const QAction* action : menu->actions()) {
            shown.append({action->text(), action->shortcut()});
            EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
        }
        // The shortcuts shown are F2 and Delete, the keys of the Edit and Delete kinds, not
        // derived from the names "rename" and "discard".
        const QList<std::pair<QString, QKeySequence>> expected{{u"تعديل"_s, QKeySequence(Qt::Key_F2)},
                                                               {u"حذف"_s, QKeySequence(Qt::Key_Delete)}};
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(menu->activeAction(), menu->actions().first()) << "the keys start from the first entry";
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), menu->actions().last());
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(rowMenu(), nullptr);
        EXPECT_TRUE(table()->hasFocus()) << "the focus comes back to the row";
    }
    const QList<std::pair<int, QString>> expected{{0, u"discard"_s}, {0, u"discard"_s}};
    EXPECT_EQ(triggered(), expected);

    // Opened again and dismissed, so the two entries recorded above must stay the only ones.
    QTest::keyClick(table(), Qt::Key_Menu);
    QTest::keyClick(rowMenu(), Qt::Key_Escape);
    EXPECT_EQ(triggered().size(), 2) << "Escape chooses nothing";
}

// From the keys the menu opens at the current row, from its leading edge, wholly inside a window
// that is smaller than the screen: under the row, or over it for the last row in view.
TEST_F(RowKeysTest, theMenuKeyOpensTheMenuAtTheCurrentRowInsideTheWindow)
{
    // Four copies make 16 rows, more than the view shows, so the last row in view lies at the
    // viewport's bottom.
    std::vector<KitRow> rows;
    for (int copy = 0; copy < 4; ++copy)
        std::ranges::copy(kitRows(), std::back_inserter(rows));
    model->setRows(rows);
    // A window three quarters of the available size, placed off the screen's corner, leaves room
    // on every side.
    frame.setGeometry(QRect(QPoint(40, 40), frame.screen()->availableSize() * 3 / 4));
    const QRect window = frame.geometry().intersected(frame.screen()->availableGeometry());
    // The row under the viewport's last pixel row; it must be above row 0 so the over-the-row case
    // differs from the under-the-row cases.
    const int lastInView = table()->rowAt(table()->viewport()->height() - 1);
    ASSERT_GT(lastInView, 0);
    struct Case {
        Qt::LayoutDirection direction;
        int row;
        bool below;
    };
    QList<int> pressedRows;
    for (const Case& c :
         {Case{Qt::RightToLeft, 0, true}, Case{Qt::RightToLeft, lastInView, false}, Case{Qt::LeftToRight, 0, true}}) {
        frame.setLayoutDirection(c.direction);
        const QModelIndex current = table()->model()->index(c.row, 0);
        table()->setCurrentIndex(current);
        // With no search the proxy row equals the model row, but the model row is read from
        // SourceRowRole as the signal reports it.
        pressedRows << current.data(RowTableModelBase::SourceRowRole).toInt();
        QTest::keyClick(table(), Qt::Key_Menu);
        QMenu* menu = rowMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        const QRect placed = menu->geometry();
        // The row's rectangle in global coordinates, the same space as the menu's geometry.
        const QRect row(table()->viewport()->mapToGlobal(QPoint(0, table()->rowViewportPosition(c.row))),
                        QSize(table()->viewport()->width(), table()->rowHeight(c.row)));
        EXPECT_TRUE(window.contains(placed)) << c.row << " menu at " << placed.x() << "," << placed.y();
        if (c.direction == Qt::RightToLeft)
            EXPECT_EQ(placed.right(), row.right()) << "grows leftwards from the row's right side";
        else
            EXPECT_EQ(placed.left(), row.left());
        if (c.below)
            EXPECT_EQ(placed.top(), row.bottom() + 1) << c.row;
        else
            EXPECT_EQ(placed.bottom(), row.top() - 1) << c.row;
        // Return picks the active first entry, "rename", closing the menu before the next case.
        QTest::keyClick(menu, Qt::Key_Return);
    }
    const QList<std::pair<int, QString>> expected{
        {pressedRows[0], u"rename"_s}, {pressedRows[1], u"rename"_s}, {pressedRows[2], u"rename"_s}};
    EXPECT_EQ(triggered(), expected) << "Return presses the first entry at once";
}

} // namespace
