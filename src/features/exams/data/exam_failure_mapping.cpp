/*
 * Turns an exception raised below the exam repository into a Failure. It checks the kinds in a
 * fixed order and falls back to UnknownFailure, with the error's text, whenever a kind isn't
 * mapped for the operation.
 */
#include "features/exams/data/exam_failure_mapping.h"

#include "core/exceptions.h"

namespace {

Failure unknown(const std::exception& error)
{
    return UnknownFailure(errorText(error), "unknown_error");
}

} // namespace

Failure examFailureOf(const std::exception& error, ExamOperation operation)
{
    const bool schedule = operation == ExamOperation::Schedule;
    // A server exception is tested first and maps the same way in every operation.
    if (const auto* server = dynamic_cast<const ServerException*>(&error))
        return ServerFailure(server->message(), "server_error");
    if (const auto* validation = dynamic_cast<const ValidationException*>(&error); validation && schedule)
        return ValidationFailure(validation->message(), "validation_error");
    if (const auto* conflict = dynamic_cast<const ConflictException*>(&error); conflict && schedule)
        return ConflictFailure(conflict->message(), "conflict_error");
    // A permission exception maps for Schedule and Delete; during a Read it falls through to
    // unknown.
    if (const auto* permission = dynamic_cast<const PermissionException*>(&error);
        permission && operation != ExamOperation::Read)
        return AuthFailure(permission->message(), "permission_error");
    if (const auto* notFound = dynamic_cast<const NotFoundException*>(&error);
        notFound && operation == ExamOperation::Delete)
        return ServerFailure(notFound->message(), "not_found");
    return unknown(error);
}
