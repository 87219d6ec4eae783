/*
 * Holds the id of the hall to delete.
 */
#pragma once

#include <QString>

struct DeleteHallParams {
    QString id;

    bool operator==(const DeleteHallParams&) const = default;
};
