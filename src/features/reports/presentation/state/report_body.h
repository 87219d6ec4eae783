#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "features/reports/presentation/state/reports_state.h"

// What the body of a table report shows for the holder's state: the idle text, a progress
// indicator, a failure's user message, the not-searched text, the empty text or the results.
struct ReportBody {
    enum class View { Idle, Loading, Failed, NotSearched, Empty, Results };

    View view = View::Idle;
    QString message = {};

    bool operator==(const ReportBody&) const = default;
};

// The body of the report whose loaded state is Loaded; every other report's loaded state reads
// as idle. Fills `items` with the loaded rows.
template <class Loaded>
[[nodiscard]] ReportBody reportBodyOf(const ReportsState& state, bool searched,
                                      std::vector<typename decltype(Loaded::items)::value_type>& items)
{
    items.clear();
    if (const auto* failed = std::get_if<ReportsError>(&state))
        return {ReportBody::View::Failed, failed->failure.userMessage()};
    if (std::holds_alternative<ReportsLoading>(state))
        return {ReportBody::View::Loading};
    const auto* loaded = std::get_if<Loaded>(&state);
    if (!loaded)
        return {ReportBody::View::Idle};
    if (!searched)
        return {ReportBody::View::NotSearched};
    if (loaded->items.empty())
        return {ReportBody::View::Empty};
    items = loaded->items;
    return {ReportBody::View::Results};
}
