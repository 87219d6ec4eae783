#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "platform/user_folders.h"
#include "support/temp_folder.h"

// Gives the code of its scope fresh, empty user folders (the program's database and preferences
// live below them) and puts the previous ones back after it, so no other test sees its files. HOME
// follows on POSIX; Windows ignores it, so the folders move through UserFolders on both.
class ScopedHome {
public:
    ScopedHome() : m_previousHome(qgetenv("HOME")), m_previousRoot(UserFolders::rootForTests())
    {
        qputenv("HOME", m_folder.path().toUtf8());
        UserFolders::setRootForTests(m_folder.path());
    }
    ~ScopedHome()
    {
        UserFolders::setRootForTests(m_previousRoot);
        qputenv("HOME", m_previousHome);
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    QByteArray m_previousHome;
    QString m_previousRoot;
};
