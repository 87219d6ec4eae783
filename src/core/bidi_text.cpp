#include "core/bidi_text.h"

namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;

} // namespace

QString isolated(const QString& text)
{
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString leftToRight(const QString& text)
{
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}
