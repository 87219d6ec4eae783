#include "core/export/saved_file.h"

#include <QDir>

#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

QString SavedFile::unopenedText() const
{
    return u"لم يفتح أي برنامج الملف، وقد حُفظ في: "_s + leftToRight(QDir::toNativeSeparators(path));
}
