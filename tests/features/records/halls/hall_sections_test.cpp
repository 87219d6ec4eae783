/*
 * Tests the storage of hall sections through HallSectionDS, then the HallSectionsCubit editor that
 * turns typed rows into sections. Every fixture starts with hall h1 of 100 seats and hall h2 of 40
 * seats. saveSections replaces all of one hall's sections in a single step: a failure must leave
 * the stored rows unchanged. The editor tests follow a fixed order: load a hall, replace the rows
 * through removeRow, addRow and editRow, then call validate or save and check the state and the
 * database.
 */
#include <gtest/gtest.h>

#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/records/halls/data/hall_section_ds.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/records_test_database.h"

using namespace Qt::StringLiterals;

namespace {

class HallSectionsTest : public ::testing::Test {
protected:
    HallSectionsTest()
    {
        database.addHall(u"h1"_s, u"Hall A"_s, 100);
        database.addHall(u"h2"_s, u"Hall B"_s, 40);
    }

    [[nodiscard]] QList<HallSection> sectionsOf(const QString& hallId) const { return dataSource->getSections(hallId); }
    // The section's own hallId is set to "ignored", because saveSections stores each section under
    // the hall passed to it (checked below). createdAt is left empty for the store to fill.
    [[nodiscard]] static HallSection section(const QString& id, const QString& name, int first, int last, int order)
    {
        return {id, u"ignored"_s, name, first, last, order, std::nullopt};
    }

    RecordsTestDatabase database{&registerAccountsCoreServices, &registerAdminModule};
    std::shared_ptr<HallSectionDS> dataSource = database.get<HallSectionDS>();
};

TEST_F(HallSectionsTest, savingReplacesTheHallsSectionsKeepingStoredIds)
{
    database.addSection(u"old"_s, u"h1"_s, 1, 10, 0);
    database.addSection(u"gone"_s, u"h1"_s, 11, 20, 1);
    database.addSection(u"other"_s, u"h2"_s, 1, 10, 0);

    // One section keeps the stored id "old" and one has no id, so this save both updates a section
    // and creates one. "gone" is left out of the list.
    const QList<HallSection> written =
        dataSource->saveSections(u"h1"_s, {section(u"old"_s, u"A"_s, 1, 50, 0), section({}, u"B"_s, 51, 100, 1)});

    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].id, u"old"_s);
    // A section saved without an id comes back with a newly made 36-character id.
    EXPECT_EQ(written[1].id.size(), 36);
    EXPECT_EQ(written[0].hallId, u"h1"_s) << "the hall of the argument, not the section's own";
    ASSERT_TRUE(written[0].createdAt.has_value());
    // Every section written in one save shares a single creation time.
    EXPECT_EQ(written[0].createdAt, written[1].createdAt);
    EXPECT_EQ(sectionsOf(u"h1"_s), written);
    // Replacing a hall's sections deletes the stored ones missing from the list. The other hall's
    // section is untouched.
    EXPECT_EQ(database.count(u"hall_sections"_s, u"id = 'gone'"_s), 0);
    EXPECT_EQ(sectionsOf(u"h2"_s).size(), 1);

    // An empty list is accepted and clears the hall.
    EXPECT_TRUE(dataSource->saveSections(u"h1"_s, {}).isEmpty());
    EXPECT_TRUE(sectionsOf(u"h1"_s).isEmpty());
}

TEST_F(HallSectionsTest, sectionsComeBackByDisplayOrder)
{
    // Inserted out of order, so the check shows the rows are ordered by their display order (the
    // last argument) and not by insertion.
    database.addSection(u"c"_s, u"h1"_s, 21, 30, 2);
    database.addSection(u"a"_s, u"h1"_s, 1, 10, 0);
    database.addSection(u"b"_s, u"h1"_s, 11, 20, 1);
    QStringList ids;
    for (const HallSection& stored : sectionsOf(u"h1"_s))
        ids << stored.id;
    EXPECT_EQ(ids, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(HallSectionsTest, aFailedSaveLeavesTheStoredSectionsAsTheyWere)
{
    database.addSection(u"keep"_s, u"h1"_s, 1, 10, 0);
    database.addSection(u"taken"_s, u"h2"_s, 1, 10, 0);
    const QList<HallSection> before = sectionsOf(u"h1"_s);
    struct Case {
        const char* what;
        QString hallId;
        QList<HallSection> sections;
    };
    // Each case fails at a different point: a duplicate id, a table constraint, or a missing hall.
    // Each must throw and leave h1 with its one section and the table with two rows.
    const std::vector<Case> cases{
        {"an id another hall's section holds",
         u"h1"_s,
         {section({}, u"A"_s, 1, 5, 0), section(u"taken"_s, u"B"_s, 6, 9, 1)}},
        {"a range the table refuses", u"h1"_s, {section({}, u"A"_s, 1, 5, 0), section({}, u"B"_s, 9, 6, 1)}},
        {"a hall that does not exist", u"nope"_s, {section({}, u"A"_s, 1, 5, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ANY_THROW((void)dataSource->saveSections(c.hallId, c.sections));
        EXPECT_EQ(sectionsOf(u"h1"_s), before);
        // The two rows are "keep" and "taken", both unchanged.
        EXPECT_EQ(database.count(u"hall_sections"_s), 2);
    }
}

// The editor's rows as typed: name, first seat, last seat.
std::vector<SectionRowDraft> rowsOf(std::initializer_list<std::array<QString, 3>> texts)
{
    std::vector<SectionRowDraft> rows;
    for (const auto& [name, first, last] : texts)
        rows.push_back({std::nullopt, name, first, last});
    return rows;
}

class HallSectionsEditorTest : public HallSectionsTest {
protected:
    // States recorded during the load are dropped, so a test sees only what follows.
    void open(const QString& hallId, int seats)
    {
        editor->load(hallId, seats);
        states.clear();
    }
    void type(const std::vector<SectionRowDraft>& rows)
    {
        // Removing index 0 until no rows remain clears the editor. Each new row is then added and
        // edited at the index it was just given.
        while (!editor->state().rows.empty())
            editor->removeRow(0);
        for (size_t i = 0; i < rows.size(); ++i) {
            editor->addRow();
            editor->editRow(int(i), rows[i]);
        }
    }

    std::shared_ptr<HallSectionsCubit> editor = database.get<HallSectionsCubit>();
    std::vector<HallSectionsState> states;
    QMetaObject::Connection recording =
        QObject::connect(editor.get(), &StateHolder::stateChanged, [this] { states.push_back(editor->state()); });
};

TEST_F(HallSectionsEditorTest, rowsAreCheckedInOrderAndTheFirstProblemIsTold)
{
    struct Case {
        std::vector<SectionRowDraft> rows;
        std::optional<QString> problem;
    };
    // Read in order: no rows, a gap between ranges, and spaces around a number are all accepted.
    // Sharing seat 50 counts as overlap. A blank end field is reported as invalid numbers for that
    // section. A blank name in row 2 is reported before the overlap of rows 3 and 4. Two "A" rows
    // that also overlap report the overlap. "A " matches "A" once trimmed, while "a" and "A" count
    // as different names.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {rowsOf({{u"A"_s, u"1"_s, u"50"_s}, {u"B"_s, u"51"_s, u"100"_s}}), std::nullopt},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s}, {u"B"_s, u"21"_s, u"30"_s}}), std::nullopt},
        {rowsOf({{u"A"_s, u" 1 "_s, u"100"_s}}), std::nullopt},
        {rowsOf({{u"A"_s, u"1"_s, u"50"_s}, {u"B"_s, u"50"_s, u"100"_s}}),
         u"يوجد تداخل في نطاقات المقاعد بين الأقسام"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"101"_s}}), u"رقم نهاية المقاعد (101) يتجاوز سعة القاعة (100) في القسم 1"_s},
        {rowsOf({{u"A"_s, u"0"_s, u"10"_s}}), u"رقم بداية المقاعد يجب أن يكون أكبر من 0"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s}, {u"B"_s, u"11"_s, u""_s}}), u"أرقام المقاعد في القسم 2 غير صحيحة"_s},
        {rowsOf({{u"A"_s, u"x"_s, u"10"_s}}), u"أرقام المقاعد في القسم 1 غير صحيحة"_s},
        {rowsOf({{u"A"_s, u"20"_s, u"10"_s}}), u"رقم نهاية المقاعد يجب أن يكون أكبر من أو يساوي البداية في القسم 1"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s},
                 {u"  "_s, u"11"_s, u"20"_s},
                 {u"C"_s, u"1"_s, u"5"_s},
                 {u"D"_s, u"2"_s, u"3"_s}}),
         u"اسم القسم 2 مطلوب"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s}, {u"A"_s, u"5"_s, u"20"_s}}), u"يوجد تداخل في نطاقات المقاعد بين الأقسام"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s}, {u"A "_s, u"11"_s, u"20"_s}}), u"لا يمكن تكرار أسماء الأقسام"_s},
        {rowsOf({{u"A"_s, u"1"_s, u"10"_s}, {u"a"_s, u"11"_s, u"20"_s}}), std::nullopt},
    };
    // A single open against h1's 100 seats serves every case, because type replaces all rows each
    // time.
    open(u"h1"_s, 100);
    for (const Case& c : cases) {
        type(c.rows);
        EXPECT_EQ(editor->validate(), c.problem) << (c.problem ? c.problem->toStdString() : "none");
    }
}

TEST_F(HallSectionsEditorTest, loadsTheSectionsIntoRowsAndSavesThemBackInRowOrder)
{
    database.addSection(u"s1"_s, u"h2"_s, 1, 20, 0);
    database.addSection(u"s2"_s, u"h2"_s, 21, 40, 1);
    // Until load runs, the editor reports loading.
    EXPECT_TRUE(editor->state().loading);

    editor->load(u"h2"_s, 40);

    const HallSectionsState& loaded = editor->state();
    EXPECT_FALSE(loaded.loading);
    EXPECT_TRUE(loaded.canEdit());
    ASSERT_EQ(loaded.rows.size(), 2u);
    // Each stored section becomes a row holding its id, the name the test database stored for it,
    // and its seats as text.
    EXPECT_EQ(loaded.rows[0], (SectionRowDraft{u"s1"_s, u"S-s1"_s, u"1"_s, u"20"_s}));

    // With s1 removed, s2 is row 0 and the added row is row 1. The save must store them in that
    // order with display orders 0 and 1, and the new name trimmed.
    editor->removeRow(0);
    editor->addRow();
    editor->editRow(1, {std::nullopt, u"  New "_s, u"1"_s, u"20"_s});
    const SectionsSaveOutcome outcome = editor->save();

    EXPECT_EQ(outcome, (SectionsSaveOutcome{true, u"تم حفظ الأقسام بنجاح"_s}));
    const QList<HallSection> saved = sectionsOf(u"h2"_s);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].id, u"s2"_s);
    EXPECT_EQ(saved[0].displayOrder, 0);
    EXPECT_EQ(saved[1].name, u"New"_s);
    EXPECT_EQ(saved[1].displayOrder, 1);
    // saving stays true after a success, while the dialog closes.
    EXPECT_TRUE(editor->state().saving) << "the dialog closes after a save";
}

TEST_F(HallSectionsEditorTest, aRefusedOrFailedSaveKeepsTheRowsAndWritesNothing)
{
    open(u"h1"_s, 100);
    type(rowsOf({{u"A"_s, u"1"_s, u"50"_s}, {u"B"_s, u"40"_s, u"60"_s}}));
    // Overlapping rows are refused by validation before anything is written.
    EXPECT_EQ(editor->save(), (SectionsSaveOutcome{false, u"يوجد تداخل في نطاقات المقاعد بين الأقسام"_s}));
    EXPECT_EQ(database.count(u"hall_sections"_s), 0);

    // The row reuses the id of h2's section, so validation passes and the store refuses it. The
    // message carries the save-error prefix, saving is cleared, the row is kept, and the one
    // stored row is h2's own.
    database.addSection(u"taken"_s, u"h2"_s, 1, 10);
    type({{u"taken"_s, u"A"_s, u"1"_s, u"10"_s}});
    const SectionsSaveOutcome failed = editor->save();
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.startsWith(u"خطأ في حفظ الأقسام: "_s)) << failed.message.toStdString();
    EXPECT_FALSE(editor->state().saving);
    EXPECT_EQ(editor->state().rows.size(), 1u);
    EXPECT_EQ(database.count(u"hall_sections"_s), 1);
}

TEST_F(HallSectionsEditorTest, afterAFailedLoadNothingCanBeAddedOrSaved)
{
    database.addSection(u"s1"_s, u"h1"_s, 1, 20);
    // Closing the connection makes the next read of sections fail.
    database.db().close();

    editor->load(u"h1"_s, 100);

    const HallSectionsState& failed = editor->state();
    EXPECT_FALSE(failed.loading);
    ASSERT_TRUE(failed.loadError.has_value());
    EXPECT_TRUE(failed.loadError->startsWith(u"خطأ في جلب الأقسام: "_s));
    EXPECT_FALSE(failed.canEdit());
    // Once the load has failed, addRow leaves the rows empty and save reports nothing saved.
    editor->addRow();
    EXPECT_TRUE(editor->state().rows.empty());
    EXPECT_FALSE(editor->save().saved);
}

} // namespace
