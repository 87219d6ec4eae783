/*
 * Tests RowTableModel with the kit columns, reading each role of a cell, the action list of each
 * row, CSV and clipboard export, and the change signals setRows emits, then RowFilterProxy's
 * search rules, named filters and sorting. The model fixture is checked and then given the four
 * kit rows; RowFilterProxyTest puts a proxy on that model, searching the name column, and reads
 * the shown rows back through sourceRows as names in shown order.
 */
#include <gtest/gtest.h>

#include "app/widgets/table/row_filter_proxy.h"
#include "kit_rows.h"
#include "support/checked_models.h"

using namespace Qt::StringLiterals;

namespace {

class RowTableModelTest : public ::testing::Test {
protected:
    RowTableModelTest()
    {
        checkModels(&model);
        model.setRows(kitRows());
    }

    // Roles a column does not supply come back as an invalid QVariant, which the cases compare
    // against directly.
    [[nodiscard]] QVariant cell(int row, int column, int role) const { return model.index(row, column).data(role); }

    RowTableModel<KitRow> model{kitColumns()};
};

TEST_F(RowTableModelTest, cellsShowWhatTheirColumnsSay)
{
    struct Case {
        int row;
        int column;
        int role;
        QVariant expected;
    };
    // Name has no sortValue, so its SortRole is its text; users sorts as the int 0 and is "danger"
    // only at 0 users; a rate of 1.4 shows as qRound(140) = "140%" with no cap; an empty college
    // stays empty on screen; the actions column has no text.
    const Case cases[] = {
        {0, NameColumn, Qt::DisplayRole, QStringLiteral("Hall A")},
        {0, NameColumn, RowTableModelBase::DetailRole, QStringLiteral("الكود: MS 101")},
        {0, NameColumn, RowTableModelBase::WeightRole, static_cast<int>(QFont::Medium)},
        {0, NameColumn, RowTableModelBase::SortRole, QStringLiteral("Hall A")},
        {1, UsersColumn, Qt::DisplayRole, QStringLiteral("0")},
        {1, UsersColumn, RowTableModelBase::SortRole, 0},
        {1, UsersColumn, RowTableModelBase::TextRoleRole, QStringLiteral("danger")},
        {0, UsersColumn, RowTableModelBase::TextRoleRole, QVariant()},
        {2, RateColumn, Qt::DisplayRole, QStringLiteral("140%")},
        {2, RateColumn, RowTableModelBase::ProgressRole, 1.4},
        {2, RateColumn, RowTableModelBase::CellKindRole, static_cast<int>(CellKind::Progress)},
        {3, CollegeColumn, Qt::DisplayRole, QString()},
        {3, NameColumn, RowTableModelBase::SourceRowRole, 3},
        {0, ActionsColumn, Qt::DisplayRole, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.row, c.column, c.role), c.expected) << c.row << "/" << c.column << "/" << c.role;
    EXPECT_EQ(cell(0, UsersColumn, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(model.headerData(UsersColumn, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("المستخدمين"));
    // columnWidth returns the column's width weight, 3, not pixels.
    EXPECT_EQ(model.columnWidth(NameColumn), 3);
}

TEST_F(RowTableModelTest, actionsCellsOfferTheButtonsOfTheirRow)
{
    struct Case {
        int row;
        QList<CellAction> expected;
    };
    // "rename" declares no colour role in kitColumns, and the model reports it as "primary".
    const CellAction edit{.name = QStringLiteral("rename"),
                          .icon = QStringLiteral("edit"),
                          .toolTip = QStringLiteral("تعديل"),
                          .colorRole = QStringLiteral("primary"),
                          .kind = RowActionKind::Edit};
    const auto discard = [](const QString& colour) {
        return CellAction{.name = QStringLiteral("discard"),
                          .icon = QStringLiteral("delete"),
                          .toolTip = QStringLiteral("حذف"),
                          .colorRole = colour,
                          .kind = RowActionKind::Delete};
    };
    // Row 0 has 3 users, so "discard" is shown muted; row 1 has 0 users, so it is danger; row 2
    // has 12, so only "rename" remains.
    const Case cases[] = {
        {0, {edit, discard(QStringLiteral("muted"))}},
        {1, {edit, discard(QStringLiteral("danger"))}},
        {2, {edit}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.row, ActionsColumn, RowTableModelBase::ActionsRole).value<QList<CellAction>>(), c.expected)
            << c.row;
}

TEST_F(RowTableModelTest, exportsTheExportedColumnsWithTheirExportTexts)
{
    // A header plus four rows; the code column is marked not exported and the actions column gives
    // no export column, so four titles remain.
    const QList<QStringList> all = model.csvRows();
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], QStringList({u"الاسم"_s, u"المستخدمين"_s, u"الاستخدام"_s, u"الكلية"_s}));
    // The last row's rate of 0 exports as "0%", and its empty college as "—" from exportText.
    EXPECT_EQ(all[4], QStringList({u"قاعة الشرق"_s, u"1"_s, u"0%"_s, u"—"_s}));

    // Model rows 2 then 0 are exported in that order, with a leading position column titled "#"
    // and numbered from 1.
    const QList<QStringList> numbered = model.csvRows({2, 0}, {.positionTitle = QStringLiteral("#")});
    ASSERT_EQ(numbered.size(), 3);
    EXPECT_EQ(numbered[0].first(), u"#"_s);
    EXPECT_EQ(numbered[1], QStringList({u"1"_s, u"Alpha"_s, u"12"_s, u"140%"_s, u"c1"_s}));
    EXPECT_EQ(numbered[2], QStringList({u"2"_s, u"Hall A"_s, u"3"_s, u"25%"_s, u"c1"_s}));

    // Cells are joined by tabs, and every line, the last included, ends with a newline.
    EXPECT_EQ(
        RowTableModelBase::clipboardText(numbered),
        QStringLiteral("#\tالاسم\tالمستخدمين\tالاستخدام\tالكلية\n1\tAlpha\t12\t140%\tc1\n2\tHall A\t3\t25%\tc1\n"));
    EXPECT_EQ(model.csvRows(std::vector<int>{}).size(), 1) << "no shown row exports the header alone";
}

// What the views hear when setRows() is given a list: the rows that differ, one by one, or a reset.
struct ModelSignals {
    explicit ModelSignals(QAbstractItemModel& model)
    {
        // Each connection uses listening as its context, so it ends when the ModelSignals is
        // destroyed at the end of a loop pass.
        QObject::connect(&model, &QAbstractItemModel::modelReset, &listening, [this] { heard << u"reset"_s; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &listening,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             heard << u"changed %1-%2"_s.arg(from.row()).arg(to.row());
                         });
        QObject::connect(
            &model, &QAbstractItemModel::rowsInserted, &listening,
            [this](const QModelIndex&, int first, int last) { heard << u"inserted %1-%2"_s.arg(first).arg(last); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved, &listening,
            [this](const QModelIndex&, int first, int last) { heard << u"removed %1-%2"_s.arg(first).arg(last); });
    }
    QObject listening;
    QStringList heard;
};

TEST_F(RowTableModelTest, setRowsTellsOnlyTheRowsThatDifferWhenTheyAreFew)
{
    const std::vector<KitRow> rows = kitRows();
    KitRow renamed = rows[1];
    renamed.name = u"hall c"_s;
    const KitRow added{u"New"_s, u"N 1"_s, 2, 0.5, u"c2"_s};
    struct Case {
        const char* what;
        std::vector<KitRow> next;
        QStringList heard;
    };
    const Case cases[] = {
        {"the same rows", rows, {}},
        {"one row edited", {rows[0], renamed, rows[2], rows[3]}, {u"changed 1-1"_s}},
        {"one row removed", {rows[0], rows[2], rows[3]}, {u"removed 1-1"_s}},
        {"one row added", {rows[0], rows[1], added, rows[2], rows[3]}, {u"inserted 2-2"_s}},
        {"one edited and one removed", {rows[0], renamed, rows[3]}, {u"changed 1-1"_s, u"removed 2-2"_s}},
        {"all removed", {}, {u"removed 0-3"_s}},
    };
    // Each case starts from the four kit rows, and the listener is connected after that reset so
    // that only the change to the case's rows is heard.
    for (const Case& c : cases) {
        model.setRows(rows);
        ModelSignals sent(model);
        model.setRows(c.next);
        EXPECT_EQ(sent.heard, c.heard) << c.what;
        EXPECT_EQ(model.rows(), c.next) << c.what;
    }

    // One hundred rows all changed by one user are reported by a single reset rather than one
    // change per row.
    std::vector<KitRow> many(100, rows[0]);
    model.setRows(many);
    for (KitRow& row : many)
        row.users += 1;
    ModelSignals sent(model);
    model.setRows(many);
    EXPECT_EQ(sent.heard, QStringList{u"reset"_s}) << "many changed rows reset the model";
    EXPECT_EQ(model.rows(), many);
}

class RowFilterProxyTest : public RowTableModelTest {
protected:
    RowFilterProxyTest()
    {
        proxy.setSourceModel(&model);
        checkModels(&proxy);
        proxy.setSearchColumns({NameColumn});
    }

    [[nodiscard]] QStringList shownNames() const
    {
        QStringList names;
        // sourceRows gives the model rows in the proxy's shown order.
        for (int row : proxy.sourceRows())
            names.append(model.row(row).name);
        return names;
    }

    RowFilterProxy proxy;
};

TEST_F(RowFilterProxyTest, theQueryIsReadByThePagesRule)
{
    using Rule = RowFilterProxy::SearchRule;
    struct Case {
        const char* what;
        Rule rule;
        QString query;
        QStringList expected;
    };
    // The default rule ignores case and does not trim: " hall" fails because every match starts a
    // name, and " " keeps every name with a space, which "Alpha" lacks.
    const Case cases[] = {
        {"letter case is ignored", {}, QStringLiteral("HALL"), {u"Hall A"_s, u"hall b"_s}},
        {"an empty query keeps all in order", {}, QString(), {u"Hall A"_s, u"hall b"_s, u"Alpha"_s, u"قاعة الشرق"_s}},
        {"spaces count", {}, QStringLiteral(" a"), {u"Hall A"_s}},
        {"a leading space hides a first word", {}, QStringLiteral(" hall"), {}},
        {"a blank query is a query", {}, QStringLiteral(" "), {u"Hall A"_s, u"hall b"_s, u"قاعة الشرق"_s}},
        {"a blank query can show all",
         {.blankShowsAll = true},
         QStringLiteral("  "),
         {u"Hall A"_s, u"hall b"_s, u"Alpha"_s, u"قاعة الشرق"_s}},
        {"a trimmed query", {.trimmed = true}, QStringLiteral(" alpha "), {u"Alpha"_s}},
        {"letter case can count", {.caseSensitive = true}, QStringLiteral("hall"), {u"hall b"_s}},
        {"Arabic text", {}, QStringLiteral("الشرق"), {u"قاعة الشرق"_s}},
    };
    for (const Case& c : cases) {
        proxy.setSearchRule(c.rule);
        proxy.setQuery(c.query);
        EXPECT_EQ(shownNames(), c.expected) << c.what;
        // Any non-empty query counts as narrowing, even a blank one that blankShowsAll lets show
        // every row.
        EXPECT_EQ(proxy.isNarrowing(), !c.query.isEmpty()) << c.what;
    }
}

TEST_F(RowFilterProxyTest, searchesSeveralColumnsOrThePagesPredicate)
{
    proxy.setSearchColumns({NameColumn, CodeColumn});
    // "ms 1" matches "MS 101" of "Hall A" regardless of case; "ms1" matches only Alpha's "ms1",
    // since "MS 101" has a space.
    proxy.setQuery(QStringLiteral("ms 1"));
    EXPECT_EQ(shownNames(), QStringList({u"Hall A"_s}));
    proxy.setQuery(QStringLiteral("ms1"));
    EXPECT_EQ(shownNames(), QStringList({u"Alpha"_s}));

    // The predicate takes the place of the column search; "C2" arrives as "c2" and equals the
    // college of "hall b".
    proxy.setSearchPredicate([this](int row, const QString& query) { return model.row(row).college == query; });
    proxy.setQuery(QStringLiteral("C2"));
    EXPECT_EQ(shownNames(), QStringList({u"hall b"_s})) << "the predicate gets the lower-cased query";
}

TEST_F(RowFilterProxyTest, namedFiltersNarrowTogetherWithTheQuery)
{
    // A filter narrows with no query; together with "hall" only "Hall A" passes both, and adding
    // users > 5 leaves nothing, since "Hall A" has 3.
    proxy.setFilter(QStringLiteral("college"), [this](int row) { return model.row(row).college == "c1"_L1; });
    EXPECT_TRUE(proxy.isNarrowing());
    EXPECT_EQ(shownNames(), QStringList({u"Hall A"_s, u"Alpha"_s}));
    proxy.setQuery(QStringLiteral("hall"));
    EXPECT_EQ(shownNames(), QStringList({u"Hall A"_s}));
    proxy.setFilter(QStringLiteral("busy"), [this](int row) { return model.row(row).users > 5; });
    EXPECT_EQ(shownNames(), QStringList());

    proxy.clearFilter(QStringLiteral("busy"));
    proxy.clearFilter(QStringLiteral("college"));
    proxy.setQuery({});
    EXPECT_FALSE(proxy.isNarrowing());
    EXPECT_EQ(shownNames().size(), 4);
}

TEST_F(RowFilterProxyTest, sortsBySortValuesOrByThePagesOrder)
{
    // Users sort as numbers, 12, 3, 1, 0.
    proxy.sort(UsersColumn, Qt::DescendingOrder);
    EXPECT_EQ(shownNames(), QStringList({u"Alpha"_s, u"Hall A"_s, u"قاعة الشرق"_s, u"hall b"_s}))
        << "numbers, not texts";
    proxy.sort(NameColumn, Qt::AscendingOrder);
    // Names compare by character code: "A" before "H" before "h", and Arabic letters after the
    // Latin ones.
    EXPECT_EQ(shownNames(), QStringList({u"Alpha"_s, u"Hall A"_s, u"hall b"_s, u"قاعة الشرق"_s})) << "character codes";

    // The page's order sorts by rate, so descending gives 1.4, 0.7, 0.25, 0 and ignores the column
    // passed.
    proxy.setRowOrder([this](int left, int right) { return model.row(left).rate < model.row(right).rate; });
    proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(shownNames(), QStringList({u"Alpha"_s, u"hall b"_s, u"Hall A"_s, u"قاعة الشرق"_s}));

    proxy.setQuery(QStringLiteral("hall"));
    EXPECT_EQ(shownNames(), QStringList({u"hall b"_s, u"Hall A"_s})) << "the search keeps the order";
    // After new rows are set the current query and order still apply.
    model.setRows(kitRows());
    EXPECT_EQ(shownNames(), QStringList({u"hall b"_s, u"Hall A"_s})) << "new rows are searched and sorted again";
}

} // namespace
