/*
 * Checks the exam table widget through its model and its RowTableView. The tests cover the text of
 * each column for a full exam and a bare one, which columns the Options add, the empty-state view,
 * the delete action and its signal, and how rows are sized and columns fit. Helpers read header
 * titles and row texts through the model, record which cells a delegate is asked about, and build
 * long lists of sample exams spread over days. Tests that read heights, scroll bars or delegate
 * calls resize, show and grab the table first, so the view lays out at a real size.
 */
#include <gtest/gtest.h>

#include <set>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "app/theme/app_theme.h"
#include "app/widgets/table/cell_text_lines.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "features/exams/exam_samples.h"
#include "features/exams/presentation/views/exams_table.h"
#include "support/checked_models.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed Monday, so the weekday and date columns have known texts; manyExams counts days forward
// from it.
const QDate monday(2026, 12, 21);

// Titles in model column order from the DisplayRole header data; rowTexts and the tests that look
// columns up by title depend on this order.
QStringList headers(const ExamsTable& table)
{
    QStringList titles;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        titles << table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

// The texts of one row by column title.
QMap<QString, QString> rowTexts(const ExamsTable& table, int row)
{
    // Keyed by title, so tests need no column numbers; two columns with the same title would share
    // one key.
    QMap<QString, QString> texts;
    const QStringList titles = headers(table);
    for (int column = 0; column < titles.size(); ++column)
        texts[titles[column]] = table.model()->index(row, column).data().toString();
    return texts;
}

// A delegate that notes each cell it is asked to draw or measure.
class CountingDelegate : public RowTableDelegate {
public:
    using RowTableDelegate::RowTableDelegate;

    // paint and sizeHint both record the cell and count the call before passing on, so asked says
    // which cells were touched and calls how often.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        asked.insert({index.row(), index.column()});
        ++calls;
        RowTableDelegate::paint(painter, option, index);
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        asked.insert({index.row(), index.column()});
        ++calls;
        return RowTableDelegate::sizeHint(option, index);
    }

    // mutable because paint and sizeHint are const overrides; asked keeps distinct (row, column)
    // pairs, while calls also counts repeats.
    mutable std::set<std::pair<int, int>> asked;
    mutable int calls = 0;
};

// The rows whose top lies in the table's view.
std::set<int> rowsInView(const RowTableView& view)
{
    std::set<int> rows;
    // Starts at the row under the viewport's top and ends at the model's end or at the first row
    // whose top is at or past the viewport's bottom; rowAt gives -1 when no row is there, which
    // the row >= 0 test ends at once.
    for (int row = view.rowAt(0);
         row >= 0 && row < view.model()->rowCount() && view.rowViewportPosition(row) < view.viewport()->height(); ++row)
        rows.insert(row);
    return rows;
}

// Forty exams per day from monday: i / 40 puts e0 to e39 on monday and e40 to e79 on the next day,
// so 2000 exams span 50 days.
QList<Exam> manyExams(int count)
{
    QList<Exam> exams;
    for (int i = 0; i < count; ++i)
        exams << sampleExam(u"e"_s + QString::number(i), monday.addDays(i / 40));
    return exams;
}

} // namespace

TEST(ExamsTable, showsEveryFieldOfAnExamInItsColumn)
{
    ExamsTable table;
    checkModels(table.model());
    // Each optional field of the second exam is reset and its allocations are cleared, so its row
    // shows every fallback the table uses.
    Exam bare = sampleExam(u"e2"_s, monday.addDays(1), ExamTime(12, 0), ExamTime(13, 30));
    bare.facultyYear.reset();
    bare.program.reset();
    bare.examTypeName.reset();
    bare.academicYear.reset();
    bare.collegeName.reset();
    bare.extraSeats.reset();
    bare.seatAllocations.clear();
    table.setExams({sampleExam(u"e1"_s, monday), bare});

    // Row 0 has every field set, so each column shows its looked-up text; the two seat-range lines
    // come from its two allocations.
    const QMap<QString, QString> full = rowTexts(table, 0);
    EXPECT_EQ(full[u"#"_s], u"1"_s);
    EXPECT_EQ(full[u"اليوم"_s], u"الاثنين"_s);
    EXPECT_EQ(full[u"التاريخ"_s], u"2026-12-21"_s);
    EXPECT_EQ(full[u"وقت الامتحان"_s], u"9 ص - 11 ص"_s);
    EXPECT_EQ(full[u"الكلية"_s], u"الهندسة"_s);
    EXPECT_EQ(full[u"الفرقة"_s], u"الأولى"_s);
    EXPECT_EQ(full[u"البرنامج"_s], u"عام"_s);
    EXPECT_EQ(full[u"اسم المادة"_s], u"رياضيات"_s);
    EXPECT_EQ(full[u"نوع الامتحان"_s], u"نهائي"_s);
    EXPECT_EQ(full[u"نمط التسكين"_s], u"متسلسل"_s);
    EXPECT_EQ(full[u"عدد الطلاب"_s], u"120"_s);
    EXPECT_EQ(full[u"عدد المقاعد"_s], u"126"_s);
    EXPECT_EQ(full[u"نطاق المقاعد"_s], u"القاعة الكبرى: 1 - 100\nقاعة 2: 1 - 26"_s);
    EXPECT_EQ(full[u"العام الدراسي"_s], u"2025-2026"_s);

    const QMap<QString, QString> empty = rowTexts(table, 1);
    EXPECT_EQ(empty[u"#"_s], u"2"_s);
    EXPECT_EQ(empty[u"اليوم"_s], u"الثلاثاء"_s);
    EXPECT_EQ(empty[u"وقت الامتحان"_s], u"12 م - 1:30 م"_s);
    EXPECT_EQ(empty[u"الكلية"_s], u"c1"_s) << "a college without its looked-up name shows its id";
    for (const QString& title : {u"الفرقة"_s, u"البرنامج"_s, u"نوع الامتحان"_s, u"العام الدراسي"_s})
        EXPECT_EQ(empty[title], u"-"_s) << qPrintable(title);
    // Students stay at 120 while seats fall from 126 to 120, because the reset extraSeats adds
    // nothing to the student count.
    EXPECT_EQ(empty[u"عدد الطلاب"_s], u"120"_s);
    EXPECT_EQ(empty[u"عدد المقاعد"_s], u"120"_s);
    EXPECT_EQ(empty[u"نطاق المقاعد"_s], u"غير محدد"_s);
}

TEST(ExamsTable, addsTheActionsAndCreatorColumnsOnlyWhenAskedFor)
{
    const QStringList fixed{u"#"_s,          u"اليوم"_s,       u"التاريخ"_s,      u"وقت الامتحان"_s, u"الكلية"_s,
                            u"الفرقة"_s,     u"البرنامج"_s,    u"اسم المادة"_s,   u"نوع الامتحان"_s, u"نمط التسكين"_s,
                            u"عدد الطلاب"_s, u"عدد المقاعد"_s, u"نطاق المقاعد"_s, u"العام الدراسي"_s};
    const auto anyExam = [](const Exam&, const QDateTime&) { return true; };
    // The options are made in the loop: a std::function in an aggregate of a case table is taken
    // by GCC for one that may be read before it is set.
    struct Case {
        QString caller;
        bool deletes;
        bool showCreatedBy;
        QStringList expected;
    };
    // The actions column goes in at index 1, right after the row number.
    QStringList withActions = fixed;
    withActions.insert(1, u"إجراءات"_s);
    const Case cases[] = {
        {u"overview"_s, false, false, fixed},
        {u"daily panel"_s, true, false, withActions},
        {u"exam management"_s, true, true, withActions + QStringList{u"بواسطة"_s}},
    };
    for (const Case& c : cases) {
        // canDelete stays empty unless the case deletes, and an empty canDelete is what leaves the
        // actions column out.
        ExamsTable::Options options{.showCreatedBy = c.showCreatedBy};
        if (c.deletes)
            options.canDelete = anyExam;
        ExamsTable table(options);
        table.setExams({sampleExam(u"e1"_s, monday)});
        EXPECT_EQ(headers(table), c.expected) << qPrintable(c.caller);
    }
    // With both options set, the creator column shows creatorName, or a dash when it has been
    // reset.
    ExamsTable management({.canDelete = anyExam, .showCreatedBy = true});
    Exam unknownCreator = sampleExam(u"e1"_s, monday);
    unknownCreator.creatorName.reset();
    management.setExams({sampleExam(u"e0"_s, monday), unknownCreator});
    EXPECT_EQ(rowTexts(management, 0)[u"بواسطة"_s], u"أحمد"_s);
    EXPECT_EQ(rowTexts(management, 1)[u"بواسطة"_s], u"-"_s);
}

TEST(ExamsTable, anEmptyListShowsItsBoxInPlaceOfTheTable)
{
    ExamsTable table;
    table.setExams({});
    // An empty list switches the table's current page to the empty view; a later list with an exam
    // switches back.
    EXPECT_TRUE((table.currentWidget()->objectName() == u"examsEmptyView"_s));
    EXPECT_EQ(table.findChild<QLabel*>(u"examsTableEmptyText"_s)->text(), u"لا يوجد امتحانات مسجلة"_s);

    table.setExams({sampleExam(u"e1"_s, monday)});
    EXPECT_FALSE((table.currentWidget()->objectName() == u"examsEmptyView"_s));
}

TEST(ExamsTable, offersDeleteOnlyOnRowsThatPassTheTestAndReportsTheClickedExam)
{
    // Only the exam with id open passes canDelete, so row 0 has no action and row 1 exactly one.
    ExamsTable table({.canDelete = [](const Exam& exam, const QDateTime&) { return exam.id == u"open"; }});
    table.resize(1280, 600);
    table.show();
    table.setExams({sampleExam(u"started"_s, monday), sampleExam(u"open"_s, monday)});
    const auto actionsOf = [&](int row) {
        // Column 1 is the actions column; its buttons come from ActionsRole, not from the display
        // text.
        return table.model()->index(row, 1).data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    };
    ASSERT_TRUE(actionsOf(0).isEmpty());
    ASSERT_EQ(actionsOf(1).size(), 1);
    EXPECT_EQ(actionsOf(1).front().toolTip, u"حذف الامتحان"_s);
    EXPECT_EQ(actionsOf(1).front().colorRole, u"danger"_s);
    QStringList requested;
    QObject::connect(&table, &ExamsTable::deleteRequested, [&](const Exam& exam) { requested << exam.id; });

    RowTableView* view = table.table();
    QStyleOptionViewItem option;
    // The click point comes from the delegate's own actionRects, with the cell's rect and the
    // view's layout direction, so it lands on the button the delegate draws in either direction.
    option.rect = view->visualRect(view->model()->index(1, 1));
    option.direction = view->layoutDirection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowTableDelegate::actionRects(1, option).front().center());

    EXPECT_EQ(requested, QStringList{u"open"_s});
}

TEST(ExamsTable, aLongListAsksItsDelegateOnlyAboutTheCellsInView)
{
    ExamsTable table({.canDelete = [](const Exam&, const QDateTime&) { return true; }, .showCreatedBy = true});
    CountingDelegate delegate;
    // The table's own delegate is restored at the end, because the counting delegate is declared
    // after the table and is destroyed first while it would still be set.
    QAbstractItemDelegate* const ownDelegate = table.table()->itemDelegate();
    table.table()->setItemDelegate(&delegate);
    table.resize(1280, 800);
    table.setExams(manyExams(2000));
    EXPECT_TRUE(delegate.asked.empty()) << "a hidden table lays nothing out";

    table.show();
    (void)table.grab();
    const std::set<int> shown = rowsInView(*table.table());
    ASSERT_FALSE(shown.empty());
    // Forty is far below 2000, so a view that laid out every row would fail here.
    EXPECT_LT(shown.size(), 40U);
    const int columns = table.model()->columnCount();
    for (const auto& [row, column] : delegate.asked)
        EXPECT_TRUE(shown.contains(row)) << "row " << row << " is not in view";
    // With the 16 columns these options give (14 fixed plus actions and creator) and, for example,
    // 30 rows in view, at most 1440 calls are allowed.
    EXPECT_LE(delegate.calls, 3 * int(shown.size()) * columns) << "each cell in view is measured once and painted";

    // Scrolling to the end asks about the rows that come into view there.
    // The rows measured there may grow the table, as a user dragging to its end sees.
    QScrollBar* scrollBar = table.table()->verticalScrollBar();
    delegate.asked.clear();
    // Jumping to the maximum can raise the maximum once the new rows are measured; the loop stops
    // when a grab leaves the value at the maximum, or after three turns.
    for (int turn = 0; turn < 3 && scrollBar->value() < scrollBar->maximum(); ++turn) {
        scrollBar->setValue(scrollBar->maximum());
        (void)table.grab();
        QCoreApplication::processEvents();
    }
    const std::set<int> last = rowsInView(*table.table());
    EXPECT_TRUE(last.contains(1999));
    // asked holds distinct cells gathered over all turns, so the bound allows about one screenful
    // per turn and no more.
    EXPECT_LT(delegate.asked.size(), 3 * last.size() * size_t(columns)) << "only the rows passed on the way";
    table.table()->setItemDelegate(ownDelegate);
}

TEST(ExamsTable, rowsAreAsTallAsTheirSeatRangesAndANameTakesAtMostTwoLines)
{
    ExamsTable table;
    Exam three = sampleExam(u"three"_s, monday);
    // A third allocation gives this exam three seat ranges, each on its own line.
    three.seatAllocations.append({u"h3"_s, 1, 10, SeatPattern::All, u"قاعة 3"_s});
    Exam longName = sampleExam(u"long"_s, monday);
    // resize(1) keeps only the first allocation, so this row and plain each have one range line
    // and differ only in the college name.
    longName.seatAllocations.resize(1);
    // Repeated twice and trimmed: long enough that the test expects it cut after two lines.
    longName.collegeName = QString(u"كلية الدراسات العليا في العلوم التطبيقية والهندسة "_s).repeated(2).trimmed();
    Exam plain = sampleExam(u"plain"_s, monday);
    plain.seatAllocations.resize(1);
    table.resize(1280, 800);
    table.show();
    table.setExams({three, longName, plain});
    (void)table.grab();

    const RowTableView& view = *table.table();
    EXPECT_GT(view.rowHeight(1), view.rowHeight(2)) << "a long name takes a second line";
    EXPECT_GT(view.rowHeight(0), view.rowHeight(1)) << "three seat ranges take three lines, a name at most two";
    const int college = int(headers(table).indexOf(u"الكلية"_s));
    QStyleOptionViewItem nameOption;
    nameOption.font = view.font();
    nameOption.rect = view.visualRect(view.model()->index(1, college));
    const auto* delegate = static_cast<const RowTableDelegate*>(view.itemDelegate());
    EXPECT_TRUE(delegate->shownLines(nameOption, view.model()->index(1, college)).cut)
        << "the rest of the name is elided and shown whole as the tooltip";
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            const QModelIndex index = view.model()->index(row, column);
            QStyleOptionViewItem option;
            option.font = view.font();
            // A height of 0 leaves the delegate free to say how tall the cell needs to be at the
            // column's width; every hint must fit in the row the view chose.
            option.rect = QRect(0, 0, view.columnWidth(column), 0);
            EXPECT_LE(view.itemDelegate()->sizeHint(option, index).height(), view.rowHeight(row))
                << "row " << row << " column " << column << " is cut";
        }
    }
}

TEST(ExamsTable, aChangeOfAFewExamsMovesOnlyThoseRowsAndRenumbersTheRest)
{
    ExamsTable table;
    checkModels(table.model());
    QList<Exam> exams = manyExams(100);
    table.setExams(exams);
    int resets = 0;
    QList<int> removed;
    // Counting resets and removed ranges shows whether setExams changed rows in place or rebuilt
    // the model.
    QObject::connect(table.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(table.model(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed << first << last; });

    exams.removeAt(10);
    table.setExams(exams);
    // Dropping e10 removes just row 10, reported as first = last = 10.
    EXPECT_EQ(removed, QList<int>({10, 10}));
    EXPECT_EQ(table.model()->rowCount(), 99);
    // Row 10 now holds e11; it is numbered 11 because numbers follow position, not id.
    EXPECT_EQ(table.model()->index(10, 0).data().toString(), u"11"_s) << "the rows after it are numbered anew";

    exams[50].subjectName = RequiredText(u"فيزياء"_s);
    table.setExams(exams);
    // Column 7 is the subject in the fixed order; column 12 below is the seat-range column.
    EXPECT_EQ(table.model()->index(50, 7).data().toString(), u"فيزياء"_s);
    EXPECT_EQ(resets, 0);

    exams[60].seatAllocations.clear();
    table.setExams(exams);
    EXPECT_EQ(table.model()->index(60, 12).data().toString(), u"غير محدد"_s) << "a looked-up part counts as a change";

    // Although e0 to e2 are already listed, going from 99 rows to a new list of 3 is expected to
    // be one reset, not a run of removals.
    table.setExams(manyExams(3));
    EXPECT_EQ(resets, 1) << "a new list resets the model";
}

TEST(ExamsTable, atTheWindowsWiderSizeEveryColumnShowsWithoutScrollingSideways)
{
    ExamsTable table({.canDelete = [](const Exam&, const QDateTime&) { return true; }, .showCreatedBy = true});
    Exam longNames = sampleExam(u"long"_s, monday);
    longNames.collegeName = u"كلية الدراسات العليا في العلوم التطبيقية والهندسة الكهربائية والحاسبات ونظم المعلومات"_s;
    longNames.seatAllocations.front().hallName =
        u"قاعة الامتحانات الكبرى بمبنى الكليات العلمية الجديد في الحرم الجامعي الشرقي للطلاب الجدد"_s;
    table.setExams({longNames, sampleExam(u"short"_s, monday)});
    // The page's width at 1280 less its margins.
    table.resize(1280 - 32, 600);
    table.show();
    (void)table.grab();

    const RowTableView& view = *table.table();
    // A maximum of 0 means the horizontal scroll bar has nothing to scroll.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    // The first density step is taken as the theme's own, so the delegate must not have stepped
    // down to make the columns fit.
    const CellDensity& theme = CellDensity::steps().front();
    EXPECT_EQ(static_cast<const RowTableDelegate*>(view.itemDelegate())->density(), theme)
        << "where the words fit, the cells keep the theme's padding and text";
    int widths = 0;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        widths += view.columnWidth(column);
        // leastWidth is the narrowest width that keeps the cell's words whole at that density;
        // every column must reach it, while the sum must still fit in the viewport.
        EXPECT_GE(view.columnWidth(column), RowTableDelegate::leastWidth(view.model()->index(0, column), theme))
            << "column " << column << " cuts a word";
    }
    EXPECT_LE(widths, view.viewport()->width());

    // A seat range, a time and a date stay whole on their lines; the long hall name gives way.
    const auto shownLines = [&](const QString& title) {
        const QModelIndex index = view.model()->index(0, int(headers(table).indexOf(title)));
        // The text width is the column less the cell padding on both sides, the same width the
        // delegate wraps to.
        const int width = view.columnWidth(index.column()) - 2 * AppTheme::tableMetrics().cellPaddingX;
        return cellTextLines(index.data().toString(), view.font(), width,
                             index.data(RowTableModelBase::LineRuleRole).value<CellLines>())
            .lines;
    };
    const QStringList ranges = shownLines(u"نطاق المقاعد"_s);
    // Two allocations give two lines, and the first must still end with its whole range after the
    // long hall name gives way.
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_TRUE(ranges[0].endsWith(u": 1 - 100"_s)) << qPrintable(ranges[0]);
    EXPECT_EQ(ranges[1], u"قاعة 2: 1 - 26"_s);
    EXPECT_EQ(shownLines(u"وقت الامتحان"_s), QStringList{u"9 ص - 11 ص"_s});
    EXPECT_EQ(shownLines(u"التاريخ"_s), QStringList{u"2026-12-21"_s});
}
