#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "support/temp_folder.h"

// Gives the code of its scope a fresh, empty home folder (the program's database and preferences
// live below it) and puts the previous one back after it, so no other test sees its files.
class ScopedHome {
public:
    ScopedHome() : m_previous(qgetenv("HOME")) { qputenv("HOME", m_folder.path().toUtf8()); }
    ~ScopedHome() { qputenv("HOME", m_previous); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    QByteArray m_previous;
};
