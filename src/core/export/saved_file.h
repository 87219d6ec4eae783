#pragma once

#include <QString>

// A file written for another program: where it lies and whether a program took it to open.
struct SavedFile {
    QString path;
    bool opened = false;

    // What the user is told when no program opened the file: where it was saved, in the
    // platform's own form, so that it can be opened by hand.
    [[nodiscard]] QString unopenedText() const;

    bool operator==(const SavedFile&) const = default;
};
