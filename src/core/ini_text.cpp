/*
 * Writes a key-to-value map as INI bytes in the layout QSettings' IniFormat reads back. iniText
 * splits each key into a section and a name, escapes every key part with escapedKey, and renders
 * each value with valueText, which quotes texts through quotedText. Lines are grouped per section
 * in a sorted QMap, so the section order does not depend on insertion.
 */
#include "core/ini_text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// Letters, digits, "_", "-" and "." stay as they are; every other UTF-16 unit becomes upper-case
// hex. A unit up to 0xFF becomes "%" and two digits, so a space becomes "%20" and "é" becomes
// "%E9". A higher unit becomes "%U" and four digits, so U+65E5 becomes "%U65E5".
QByteArray escapedKey(QStringView key)
{
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t unit = ch.unicode();
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
            unit == u'_' || unit == u'-' || unit == u'.')
            out += char(unit);
        else if (unit <= 0xFF)
            out += '%' + QByteArray::number(unit, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(unit, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

// One text in double quotes; a text that starts with "@" gets a second one, which QSettings takes
// off again (a single one marks its own value types).
QByteArray quotedText(const QString& text)
{
    // Example: "@x" is written as "@@x" inside the quotes.
    const QString marked = text.startsWith(u'@') ? u"@"_s + text : text;
    QString out = u"\""_s;
    bool afterHexEscape = false;
    for (const QChar ch : marked) {
        const char16_t unit = ch.unicode();
        // A hex escape goes on over every hex digit: a digit after one is escaped too.
        const bool escapeAsHex = unit < 0x20 || unit == 0x7F || (afterHexEscape && isHexDigit(unit));
        afterHexEscape = false;
        if (unit == u'\\' || unit == u'"') {
            out += u'\\';
            out += ch;
        } else if (unit == u'\n') {
            out += u"\\n"_s;
        } else if (unit == u'\r') {
            out += u"\\r"_s;
        } else if (unit == u'\t') {
            out += u"\\t"_s;
        } else if (escapeAsHex) {
            // The hex is lower-case and unpadded, and it sets afterHexEscape, so a run of digits
            // after it is escaped one by one: U+0001 followed by "ab" gives "\x1\x61\x62".
            out += u"\\x"_s + QString::number(unit, 16);
            afterHexEscape = true;
        } else {
            out += ch;
        }
    }
    out += u'"';
    return out.toUtf8();
}

// Whole numbers are written bare; a string list becomes quoted items joined by ", ". Any other
// type, bools and doubles included, is written as its quoted toString() text, e.g. true becomes
// "true".
QByteArray valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString().toLatin1();
    case QMetaType::QStringList: {
        QByteArrayList items;
        for (const QString& item : value.toStringList())
            items << quotedText(item);
        return items.join(", ");
    }
    default:
        return quotedText(value.toString());
    }
}

} // namespace

QByteArray iniText(const QMap<QString, QVariant>& values)
{
    // Sections in order, [General] first, as QSettings writes them.
    QMap<QString, QByteArray> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Only the first slash separates the section. Key "a/b/c" goes to section "a" as line
        // b\c=...; key "x" has no slash and goes to [General].
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        QByteArrayList parts;
        for (const QString& part : name.split(u'/'))
            parts << escapedKey(part);
        sections[section] += parts.join('\\') + '=' + valueText(it.value()) + '\n';
    }
    QByteArray text;
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        // A blank line separates sections, but none comes before the first.
        if (!text.isEmpty())
            text += '\n';
        text += '[' + (it.key().isEmpty() ? QByteArray("General") : escapedKey(it.key())) + "]\n" + it.value();
    }
    return text;
}
