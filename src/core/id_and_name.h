#pragma once

#include <QString>

// A record as a pick list shows it: the id it is chosen by and the name it is shown with, so the
// shared dialogs take plain values instead of a feature's entity.
struct IdAndName {
    QString id;
    QString name;

    bool operator==(const IdAndName&) const = default;
};
