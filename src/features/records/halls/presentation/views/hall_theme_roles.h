#pragma once

#include <QString>

#include "features/records/halls/domain/hall_size_class.h"
#include "features/records/halls/domain/utilization_level.h"

// The theme roles the halls are drawn in: small orange, medium blue, large green; utilization
// red while low, orange in the middle, green when high.
[[nodiscard]] QString sizeClassRole(HallSizeClass sizeClass);
[[nodiscard]] QString utilizationRole(UtilizationLevel level);
