/*
 * Tests exam types at two levels over a records test database: the local data source's reads and
 * writes, and the cubit that holds the list and reports each step as a state. The base fixture
 * empties the seeded table so each test inserts its own rows. The cubit fixture also connects to
 * stateChanged and records every state in order, and its helpers read a recorded state as a list
 * of names or as an error text. A folder-sync variant makes the disk report an error after a write
 * is committed.
 */
#include <functional>

#include <gtest/gtest.h>

#include "features/records/exam_types/data/exam_type_local_data_source.h"
#include "features/records/exam_types/exam_types_module.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/records_test_database.h"
#include "support/failing_folder_sync.h"

using namespace Qt::StringLiterals;

namespace {

class ExamTypesTest : public ::testing::Test {
protected:
    // Each test starts from a table of its own types, not the seeded defaults.
    ExamTypesTest() { database.db().customStatement(u"DELETE FROM exam_types"_s); }

    // Rows go in through plain SQL, bypassing the data source, so created_at is left to the table.
    void addType(const QString& id, const QString& name) const
    {
        database.db().customStatement(u"INSERT INTO exam_types (id, name) VALUES (?, ?)"_s, {id, name});
    }
    // A row whose creation time no date-time can hold, so every read of the whole list fails.
    void addUnreadableType() const
    {
        database.db().customStatement(u"INSERT INTO exam_types (id, name, created_at) VALUES ('bad', 'zz', ?)"_s,
                                      {qint64(9'000'000'000'000'000LL)});
    }
    [[nodiscard]] QStringList storedNames() const
    {
        // Names in the order the data source returns them, which the ordering test pins down.
        QStringList names;
        for (const ExamType& type : dataSource->getExamTypes())
            names << type.name;
        return names;
    }

    // The database registers only the exam types module; the data source is taken from it once and
    // used by every helper.
    RecordsTestDatabase database{&registerExamTypesModule};
    std::shared_ptr<ExamTypeLocalDataSource> dataSource = database.get<ExamTypeLocalDataSource>();
};

// Code point order puts "Final" (F is 0x46) before "final" (f is 0x66), and both before the Arabic
// name, whose letters lie far above ASCII. The first row's creation time is valid although addType
// never set it.
TEST_F(ExamTypesTest, theListIsOrderedByNameInCodePointOrder)
{
    addType(u"t1"_s, u"نهائي"_s);
    addType(u"t2"_s, u"Final"_s);
    addType(u"t3"_s, u"final"_s);
    EXPECT_EQ(storedNames(), (QStringList{u"Final"_s, u"final"_s, u"نهائي"_s}));
    const ExamType first = dataSource->getExamTypes().front();
    EXPECT_EQ(first.id, u"t2"_s);
    EXPECT_TRUE(first.createdAt.isValid());
}

// A name is trimmed, then matched exactly. " نهائي " finds t1 without adding a row. "midterm"
// differs from "Midterm" only in case, yet it still becomes a third row with a generated
// 36-character id. A name of spaces alone returns nothing and stores nothing.
TEST_F(ExamTypesTest, addingFindsTheExactNameOrStoresANewType)
{
    addType(u"t1"_s, u"نهائي"_s);
    struct Case {
        QString name;
        std::optional<QString> expectedId; // none: a new type
        qint64 rowsAfter;
    };
    const std::vector<Case> cases{
        {u"  نهائي "_s, u"t1"_s, 1},
        {u"Midterm"_s, std::nullopt, 2},
        {u"midterm"_s, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        const std::optional<ExamType> added = dataSource->addExamTypeIfMissing(c.name);
        ASSERT_TRUE(added.has_value()) << c.name.toStdString();
        EXPECT_EQ(added->name, c.name.trimmed());
        if (c.expectedId)
            EXPECT_EQ(added->id, *c.expectedId);
        else
            EXPECT_EQ(added->id.size(), 36);
        EXPECT_EQ(database.count(u"exam_types"_s), c.rowsAfter);
    }
    EXPECT_FALSE(dataSource->addExamTypeIfMissing(u"   "_s).has_value());
    EXPECT_EQ(database.count(u"exam_types"_s), 3);
}

// With two rows named Twin, the row inserted first is returned and no row is added.
TEST_F(ExamTypesTest, aNameThatSeveralTypesBearGivesTheFirstStored)
{
    addType(u"first"_s, u"Twin"_s);
    addType(u"second"_s, u"Twin"_s);
    const std::optional<ExamType> found = dataSource->addExamTypeIfMissing(u"Twin"_s);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, u"first"_s);
    EXPECT_EQ(database.count(u"exam_types"_s), 2);
}

// Renames are trimmed before the uniqueness check, so " Final " counts as taken just like "Final".
// "final" is free because the check is case-sensitive, and renaming t2 to the name it already
// holds succeeds. An unknown id and an empty name fail, and the creation time survives the
// renames.
TEST_F(ExamTypesTest, renamingKeepsNamesUnique)
{
    addType(u"t1"_s, u"Final"_s);
    addType(u"t2"_s, u"Quiz"_s);
    const ExamType quiz = dataSource->getExamTypes().back();
    struct Case {
        ExamType change;
        ExamTypeUpdate outcome;
    };
    const std::vector<Case> cases{
        {{u"t2"_s, u"Final"_s, quiz.createdAt}, ExamTypeUpdate::NameTaken},
        {{u"t2"_s, u" Final "_s, quiz.createdAt}, ExamTypeUpdate::NameTaken},
        {{u"t2"_s, u"final"_s, quiz.createdAt}, ExamTypeUpdate::Updated},
        {{u"t2"_s, u"final"_s, quiz.createdAt}, ExamTypeUpdate::Updated},
        {{u"nope"_s, u"Other"_s, quiz.createdAt}, ExamTypeUpdate::Failed},
        {{u"t2"_s, u""_s, quiz.createdAt}, ExamTypeUpdate::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataSource->updateExamType(c.change), c.outcome) << c.change.toString().toStdString();
    EXPECT_EQ(storedNames(), (QStringList{u"Final"_s, u"final"_s}));
    EXPECT_EQ(dataSource->getExamTypes().back().createdAt, quiz.createdAt);
}

// An exam that references a type blocks its deletion. Deleting a free type succeeds once; a second
// delete finds nothing and fails.
TEST_F(ExamTypesTest, deletingATypeThatAnExamNamesFails)
{
    addType(u"used"_s, u"Final"_s);
    addType(u"free"_s, u"Quiz"_s);
    database.addExam(u"e1"_s, {}, 0, 0, 1, u"used"_s);
    EXPECT_FALSE(dataSource->deleteExamType(u"used"_s));
    EXPECT_TRUE(dataSource->deleteExamType(u"free"_s));
    EXPECT_FALSE(dataSource->deleteExamType(u"free"_s));
    EXPECT_EQ(storedNames(), QStringList{u"Final"_s});
}

// The connection made when the fixture is built appends every state the cubit emits to states, so
// tests compare the whole sequence. The helpers return an empty result when the state at that
// index is of another kind, and states.at throws for an index past the end.
class ExamTypeCubitTest : public ExamTypesTest {
protected:
    [[nodiscard]] QStringList loadedNames(size_t index) const
    {
        QStringList names;
        if (const auto* loaded = std::get_if<ExamTypesLoaded>(&states.at(index)))
            for (const ExamType& type : loaded->examTypes)
                names << type.name;
        return names;
    }
    [[nodiscard]] QString errorAt(size_t index) const
    {
        const auto* error = std::get_if<ExamTypeError>(&states.at(index));
        return error ? error->message : QString();
    }
    [[nodiscard]] bool loadingAt(size_t index) const
    {
        return std::holds_alternative<ExamTypeLoading>(states.at(index));
    }

    // Declared before states and recording, so both exist by the time the lambda is connected and
    // later invoked.
    std::shared_ptr<ExamTypeCubit> cubit = database.get<ExamTypeCubit>();
    std::vector<ExamTypeState> states;
    QMetaObject::Connection recording =
        QObject::connect(cubit.get(), &StateHolder::stateChanged, [this] { states.push_back(cubit->state()); });
};

// A first load emits loading, then the list. A second load while a non-empty list is held emits
// nothing, even though a row was added. Refresh emits loading and the new list.
TEST_F(ExamTypeCubitTest, aHeldListIsNotReadAgainButRefreshReadsIt)
{
    addType(u"t1"_s, u"Final"_s);
    cubit->loadExamTypes();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(loadingAt(0));
    EXPECT_EQ(loadedNames(1), QStringList{u"Final"_s});

    addType(u"t2"_s, u"Quiz"_s);
    cubit->loadExamTypes();
    EXPECT_EQ(states.size(), 2u) << "a held list that is not empty is kept";

    cubit->refreshExamTypes();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(loadingAt(2));
    EXPECT_EQ(loadedNames(3), (QStringList{u"Final"_s, u"Quiz"_s}));
}

// An empty held list is read again, so two loads give four states. With the unreadable row, the
// load ends in the error state.
TEST_F(ExamTypeCubitTest, anEmptyListIsReadAgainAndAFailedReadSaysSo)
{
    cubit->loadExamTypes();
    cubit->loadExamTypes();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(loadedNames(3).isEmpty());

    addUnreadableType();
    cubit->loadExamTypes();
    ASSERT_EQ(states.size(), 6u);
    EXPECT_EQ(errorAt(5), u"فشل في تحميل أنواع الامتحانات"_s);
}

// heldExamType searches only the held list, ignoring case and surrounding spaces, and finds
// nothing before the first load. A quiet refresh emits one loaded state without a loading state
// before it.
TEST_F(ExamTypeCubitTest, heldTypesMatchIgnoringCaseAndAQuietRefreshShowsAddedOnes)
{
    addType(u"t1"_s, u"Final"_s);
    EXPECT_FALSE(cubit->heldExamType(u"Final"_s).has_value()) << "nothing is held before the list is read";
    cubit->loadExamTypes();
    ASSERT_EQ(states.size(), 2u);
    const std::optional<ExamType> held = cubit->heldExamType(u" FINAL "_s);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->id, u"t1"_s);
    EXPECT_FALSE(cubit->heldExamType(u"  "_s).has_value());
    EXPECT_FALSE(cubit->heldExamType(u"Quiz"_s).has_value());

    addType(u"t2"_s, u"Quiz"_s);
    cubit->refreshQuietly();
    ASSERT_EQ(states.size(), 3u) << "no loading state, just the list read again";
    EXPECT_EQ(loadedNames(2), (QStringList{u"Final"_s, u"Quiz"_s}));
    EXPECT_EQ(cubit->heldExamType(u"quiz"_s).value_or(ExamType{}).id, u"t2"_s);
}

// A quiet refresh that fails emits nothing and keeps the list held before it.
TEST_F(ExamTypeCubitTest, aQuietRefreshThatCannotReadKeepsTheHeldList)
{
    addType(u"t1"_s, u"Final"_s);
    cubit->loadExamTypes();
    addUnreadableType();
    cubit->refreshQuietly();
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(cubit->heldExamType(u"Final"_s).value_or(ExamType{}).id, u"t1"_s);
}

// Each write emits exactly loading, then either the reloaded list or an error. Adding an existing
// name reloads an unchanged list. Renaming t2 to Final is refused as taken, and an unknown id
// fails. Deleting t1, which exam e1 uses, fails. The cases run in order on one table, so Midterm,
// added first, is still there later. A blank add emits nothing.
TEST_F(ExamTypeCubitTest, writesReloadTheListOrSayWhatFailed)
{
    addType(u"t1"_s, u"Final"_s);
    addType(u"t2"_s, u"Quiz"_s);
    database.addExam(u"e1"_s, {}, 0, 0, 1, u"t1"_s);
    const QDateTime createdAt = dataSource->getExamTypes().front().createdAt;
    struct Case {
        std::function<void()> write;
        QString error; // empty: the list after it
        QStringList names;
    };
    const std::vector<Case> cases{
        {[&] { cubit->addExamType(u" Midterm "_s); }, {}, {u"Final"_s, u"Midterm"_s, u"Quiz"_s}},
        {[&] { cubit->addExamType(u"Final"_s); }, {}, {u"Final"_s, u"Midterm"_s, u"Quiz"_s}},
        {[&] {
             cubit->updateExamType({u"t2"_s, u"Oral"_s, createdAt});
         },
         {},
         {u"Final"_s, u"Midterm"_s, u"Oral"_s}},
        {[&] {
             cubit->updateExamType({u"t2"_s, u"Final"_s, createdAt});
         },
         u"اسم نوع الامتحان موجود بالفعل لنوع آخر"_s,
         {}},
        {[&] {
             cubit->updateExamType({u"nope"_s, u"New"_s, createdAt});
         },
         u"فشل في تعديل نوع الامتحان"_s,
         {}},
        {[&] { cubit->deleteExamType(u"t1"_s); }, u"فشل في حذف نوع الامتحان"_s, {}},
        {[&] { cubit->deleteExamType(u"t2"_s); }, {}, {u"Final"_s, u"Midterm"_s}},
    };
    for (const Case& c : cases) {
        states.clear();
        c.write();
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(loadingAt(0));
        EXPECT_EQ(errorAt(1), c.error);
        EXPECT_EQ(loadedNames(1), c.names);
    }

    states.clear();
    cubit->addExamType(u"   "_s);
    EXPECT_TRUE(states.empty());
}

// The unreadable row makes the reload after each write fail. The error starts with a prefix naming
// the write and goes on with further text.
TEST_F(ExamTypeCubitTest, aFailedReloadAfterAWriteNamesTheWriteAndTheError)
{
    addType(u"t1"_s, u"Final"_s);
    addUnreadableType();
    const ExamType final{u"t1"_s, u"Final"_s, QDateTime::currentDateTime()};
    struct Case {
        std::function<void()> write;
        QString prefix;
    };
    const std::vector<Case> cases{
        {[&] { cubit->addExamType(u"Quiz"_s); }, u"فشل في تحديث القائمة بعد الإضافة: "_s},
        {[&] { cubit->updateExamType(final); }, u"فشل في تحديث القائمة بعد التعديل: "_s},
        {[&] { cubit->deleteExamType(u"t1"_s); }, u"فشل في تحديث القائمة بعد الحذف: "_s},
    };
    for (const Case& c : cases) {
        states.clear();
        c.write();
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(errorAt(1).startsWith(c.prefix)) << errorAt(1).toStdString();
        EXPECT_GT(errorAt(1).size(), c.prefix.size());
    }
}

// Over a database whose folder sync after a journal's deletion can be made to fail.
class ExamTypeCubitFolderSyncTest : public FolderSyncFirst, public ExamTypeCubitTest {};

// A write stored though the disk reported an error after it is no failed write: the list is read
// back and the disk's sentence says it is saved.
TEST_F(ExamTypeCubitFolderSyncTest, aWriteStoredDespiteTheDisksErrorIsReadBackAndToldAsSaved)
{
    struct Case {
        const char* what;
        std::function<void(ExamTypeCubit&)> write;
        QStringList stored;
    };
    const Case cases[] = {
        {"an add", [](ExamTypeCubit& holder) { holder.addExamType(u"Quiz"_s); }, {u"Final"_s, u"Quiz"_s}},
        {"a rename",
         [](ExamTypeCubit& holder) {
             holder.updateExamType({u"t1"_s, u"Finals"_s, {}});
         },
         {u"Finals"_s}},
        {"a delete", [](ExamTypeCubit& holder) { holder.deleteExamType(u"t1"_s); }, {}},
    };
    // Each case starts from a table holding only t1 "Final" and arms one sync failure. The write
    // is still stored. Three states follow: the second holds the read-back list, and the last is
    // the saved-with-disk-error state whose message says the change was saved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database.db().customStatement(u"DELETE FROM exam_types"_s);
        addType(u"t1"_s, u"Final"_s);
        states.clear();
        folderSync.failNext();

        c.write(*cubit);

        EXPECT_TRUE(folderSync.failed());
        EXPECT_EQ(storedNames(), c.stored);
        ASSERT_EQ(states.size(), 3u);
        EXPECT_EQ(loadedNames(1), c.stored);
        const auto* saved = std::get_if<ChangeSavedWithDiskError>(&states.back());
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->message.startsWith(u"تم الحفظ، لكن القرص"_s)) << saved->message.toStdString();
    }
}

} // namespace
