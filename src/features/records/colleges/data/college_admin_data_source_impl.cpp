/*
 * Implements the colleges admin data source over the local database. Read paths attach to each
 * college the number of profiles and exams naming it. getColleges takes those counts from the
 * DAO's query, while watchColleges recounts them with one COUNT query per college and table each
 * time the watched tables change. Writes check names or references before touching storage and
 * throw the program's exceptions. Each body runs inside wrapServerErrors with an Arabic message
 * prefix, and its template arguments name the exception types the interface lists for that call.
 */
#include "features/records/colleges/data/college_admin_data_source_impl.h"

#include "core/exceptions.h"
#include "core/guarded.h"
#include "core/identifiers.h"
#include "database/colleges_halls_dao.h"
#include "database/database_handle.h"

using namespace Qt::StringLiterals;

namespace {

// How many rows of the table name the college; the column is the table's college_id.
qint64 rowsNamingCollege(LocalDatabase& db, const ColumnDescriptor& collegeColumn, const QString& collegeId)
{
    // Table and column names are spliced into the SQL text, quoted, and the id is bound as a
    // parameter. For table T and column college_id this reads SELECT COUNT(*) FROM "T" WHERE
    // "college_id" = ?. COUNT(*) always yields one row, so front() has a row to read.
    const QString sql =
        u"SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?"_s.arg(collegeColumn.tableName, collegeColumn.name);
    return db.customSelect(sql, {collegeId}).front().value(0).toLongLong();
}

std::vector<LocalCollege> collegesNamed(LocalDatabase& db, const QString& name)
{
    // An exact match on the stored name; every college holding it is returned.
    return db.select(db.colleges()).where(equals(db.colleges().name(), name)).get();
}

std::vector<CollegeManagementModel> withCounts(LocalDatabase& db, const std::vector<LocalCollege>& colleges)
{
    std::vector<CollegeManagementModel> models;
    models.reserve(colleges.size());
    for (const LocalCollege& row : colleges)
        models.push_back(CollegeManagementModel::fromRow(row, rowsNamingCollege(db, db.profiles().collegeId(), row.id),
                                                         rowsNamingCollege(db, db.exams().collegeId(), row.id)));
    return models;
}

} // namespace

CollegeAdminDataSourceImpl::CollegeAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database,
                                                       std::shared_ptr<UuidGenerator> uuid)
    : m_database(std::move(database)), m_uuid(std::move(uuid))
{
}

std::vector<CollegeManagementModel> CollegeAdminDataSourceImpl::getColleges()
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب الكليات محلياً: "_s, [&] {
        std::vector<CollegeManagementModel> models;
        // The DAO's query already carries the counts, so no per-college queries run here.
        for (const CollegeWithCounts& row : m_database->db().collegesHallsDao().getCollegesWithCounts())
            models.push_back(CollegeManagementModel::fromRow(row));
        return models;
    });
}

Subscription CollegeAdminDataSourceImpl::watchColleges(CollegeModelsListener onList, CollegeWatchErrorListener onError)
{
    WatchedQuery<std::vector<LocalCollege>> colleges = CollegesHallsDao::watchColleges();
    // The watched query's read is wrapped so each change notification recounts. Both listeners are
    // handed to the database watch as they are.
    auto watch = std::make_shared<WatchSubscription>(m_database->watch<std::vector<CollegeManagementModel>>(
        std::move(colleges.tables),
        [read = std::move(colleges.read)](LocalDatabase& db) { return withCounts(db, read(db)); }, std::move(onList),
        std::move(onError)));
    // The cancel lambda owns the WatchSubscription through a shared pointer, so the watch lives as
    // long as that callback does.
    return Subscription([watch] { watch->cancel(); });
}

CollegeManagementModel CollegeAdminDataSourceImpl::addCollege(const CollegeManagementModel& model)
{
    return wrapServerErrors<ConflictException>(u"حدث خطأ أثناء إضافة الكلية محلياً: "_s, [&] {
        LocalDatabase& db = m_database->db();
        // Checked before insert. An exact duplicate name throws ConflictException and nothing is
        // written.
        if (!collegesNamed(db, model.name).empty())
            throw ConflictException(u"اسم الكلية موجود بالفعل"_s);
        // A caller-supplied id is kept; only an empty one gets a fresh v4.
        const QString id = model.id.isEmpty() ? m_uuid->v4() : model.id;
        // Drops the sub-second part, so 12:00:00.750 becomes 12:00:00; the returned model carries
        // the same value as the row.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
        LocalCollegesCompanion row;
        row.id = id;
        row.name = model.name;
        row.createdAt = now;
        db.collegesHallsDao().insertCollege(row);
        // A new college is reported with zero profiles and zero exams without counting.
        return CollegeManagementModel({id, model.name, now, 0, 0});
    });
}

CollegeManagementModel CollegeAdminDataSourceImpl::updateCollege(const CollegeManagementModel& model)
{
    return wrapServerErrors<ConflictException, NotFoundException>(u"حدث خطأ أثناء تحديث الكلية محلياً: "_s, [&] {
        LocalDatabase& db = m_database->db();
        const std::vector<LocalCollege> sameName = collegesNamed(db, model.name);
        // The college itself is excluded, so keeping its own name passes. If id1 is named
        // "Science", updating id1 as "Science" succeeds, and updating id2 as "Science" throws. The
        // name is checked before existence, so an unknown id with a taken name reports a conflict.
        if (std::ranges::any_of(sameName, [&](const LocalCollege& other) { return other.id != model.id; }))
            throw ConflictException(u"اسم الكلية الجديد مستخدم بالفعل"_s);
        const std::optional<LocalCollege> stored =
            db.select(db.colleges()).where(equals(db.colleges().id(), model.id)).getSingleOrNull();
        if (!stored)
            throw NotFoundException(u"الكلية المراد تعديلها غير موجودة"_s);
        // copyWith keeps the stored row's other fields, createdAt included, and replaces only the
        // name.
        db.collegesHallsDao().updateCollege(stored->copyWith({.name = model.name}));
        // The counts are echoed from the caller's model, not recounted.
        return CollegeManagementModel({model.id, model.name, stored->createdAt, model.activeUsers, model.activeExams});
    });
}

void CollegeAdminDataSourceImpl::deleteCollege(const QString& id)
{
    wrapServerErrors<BusinessLogicException>(u"حدث خطأ أثناء حذف الكلية محلياً: "_s, [&] {
        LocalDatabase& db = m_database->db();
        // Checked in order of profiles, exams, then courses; the first table that names the
        // college decides the message, and nothing is deleted.
        if (rowsNamingCollege(db, db.profiles().collegeId(), id) > 0)
            throw BusinessLogicException(u"لا يمكن حذف الكلية لوجود مستخدمين مرتبطين بها"_s);
        if (rowsNamingCollege(db, db.exams().collegeId(), id) > 0)
            throw BusinessLogicException(u"لا يمكن حذف الكلية لوجود امتحانات نشطة مرتبطة بها"_s);
        // Refused here in plain words, not by the courses' reference in the storage.
        if (rowsNamingCollege(db, db.courses().collegeId(), id) > 0)
            throw BusinessLogicException(u"لا يمكن حذف الكلية لوجود مقررات دراسية مرتبطة بها"_s);
        db.collegesHallsDao().deleteCollege(id);
    });
}
