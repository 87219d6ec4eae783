#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "features/records/halls/domain/hall_section.h"

class DatabaseHandle;
class UuidGenerator;

// Reads and replaces the sections of one hall. Errors are logged and passed on unchanged.
class HallSectionDS {
public:
    HallSectionDS(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    // The hall's sections by display order.
    [[nodiscard]] QList<HallSection> getSections(const QString& hallId);
    // Replaces every section of the hall by the given ones, in one transaction: a stored id is
    // kept, an empty one gets a new id, the hall id is the argument's, and every row gets the
    // same creation time. Gives the values written, in the given order.
    QList<HallSection> saveSections(const QString& hallId, const QList<HallSection>& sections);
    void deleteSectionsOfHall(const QString& hallId);

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
