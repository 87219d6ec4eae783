/*
 * Turns caught exceptions into Failures or into the program's own exceptions, logging the full
 * error text and keeping only the user-readable part in what is passed on.
 */
#include "core/guarded.h"

#include <algorithm>

#include <QDebug>

Failure failureOf(const std::exception& error, FailureRules rules)
{
    // Disk faults are checked first, so no rule can remap them; an AppException keeps its own
    // message, any other error gets the fault's sentence.
    if (const std::optional<DiskFault> fault = diskFaultOf(error)) {
        const auto* own = dynamic_cast<const AppException*>(&error);
        return ServerFailure(own ? own->message() : fault->userText(),
                             QString(fault->saved ? savedWithDiskErrorCode : diskErrorCode));
    }
    if (const auto* own = dynamic_cast<const AppException*>(&error)) {
        // The first rule naming the exception's kind wins; an unnamed kind falls through to
        // UnknownFailure.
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

DiskFaultException diskFaultExceptionOf(const QString& prefix, const DiskFault& fault, const std::exception& error)
{
    qWarning().noquote() << prefix + errorText(error);
    return DiskFaultException(fault, fault.saved ? fault.userText() : prefix + userErrorText(error));
}
