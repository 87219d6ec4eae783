/*
 * Builds the not-opened notice: a fixed sentence, then the path through isolatedPath.
 */
#include "core/export/saved_file.h"

#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

QString SavedFile::unopenedText() const
{
    return u"لم يفتح أي برنامج الملف، وقد حُفظ في: "_s + isolatedPath(path);
}
