#include <gtest/gtest.h>

#include "database/database_fixture.h"
#include "features/records/colleges/data/college_data_source_impl.h"
#include "features/records/colleges/data/college_repository_impl.h"

namespace {

class CollegeLookupTest : public ::testing::Test {
protected:
    DatabaseFixture fixture;
    std::shared_ptr<DatabaseHandle> handle = std::make_shared<DatabaseHandle>(fixture.db);
    CollegeRepositoryImpl repository{std::make_shared<CollegeDataSourceImpl>(handle)};
};

TEST_F(CollegeLookupTest, emptyTableGivesAnEmptyList)
{
    const auto colleges = repository.getColleges();
    ASSERT_TRUE(colleges.has_value());
    EXPECT_TRUE(colleges->empty());
}

TEST_F(CollegeLookupTest, listsByNameInCodePointOrderWithTrimmedNames)
{
    fixture.addCollege("c1", QString::fromUtf8("  هندسة "));
    fixture.addCollege("c2", "Arts");
    fixture.addCollege("c3", QString::fromUtf8("آداب"));
    const auto colleges = repository.getColleges();
    ASSERT_TRUE(colleges.has_value());
    ASSERT_EQ(colleges->size(), 3u);
    EXPECT_EQ((*colleges)[0].id, "c1"); // a leading blank sorts first by code point
    EXPECT_EQ((*colleges)[0].name.getOrCrash(), QString::fromUtf8("هندسة"));
    EXPECT_EQ((*colleges)[1].name.getOrCrash(), "Arts");
    EXPECT_EQ((*colleges)[2].name.getOrCrash(), QString::fromUtf8("آداب"));
    EXPECT_TRUE((*colleges)[1].createdAt.isValid());
}

TEST_F(CollegeLookupTest, storageErrorsBecomeServerFailures)
{
    fixture.db->close();
    const auto colleges = repository.getColleges();
    ASSERT_FALSE(colleges.has_value());
    EXPECT_EQ(colleges.error().code(), "server_error");
    EXPECT_TRUE(colleges.error().message().startsWith(QString::fromUtf8("حدث خطأ أثناء جلب الكليات محلياً: ")));
    EXPECT_EQ(colleges.error().userMessage(), QString::fromUtf8("حدث خطأ في الخادم. يرجى المحاولة لاحقاً."));
}

} // namespace
