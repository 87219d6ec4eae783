/*
 * Tests the read-only college lookup registered by registerCollegeLookupModule. Rows are inserted
 * straight into the colleges table. They come back ordered by the code points of the stored names,
 * with the names trimmed in the entities. A closed database turns into a server failure. A last
 * test checks that a row and its map give equal models.
 */
#include <gtest/gtest.h>

#include "database/database_handle.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/colleges/data/college_model.h"
#include "features/records/colleges/domain/college_repository.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

class CollegeLookupTest : public ::testing::Test {
protected:
    CollegeLookupTest()
    {
        registerTestBasics(services, folder);
        registerCollegeLookupModule(services);
        handle = services.get<DatabaseHandle>();
        repository = services.get<CollegeRepository>();
    }

    // Only id and name are set, yet the listing is expected to give a valid creation time.
    void addCollege(const QString& id, const QString& name) const
    {
        LocalDatabase& db = handle->db();
        LocalCollegesCompanion college;
        college.id = id;
        college.name = name;
        db.insert(db.colleges(), college);
    }

    TempFolder folder;
    ServiceLocator services;
    std::shared_ptr<DatabaseHandle> handle;
    std::shared_ptr<CollegeRepository> repository;
};

TEST_F(CollegeLookupTest, emptyTableGivesAnEmptyList)
{
    const auto colleges = repository->getColleges();
    ASSERT_TRUE(colleges.has_value());
    EXPECT_TRUE(colleges->empty());
}

// Ordering follows the stored, untrimmed name, while the entity's name is trimmed. 'آداب' comes
// last because Arabic code points lie above Latin ones.
TEST_F(CollegeLookupTest, listsByNameInCodePointOrderWithTrimmedNames)
{
    addCollege(u"c1"_s, QString::fromUtf8("  هندسة "));
    addCollege(u"c2"_s, u"Arts"_s);
    addCollege(u"c3"_s, QString::fromUtf8("آداب"));
    const auto colleges = repository->getColleges();
    ASSERT_TRUE(colleges.has_value());
    ASSERT_EQ(colleges->size(), 3u);
    EXPECT_EQ((*colleges)[0].id, u"c1"_s); // a leading blank sorts first by code point
    EXPECT_EQ((*colleges)[0].name.getOrCrash(), QString::fromUtf8("هندسة"));
    EXPECT_EQ((*colleges)[1].name.getOrCrash(), u"Arts"_s);
    EXPECT_EQ((*colleges)[2].name.getOrCrash(), QString::fromUtf8("آداب"));
    EXPECT_TRUE((*colleges)[1].createdAt.isValid());
}

TEST_F(CollegeLookupTest, storageErrorsBecomeServerFailures)
{
    // Closing the database makes the read fail. The detailed message has a fixed prefix, while
    // userMessage gives a generic server text.
    handle->db().close();
    const auto colleges = repository->getColleges();
    ASSERT_FALSE(colleges.has_value());
    EXPECT_EQ(colleges.error().code(), u"server_error"_s);
    EXPECT_TRUE(colleges.error().message().startsWith(QString::fromUtf8("حدث خطأ أثناء جلب الكليات محلياً: ")));
    EXPECT_EQ(colleges.error().userMessage(), QString::fromUtf8("حدث خطأ في الخادم. يرجى المحاولة لاحقاً."));
}

TEST(CollegeModelTest, theRowAndItsMapGiveTheSameModel)
{
    // The name has a space on each side; the trimming shows up only in the entity that toEntity
    // builds.
    const LocalCollege row{u"c1"_s, u" الهندسة "_s, QDateTime(QDate(2026, 1, 1), QTime(10, 0))};
    const QVariantMap map{
        {u"id"_s, u"c1"_s}, {u"name"_s, u" الهندسة "_s}, {u"created_at"_s, row.createdAt.toString(Qt::ISODateWithMs)}};
    EXPECT_EQ(CollegeModel::fromRow(row), CollegeModel::fromJson(map));
    EXPECT_EQ(CollegeModel::fromRow(row).toEntity().name.getOrCrash(), u"الهندسة"_s);
}

} // namespace
