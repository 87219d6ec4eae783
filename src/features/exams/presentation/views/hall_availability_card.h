#pragma once

#include <QFrame>
#include <QList>

#include "features/exams/domain/hall_availability.h"

// The manual mode's view of the slot: every hall with a usable seat, its free ranges and the
// seats of the chosen seating in each, so the user can type ranges that fit.
class HallAvailabilityCard : public QFrame {
    Q_OBJECT
public:
    explicit HallAvailabilityCard(const QList<HallAvailability>& halls, QWidget* parent = nullptr);
};
