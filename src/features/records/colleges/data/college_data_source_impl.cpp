#include "features/records/colleges/data/college_data_source_impl.h"

#include "core/exceptions.h"
#include "database/database_handle.h"
#include "database/local_dao_base.h"
#include "database/tables.h"

CollegeDataSourceImpl::CollegeDataSourceImpl(std::shared_ptr<DatabaseHandle> database) : m_database(std::move(database))
{
}

std::vector<CollegeModel> CollegeDataSourceImpl::getColleges()
{
    try {
        LocalDatabase& db = m_database->db();
        std::vector<CollegeModel> models;
        for (const LocalCollege& row : db.select(db.colleges()).orderBy({orderCollegesByName(db.colleges())}).get())
            models.push_back(CollegeModel::fromJson(
                {{"id", row.id}, {"name", row.name}, {"created_at", row.createdAt.toString(Qt::ISODateWithMs)}}));
        return models;
    } catch (const std::exception& error) {
        throw ServerException(QStringLiteral("حدث خطأ أثناء جلب الكليات محلياً: ") + errorText(error));
    }
}
