#include "platform/network_library.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString libraryName = u"tovlira_network"_s;

// Beside the program (on Windows, and in the build), where the installation puts it
// (TOVLIRA_NETWORK_LIBRARY_DIR, from the program's folder; on Windows the same folder, tried
// once), or by its name alone: loaded already by what links it, as the tests do.
std::unique_ptr<QLibrary> loadedLibrary()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList candidates{
        QDir::cleanPath(folder.filePath(libraryName)),
        QDir::cleanPath(folder.filePath(QStringLiteral(TOVLIRA_NETWORK_LIBRARY_DIR "/") + libraryName)), libraryName};
    candidates.removeDuplicates();
    for (const QString& candidate : candidates) {
        auto library = std::make_unique<QLibrary>(candidate);
        if (library->load())
            return library;
    }
    return nullptr;
}

} // namespace

QFunctionPointer NetworkLibrary::resolve(const char* name)
{
    static const std::unique_ptr<QLibrary> library = loadedLibrary();
    return library ? library->resolve(name) : nullptr;
}

QString NetworkLibrary::unavailableText()
{
    return u"تعذر تحميل مكتبة الشبكة %1، يرجى إعادة تثبيت البرنامج"_s.arg(libraryName);
}
