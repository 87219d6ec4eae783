#pragma once

#include <array>
#include <optional>

#include <QString>

// The five reports of the reports centre by their fixed index, with the menu's cards, the
// centre's titles and each report's explanation.
namespace report_catalog {

enum Index {
    DailyHallOccupancy = 0,
    HallUsageAnalytics = 1,
    CollegeDistribution = 2,
    EExamStatistics = 3,
    StudentMovement = 4
};

struct MenuEntry {
    int index;
    QString title;
    QString subtitle;
    QString icon; // Material name
    QString accentRole;
};

// The menu's cards in their order.
[[nodiscard]] const std::array<MenuEntry, 5>& menuEntries();

// The centre's header for the open report, or for the menu when none is open.
[[nodiscard]] QString centreTitle(std::optional<int> selected);
[[nodiscard]] QString centreSubtitle(std::optional<int> selected);

struct Explanation {
    QString title;
    QString measures;
    QString neededWhen;
    QString computedHow;
};
// None for an unknown index.
[[nodiscard]] std::optional<Explanation> explanationOf(int index);

// How the menu's cards fill a space of width × height: 3, 2 or 1 columns, the cards' width to
// height ratio held between 1.25 and 2.2, and whether the grid scrolls.
struct MenuGrid {
    int columns = 1;
    int rows = 5;
    double aspectRatio = 1.25;
    bool scrolls = false;
    bool operator==(const MenuGrid&) const = default;
};
[[nodiscard]] MenuGrid menuGridOf(int width, int height);

} // namespace report_catalog
