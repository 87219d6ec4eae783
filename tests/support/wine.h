#pragma once

#include <QLibrary>
#include <QString>
#include <QtGlobal>

// Whether the Windows tests run under Wine, whose ntdll exports its own version and Windows' does
// not: a few answers of its system libraries differ from Windows' own.
inline bool runsUnderWine()
{
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}
