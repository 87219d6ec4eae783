#pragma once

#include <QString>

#include "core/failure.h"
#include "core/guarded.h"

// The state of a holder whose change was stored though the disk reported an error after it: what
// it shows was read back, and the message says the change is saved and must not be made again.
struct ChangeSavedWithDiskError {
    QString message;
    bool operator==(const ChangeSavedWithDiskError&) const = default;
};

// Whether a failed write is in fact stored (the error came after the commit point).
[[nodiscard]] inline bool isSavedWithDiskError(const Failure& failure)
{
    return failure.code() == savedWithDiskErrorCode;
}
