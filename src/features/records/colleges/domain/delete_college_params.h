/*
 * Carries the id of the college to delete into DeleteCollegeUseCase.
 */
#pragma once

#include <QString>

struct DeleteCollegeParams {
    QString id;

    bool operator==(const DeleteCollegeParams&) const = default;
};
