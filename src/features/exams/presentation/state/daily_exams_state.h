/*
 * The daily schedule's states as one variant; only Loaded and Error carry data. Defaulted equality
 * compares states member by member, so two empty markers of one kind are always equal.
 */
#pragma once

#include <variant>

#include <QList>

#include "core/failure.h"
#include "core/saved_with_disk_error.h"
#include "features/exams/domain/exam.h"

struct DailyExamsInitial {
    bool operator==(const DailyExamsInitial&) const = default;
};
struct DailyExamsLoading {
    bool operator==(const DailyExamsLoading&) const = default;
};
// The day's exams in the data source's order.
struct DailyExamsLoaded {
    QList<Exam> exams;
    bool operator==(const DailyExamsLoaded&) const = default;
};
struct DailyExamsError {
    Failure failure;
    bool operator==(const DailyExamsError&) const = default;
};

using DailyExamsState =
    std::variant<DailyExamsInitial, DailyExamsLoading, DailyExamsLoaded, ChangeSavedWithDiskError, DailyExamsError>;
