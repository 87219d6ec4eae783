#include "platform/font_engine.h"

#include <QtGlobal>

void chooseFontEngine()
{
#ifdef Q_OS_WIN
    // Windows' own engine hands the compiled-in fonts to GDI as memory fonts and draws them
    // through DirectWrite faces made from GDI's choice. Wine reads such a face through a GDI font
    // that is released later: the face loses its tables and Latin letters fall back to a serif
    // system family. Its GDI also simulates bold on the SemiBold face, ranking it with Bold. The
    // FreeType engine reads the font data the program gives it, each weight as its own face.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "windows")
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}
