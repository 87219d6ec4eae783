#pragma once

#include <exception>

#include "core/failure.h"

// Which repository operation an exception came from: each maps the exception kinds differently.
enum class ExamOperation { Schedule, Delete, Read };

// The failure of an exception raised below the exam repository:
//
// | exception           | Schedule                        | Delete                          | Read          |
// | Validation          | ValidationFailure "validation_error" | Unknown                    | Unknown       |
// | Conflict            | ConflictFailure "conflict_error" | Unknown                        | Unknown       |
// | Permission          | AuthFailure "permission_error"  | AuthFailure "permission_error"  | Unknown       |
// | NotFound            | Unknown                         | ServerFailure "not_found"       | Unknown       |
// | Server              | ServerFailure "server_error" in every operation                                 |
// | anything else       | UnknownFailure "unknown_error" with the error's text form                      |
//
// Mapped failures keep the exception's message; Unknown carries the error's text form.
[[nodiscard]] Failure examFailureOf(const std::exception& error, ExamOperation operation);
