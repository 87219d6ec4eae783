/*
 * Cuts a text to the limit and adds an ellipsis, stepping back before a high surrogate.
 */
#include "core/elided_text.h"

QString elidedText(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype kept = limit;
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}
