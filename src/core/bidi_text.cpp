#include "core/bidi_text.h"

#include <algorithm>
#include <iterator>

#include <QDir>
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

// The signs that open and close a quotation or an aside; a quotation mark does both.
struct SignPair {
    char16_t opening;
    char16_t closing;
};
constexpr SignPair signPairs[] = {{u'"', u'"'}, {u'\'', u'\''},         {u'(', u')'},           {u'[', u']'},
                                  {u'{', u'}'}, {u'\u201C', u'\u201D'}, {u'\u2018', u'\u2019'}, {u'\u00AB', u'\u00BB'}};
// The signs that end a sentence or a caption after a name: they belong to the line around it.
constexpr char16_t endingSigns[] = {u'.', u':', u'\u061F'};

// Whether the sign at the edge of the stretch pairs with none inside it: a quotation or an aside
// opened or closed in the Arabic around the name, whose sign stays with the Arabic.
bool pairsOutside(QStringView stretch, QChar sign, bool atEnd)
{
    for (const SignPair& pair : signPairs) {
        if ((atEnd ? pair.closing : pair.opening) != sign)
            continue;
        if (pair.opening == pair.closing)
            return stretch.count(sign) % 2 == 1;
        const qsizetype opened = stretch.count(QChar(pair.opening));
        const qsizetype closed = stretch.count(QChar(pair.closing));
        return atEnd ? closed > opened : opened > closed;
    }
    return false;
}

bool endsSentence(QChar sign)
{
    return std::find(std::begin(endingSigns), std::end(endingSigns), sign.unicode()) != std::end(endingSigns);
}

// A stretch that starts with the sign ending the Arabic before it ("المادة: C++"), not with a
// name that begins with one (".NET").
bool endsSentenceBefore(QStringView stretch)
{
    return stretch.size() > 1 && endsSentence(stretch[0]) && stretch[1].isSpace();
}

// The stretch without the signs at its edges that belong to the line around it: "C++\"" in
// «المقرر "البرمجة بلغة C++"» is the name C++ and the quotation's closing mark.
TextSpan withoutOutsideSigns(QStringView line, TextSpan span)
{
    qsizetype start = span.start;
    qsizetype end = span.start + span.length;
    for (;;) {
        while (start < end && line[end - 1].isSpace())
            --end;
        while (start < end && line[start].isSpace())
            ++start;
        if (start == end)
            break;
        const QStringView stretch = line.sliced(start, end - start);
        if (endsSentence(line[end - 1]) || pairsOutside(stretch, line[end - 1], true))
            --end;
        else if (pairsOutside(stretch, line[start], false) || endsSentenceBefore(stretch))
            ++start;
        else
            break;
    }
    return {start, end - start};
}

bool opensIsolate(QChar sign)
{
    return sign == firstStrongIsolate || sign == leftToRightIsolate || sign == rightToLeftIsolate;
}

// Where the isolate opened at `start` ends, past the mark that closes it; the line's end when
// nothing closes it.
qsizetype isolateEnd(QStringView line, qsizetype start)
{
    int depth = 0;
    for (qsizetype at = start; at < line.size(); ++at) {
        if (opensIsolate(line[at]))
            ++depth;
        else if (line[at] == popDirectionalIsolate && --depth == 0)
            return at + 1;
    }
    return line.size();
}

// The Latin names between `from` and `end`, a part of the line holding no isolate.
void addLatinNameSpans(const QString& line, qsizetype from, qsizetype end, QList<TextSpan>& spans)
{
    for (const QRegularExpressionMatch& match : nonArabicStretch.globalMatch(QStringView(line).first(end), from)) {
        const TextSpan span = withoutOutsideSigns(line, {match.capturedStart(), match.capturedLength()});
        if (line.sliced(span.start, span.length).contains(latinLetter))
            spans.append(span);
    }
}

} // namespace

QList<TextSpan> latinNameSpans(const QString& line)
{
    QList<TextSpan> spans;
    for (qsizetype from = 0; from < line.size();) {
        const auto opening = std::find_if(line.begin() + from, line.end(), opensIsolate);
        const qsizetype isolate = opening - line.begin();
        addLatinNameSpans(line, from, isolate, spans);
        from = isolate < line.size() ? isolateEnd(line, isolate) : isolate;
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

QString isolatedPath(const QString& path)
{
    return leftToRight(QDir::toNativeSeparators(path));
}
