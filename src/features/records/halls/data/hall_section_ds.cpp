/*
 * Data source for one hall's sections on the local database. Every method runs through logged,
 * which writes a debug line naming the step and the hall and then rethrows the same exception.
 * saveSections replaces the whole set: it deletes the hall's rows and then batch-inserts the given
 * ones, all in one transaction. It also builds the returned list as it goes.
 */
#include "features/records/halls/data/hall_section_ds.h"

#include <QDebug>

#include "core/exceptions.h"
#include "core/identifiers.h"
#include "database/database_handle.h"
#include "database/local_dao_base.h"
#include "features/records/halls/data/section_from_row.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the body; what it throws is logged with the step's text and the hall, then passed on.
template <class F> auto logged(const char* step, const QString& hallId, F&& body) -> std::invoke_result_t<F&>
{
    try {
        return body();
    } catch (const std::exception& error) {
        // errorText supplies the exception's text for the log line.
        qDebug().noquote() << u"❌ [HallSectionDS] Error %1 for hall %2: %3"_s.arg(QLatin1StringView(step), hallId,
                                                                                  errorText(error));
        // A bare rethrow keeps the original exception type for callers.
        throw;
    }
}

// Builds the insert values for one section. The hall id and creation time come from the caller,
// not from the section.
LocalHallSectionsCompanion valueSetOf(const HallSection& section, const QString& id, const QString& hallId,
                                      const QDateTime& createdAt)
{
    return {.id = id,
            .hallId = hallId,
            .name = section.name,
            .startSeat = section.startSeat,
            .endSeat = section.endSeat,
            .displayOrder = section.displayOrder,
            .createdAt = std::optional(createdAt)};
}

} // namespace

HallSectionDS::HallSectionDS(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

QList<HallSection> HallSectionDS::getSections(const QString& hallId)
{
    return logged("fetching sections", hallId, [&] {
        LocalDatabase& db = m_database->db();
        QList<HallSection> sections;
        // Sorting by display order gives the editor its order. A hall without sections gives an
        // empty list.
        for (const LocalHallSection& row : db.select(db.hallSections())
                                               .where(equals(db.hallSections().hallId(), hallId))
                                               .orderBy({orderByDisplayOrder(db.hallSections())})
                                               .get())
            sections.append(sectionFromRow(row));
        return sections;
    });
}

QList<HallSection> HallSectionDS::saveSections(const QString& hallId, const QList<HallSection>& sections)
{
    return logged("saving sections", hallId, [&] {
        LocalDatabase& db = m_database->db();
        return db.transaction([&] {
            // This nested call logs its own failure, so a failed delete is logged under both
            // steps.
            deleteSectionsOfHall(hallId);
            // Whole seconds, as the column stores them, so the values given back equal a read.
            const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
            QList<HallSection> written;
            written.reserve(sections.size());
            db.batch([&](Batch& batch) {
                for (const HallSection& section : sections) {
                    // A stored id is kept, and an empty one gets a fresh v4 id.
                    const QString id = section.id.isEmpty() ? m_uuids->v4() : section.id;
                    batch.insert(db.hallSections(), valueSetOf(section, id, hallId, now));
                    // The returned list is built alongside the inserts, so it follows the given
                    // order. An empty input leaves the hall with no sections and returns an empty
                    // list.
                    written.append(
                        {id, hallId, section.name, section.startSeat, section.endSeat, section.displayOrder, now});
                }
            });
            return written;
        });
    });
}

void HallSectionDS::deleteSectionsOfHall(const QString& hallId)
{
    logged("deleting sections", hallId, [&] {
        LocalDatabase& db = m_database->db();
        db.deleteWhere(db.hallSections(), equals(db.hallSections().hallId(), hallId));
    });
}
