#include "core/bidi_text.h"

#include <QStringList>

namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;

} // namespace

QString isolated(const QString& text)
{
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString linesIsolated(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = isolated(line);
    return lines.join(u'\n');
}

QString leftToRight(const QString& text)
{
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}
