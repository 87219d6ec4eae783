#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "features/records/halls/domain/hall_section.h"

// A hall as the administration pages show it. The usage count, the utilization and the sections
// exist only in the list; the halls table stores none of them.
struct HallManagement {
    QString id; // empty for a hall not stored yet
    QString name;
    int totalSeats = 0;
    // Lower numbers are filled first by the seat allocation.
    qint64 priority = 0;
    QDateTime createdAt;
    // Seat ranges ever allocated in the hall, past exams included; two ranges of one exam count twice.
    int activeExamsCount = 0;
    // activeExamsCount per seat, a fraction (above 1 when there are more ranges than seats).
    double utilizationRate = 0.0;
    QList<HallSection> sections; // empty when the hall is used as one unit

    [[nodiscard]] bool hasSections() const { return !sections.isEmpty(); }
    [[nodiscard]] int sectionsCount() const { return int(sections.size()); }
    // The rate as a percentage with one decimal: 0.05 gives "5.0%".
    [[nodiscard]] QString utilizationText() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const HallManagement&) const = default;
};

// activeExamsCount / totalSeats, 0 for a hall without seats.
[[nodiscard]] double utilizationRateOf(int activeExamsCount, int totalSeats);
