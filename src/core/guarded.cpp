#include "core/guarded.h"

#include <algorithm>

#include <QDebug>

Failure failureOf(const std::exception& error, FailureRules rules)
{
    if (const auto* own = dynamic_cast<const AppException*>(&error)) {
        const auto rule = std::ranges::find(rules, own->kind(), &FailureRule::caught);
        if (rule != rules.end())
            return Failure(rule->kind, own->message(), QString(rule->code));
    }
    return UnknownFailure(userErrorText(error), QStringLiteral("unknown_error"));
}

ServerException serverExceptionOf(const QString& prefix, const std::exception& error)
{
    qWarning().noquote() << prefix + errorText(error);
    return ServerException(prefix + userErrorText(error));
}
