#include "core/guarded.h"

#include <algorithm>

Failure failureOf(const std::exception& error, FailureRules rules)
{
    if (const auto* own = dynamic_cast<const AppException*>(&error)) {
        const auto rule = std::ranges::find(rules, own->kind(), &FailureRule::caught);
        if (rule != rules.end())
            return Failure(rule->kind, own->message(), QString(rule->code));
    }
    return UnknownFailure(errorText(error), QStringLiteral("unknown_error"));
}
