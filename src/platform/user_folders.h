#pragma once

#include <QStandardPaths>
#include <QString>

// The user's folders that the program writes in (documents, downloads, its own data), as
// QStandardPaths names them. Windows takes these from the user's profile whatever the environment
// says, so tests cannot move them with HOME: they move them all below a temporary folder here.
class UserFolders {
public:
    [[nodiscard]] static QString writableLocation(QStandardPaths::StandardLocation location);

    // Until it is set back to an empty text, each location is a folder of its own below root.
    static void setRootForTests(const QString& root);
    [[nodiscard]] static QString rootForTests();
};
