#pragma once

// How busy a hall is by its utilization rate: below 0.3 low, below 0.7 medium, from 0.7 high.
enum class UtilizationLevel { Low, Medium, High };

[[nodiscard]] UtilizationLevel utilizationLevelOf(double rate);
