#include "core/bidi_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t rightToLeftIsolate = 0x2067;
constexpr char16_t popDirectionalIsolate = 0x2069;

} // namespace

QString isolated(const QString& text)
{
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

namespace {

// A stretch without Arabic letters that starts and ends with a visible sign.
const QRegularExpression nonArabicStretch(QStringLiteral("[^\\p{Arabic}\\s](?:[^\\p{Arabic}]*[^\\p{Arabic}\\s])?"));
const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));

} // namespace

QList<TextSpan> latinNameSpans(const QString& line)
{
    QList<TextSpan> spans;
    for (const QRegularExpressionMatch& match : nonArabicStretch.globalMatch(line)) {
        if (match.captured().contains(latinLetter))
            spans.append({match.capturedStart(), match.capturedLength()});
    }
    return spans;
}

QString latinNamesIsolated(const QString& line)
{
    QString result;
    qsizetype done = 0;
    for (const TextSpan& span : latinNameSpans(line)) {
        result += line.mid(done, span.start - done) + isolated(line.mid(span.start, span.length));
        done = span.start + span.length;
    }
    return result + line.mid(done);
}

QString rightToLeftShown(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.isRightToLeft())
            line = latinNamesIsolated(line);
        else if (line.contains(latinLetter))
            line = isolated(line);
    }
    return lines.join(u'\n');
}

QString linesIsolated(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = isolated(latinNamesIsolated(line));
    return lines.join(u'\n');
}

QString rightToLeft(const QString& text)
{
    return QChar(rightToLeftIsolate) + text + QChar(popDirectionalIsolate);
}

QString leftToRight(const QString& text)
{
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}
