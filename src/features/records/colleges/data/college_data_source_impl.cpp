/*
 * Serves the read-only college list from the local database: the by-name rows of the
 * colleges-and-halls access object, each turned into a CollegeModel.
 */
#include "features/records/colleges/data/college_data_source_impl.h"

#include "core/guarded.h"
#include "database/colleges_halls_dao.h"
#include "database/database_handle.h"
#include "database/tables.h"

using namespace Qt::StringLiterals;

CollegeDataSourceImpl::CollegeDataSourceImpl(std::shared_ptr<DatabaseHandle> database) : m_database(std::move(database))
{
}

std::vector<CollegeModel> CollegeDataSourceImpl::getColleges()
{
    // Failures inside the body come out through wrapServerErrors under this Arabic prefix, as the
    // server error the interface promises.
    return wrapServerErrors(u"حدث خطأ أثناء جلب الكليات محلياً: "_s, [&] {
        LocalDatabase& db = m_database->db();
        std::vector<CollegeModel> models;
        for (const LocalCollege& row : db.collegesHallsDao().collegesByName())
            models.push_back(CollegeModel::fromRow(row));
        return models;
    });
}
