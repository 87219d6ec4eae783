#pragma once

#include <array>

#include <QLatin1StringView>

#include "core/guarded.h"

// How the administration repository turns its data source's exceptions into failures, per
// operation. Colleges and halls share the table and differ only in their duplicate and not-found
// codes; a kind an operation does not list becomes UnknownFailure.
struct AdminFailureRules {
    std::array<FailureRule, 2> read;   // the list and each failure of the live list
    std::array<FailureRule, 4> add;    // after the record's own check
    std::array<FailureRule, 5> update; // after the record's own check
    std::array<FailureRule, 4> remove;
};

[[nodiscard]] constexpr AdminFailureRules adminFailureRules(QLatin1StringView duplicateCode,
                                                            QLatin1StringView notFoundCode)
{
    using Kind = Failure::Kind;
    constexpr FailureRule permission{ExceptionKind::Permission, Kind::Permission,
                                     QLatin1StringView("permission_denied")};
    constexpr FailureRule validation{ExceptionKind::Validation, Kind::Validation,
                                     QLatin1StringView("validation_error")};
    constexpr FailureRule dependency{ExceptionKind::BusinessLogic, Kind::BusinessLogic,
                                     QLatin1StringView("dependency_exists")};
    const FailureRule duplicate{ExceptionKind::Conflict, Kind::Conflict, duplicateCode};
    const FailureRule notFound{ExceptionKind::NotFound, Kind::Server, notFoundCode};
    return {.read = {serverFailureRule, permission},
            .add = {duplicate, validation, serverFailureRule, permission},
            .update = {duplicate, notFound, validation, serverFailureRule, permission},
            .remove = {notFound, dependency, serverFailureRule, permission}};
}
