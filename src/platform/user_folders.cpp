/*
 * Returns each standard location from QStandardPaths or, once a test root is set, a folder below
 * that root named after the location's enum key.
 */
#include "platform/user_folders.h"

#include <QMetaEnum>

namespace {

QString& testRoot()
{
    static QString root;
    return root;
}

} // namespace

QString UserFolders::writableLocation(QStandardPaths::StandardLocation location)
{
    if (testRoot().isEmpty())
        return QStandardPaths::writableLocation(location);
    // For example, DocumentsLocation under /tmp/t gives /tmp/t/DocumentsLocation.
    const char* name = QMetaEnum::fromType<QStandardPaths::StandardLocation>().valueToKey(location);
    return testRoot() + QLatin1Char('/') + QLatin1String(name);
}

void UserFolders::setRootForTests(const QString& root)
{
    testRoot() = root;
}

QString UserFolders::rootForTests()
{
    return testRoot();
}
