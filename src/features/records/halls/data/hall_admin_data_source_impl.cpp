/*
 * Implements the halls data source on the local database. Each method runs its body inside
 * wrapServerErrors with an Arabic message prefix. The write methods also list, as template
 * arguments, the exception types that their own checks throw. Every write runs inside one database
 * transaction, so a name or usage check and the write that follows it succeed or fail together.
 * Reads are built from one counts query plus one scan of all sections, rather than one query per
 * hall.
 */
#include "features/records/halls/data/hall_admin_data_source_impl.h"

#include <QHash>

#include "core/exceptions.h"
#include "core/guarded.h"
#include "core/identifiers.h"
#include "database/colleges_halls_dao.h"
#include "database/database_handle.h"
#include "database/hall_with_counts.h"
#include "features/records/halls/data/section_from_row.h"

using namespace Qt::StringLiterals;

namespace {

// Every section row in one read (a plain scan, so in storage order), shared out to their halls.
QHash<QString, QList<HallSection>> sectionsByHall(LocalDatabase& db)
{
    QHash<QString, QList<HallSection>> sections;
    // A hall with no section rows gets no entry, and sections.value() later turns that into an
    // empty list.
    for (const LocalHallSection& row : db.select(db.hallSections()).get())
        sections[row.hallId].append(sectionFromRow(row));
    return sections;
}

// A hall of that exact name (the engine's text equality: case and blanks count), other than `exceptId`.
bool nameTaken(LocalDatabase& db, const QString& name, const QString& exceptId = {})
{
    // With exceptId given, the hall's own row is skipped, so an update that keeps the name is not
    // a conflict.
    for (const LocalHall& hall : db.select(db.halls()).where(equals(db.halls().name(), name)).get())
        if (hall.id != exceptId)
            return true;
    return false;
}

// A hall may not shrink under the seats its sections cover or its coming exams hold.
void checkSeatsCoverUse(LocalDatabase& db, const QString& hallId, qint64 totalSeats)
{
    CollegesHallsDao& dao = db.collegesHallsDao();
    // Example: sections reaching seat 120 and a request for 100 seats throws with 120. A request
    // for 120 or more passes this check.
    if (const auto last = dao.lastSectionSeat(hallId); last && totalSeats < *last)
        throw ValidationException(
            u"لا يمكن تقليل عدد المقاعد إلى أقل من %1 لأن أقسام القاعة تصل إلى المقعد %1"_s.arg(*last));
    // Exam days are stored as the seconds of their local midnight; half a day of slack keeps
    // today's exams in view across a change of the time zone.
    const QDateTime earliestComingDay = QDate::currentDate().startOfDay().addSecs(-12 * 3600);
    // Only allocations dated from noon yesterday onward count, so exams already past do not block
    // shrinking.
    if (const auto last = dao.lastAllocatedSeatSince(hallId, earliestComingDay); last && totalSeats < *last)
        throw ValidationException(
            u"لا يمكن تقليل عدد المقاعد إلى أقل من %1 لوجود امتحانات قادمة محجوزة حتى المقعد %1"_s.arg(*last));
}

} // namespace

HallAdminDataSourceImpl::HallAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database,
                                                 std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

std::vector<HallManagementModel> HallAdminDataSourceImpl::getHalls()
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب القاعات محلياً: "_s, [&] {
        LocalDatabase& db = m_database->db();
        // The counts come from the DAO, and sections are attached by hall id. The result keeps the
        // DAO's hall order.
        const std::vector<HallWithCounts> rows = db.collegesHallsDao().getHallsWithCounts();
        const QHash<QString, QList<HallSection>> sections = sectionsByHall(db);
        std::vector<HallManagementModel> halls;
        halls.reserve(rows.size());
        for (const HallWithCounts& row : rows)
            halls.push_back(HallManagementModel::fromRow(row, sections.value(row.hall.id)));
        return halls;
    });
}

HallManagementModel HallAdminDataSourceImpl::addHall(const HallManagementModel& hall)
{
    return wrapServerErrors<ConflictException>(u"حدث خطأ أثناء إضافة القاعة: "_s, [&] {
        LocalDatabase& db = m_database->db();
        return db.transaction([&] {
            // The name check runs inside the transaction, so no other write can come between the
            // check and the insert.
            if (nameTaken(db, hall.name))
                throw ConflictException(u"اسم القاعة موجود بالفعل"_s);
            // A caller-given id is kept, and an empty one gets a fresh v4 id.
            const QString id = hall.id.isEmpty() ? m_uuids->v4() : hall.id;
            // Whole seconds, as the column stores them, so the hall given back equals a read of it.
            const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
            db.collegesHallsDao().insertHall({.id = id,
                                              .name = hall.name,
                                              .totalSeats = hall.totalSeats,
                                              .createdAt = now,
                                              .priority = hall.priority});
            // A new hall has no usage yet, so the count is 0, the rate is 0.0 and there are no
            // sections.
            return HallManagementModel({id, hall.name, hall.totalSeats, hall.priority, now, 0, 0.0, {}});
        });
    });
}

HallManagementModel HallAdminDataSourceImpl::updateHall(const HallManagementModel& hall)
{
    return wrapServerErrors<ConflictException, NotFoundException, ValidationException>(
        u"حدث خطأ أثناء تحديث بيانات القاعة: "_s, [&] {
            LocalDatabase& db = m_database->db();
            return db.transaction([&] {
                if (nameTaken(db, hall.name, hall.id))
                    throw ConflictException(u"اسم القاعة موجود بالفعل لقاعة أخرى"_s);
                const std::optional<LocalHall> stored =
                    db.select(db.halls()).where(equals(db.halls().id(), hall.id)).getSingleOrNull();
                if (!stored)
                    throw NotFoundException(u"القاعة المراد تعديلها غير موجودة"_s);
                // The seat checks run only when the seat count shrinks. Keeping or growing it is
                // never refused.
                if (hall.totalSeats < stored->totalSeats)
                    checkSeatsCoverUse(db, hall.id, hall.totalSeats);
                db.collegesHallsDao().updateHall(
                    stored->copyWith({.name = hall.name, .totalSeats = hall.totalSeats, .priority = hall.priority}));
                HallManagementModel changed(hall);
                // The creation time comes from storage, the sections are dropped, and the count
                // and rate stay as the caller passed them.
                changed.createdAt = stored->createdAt;
                changed.sections.clear();
                return changed;
            });
        });
}

void HallAdminDataSourceImpl::deleteHall(const QString& id)
{
    wrapServerErrors<BusinessLogicException>(u"حدث خطأ أثناء حذف القاعة: "_s, [&] {
        LocalDatabase& db = m_database->db();
        // The sections go with their hall, all or nothing.
        db.transaction([&] {
            // Any allocation row for this hall, past exams included, blocks the delete. limit(1)
            // stops the read at the first match.
            if (!db.select(db.seatAllocations())
                     .where(equals(db.seatAllocations().hallId(), id))
                     .limit(1)
                     .get()
                     .empty())
                throw BusinessLogicException(u"لا يمكن حذف القاعة لوجود امتحانات مجدولة بها"_s);
            // Sections are removed before the hall itself.
            db.deleteWhere(db.hallSections(), equals(db.hallSections().hallId(), id));
            db.collegesHallsDao().deleteHall(id);
        });
    });
}
