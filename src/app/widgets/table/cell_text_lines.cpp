#include "app/widgets/table/cell_text_lines.h"

#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>

#include "core/bidi_text.h"

namespace {

const QString ellipsis = QStringLiteral("…");
constexpr QChar rightToLeftMark(0x200F);

// A shaped letter joined to the ellipsis can come out a little wider than the two measured apart.
constexpr int elisionSlack = 2;

// What every table asks again and again: the width of a word, the lines of a cell at its
// column's width. A page made anew shows the same texts in the same fonts, so what was shaped
// once is kept for all tables, up to as many texts as a few pages show.
constexpr qsizetype keptTexts = 20'000;

// Taller than any wrapped text, so that the measure never stops at the box's foot.
constexpr int wrapRoomHeight = 100'000;

template <class Key, class Value> class Measured {
public:
    template <class Measure> const Value& of(const Key& key, Measure measure)
    {
        if (const auto found = m_values.constFind(key); found != m_values.cend())
            return *found;
        if (m_values.size() >= keptTexts)
            m_values.clear();
        return *m_values.insert(key, measure());
    }

private:
    QHash<Key, Value> m_values;
};

struct WidthKey {
    QString text;
    QFont font;

    bool operator==(const WidthKey&) const = default;
};

size_t qHash(const WidthKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font);
}

struct LinesKey {
    QString text;
    QFont font;
    int width;
    CellLines rule;

    bool operator==(const LinesKey&) const = default;
};

size_t qHash(const LinesKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.rule.maxLines, key.rule.unbroken, key.rule.elidedBefore,
                      key.rule.keepsEnd);
}

struct HeightKey {
    QString text;
    QFont font;
    int width;

    bool operator==(const HeightKey&) const = default;
};

size_t qHash(const HeightKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.width);
}

int widthOf(const QFontMetricsF& metrics, const QString& text)
{
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

int widthOf(const QFont& font, const QString& text)
{
    static Measured<WidthKey, int> widths;
    return widths.of({text, font}, [&] { return widthOf(QFontMetricsF(font), text); });
}

// The text, or as much of it as fits with the ellipsis (its start, or with `Qt::ElideLeft` its
// end). Qt measures the kept letters before they join the ellipsis, so the result is measured
// again until it fits.
QString elided(const QFontMetricsF& metrics, const QString& text, int width, Qt::TextElideMode mode = Qt::ElideRight)
{
    if (widthOf(metrics, text) <= width)
        return text;
    QString result;
    for (int room = width; room >= 0; room -= elisionSlack) {
        result = metrics.elidedText(text, mode, room);
        if (widthOf(metrics, result) <= width)
            break;
    }
    return result;
}

// As much of the text as fits with the ellipsis, cut between words: its first words, or with
// `Qt::ElideLeft` its last ("نهاية الفصل…", not "نهاية الفصل ا…"). A first (or last) word too wide
// on its own is cut inside, there being no other way.
QString elidedBetweenWords(const QFontMetricsF& metrics, const QString& text, int width,
                           Qt::TextElideMode mode = Qt::ElideRight)
{
    if (widthOf(metrics, text) <= width)
        return text;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const bool keepsEnd = mode == Qt::ElideLeft;
    QString kept;
    for (qsizetype count = 1; count < words.size(); ++count) {
        const QString part = (keepsEnd ? words.last(count) : words.first(count)).join(u' ');
        const QString candidate = keepsEnd ? ellipsis + part : part + ellipsis;
        if (widthOf(metrics, candidate) > width)
            break;
        kept = candidate;
    }
    return kept.isEmpty() ? elided(metrics, text, width, mode) : kept;
}

// Where a name-and-unit line parts: at its last separator; -1 for a line that has none.
qsizetype nameEnd(const QString& line, const QString& separator)
{
    return separator.isEmpty() ? -1 : line.lastIndexOf(separator);
}

// An unbroken line at most `width` wide: its name before the last separator loses its start, the
// rest stays whole. A line without the separator stays whole.
QString fittedLine(const QString& line, const QFontMetricsF& metrics, int width, const QString& separator)
{
    const qsizetype split = nameEnd(line, separator);
    if (split < 0 || widthOf(metrics, line) <= width)
        return line;
    const QString kept = line.mid(split);
    return elidedBetweenWords(metrics, line.left(split), width - widthOf(metrics, kept), Qt::ElideLeft) + kept;
}

// Words wrapped onto at most `maxLines` lines, never inside a word; the last line takes the
// rest of the text, elided at its end, or at its start where the text keeps its end.
CellTextLines wrappedLines(const QString& text, const QFont& font, int width, int maxLines, bool keepsEnd)
{
    // A line break of the text stays one in the layout.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(ownDirection(text));
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    CellTextLines result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (result.lines.size() + 1 >= maxLines) {
            const QString rest = text.mid(line.textStart()).simplified();
            result.lines.append(elidedBetweenWords(metrics, rest, width, keepsEnd ? Qt::ElideLeft : Qt::ElideRight));
            result.cut = result.cut || result.lines.back() != rest;
            break;
        }
        // A word wider than a column that gave way is elided.
        const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        result.lines.append(elided(metrics, shown, width));
        result.cut = result.cut || result.lines.back() != shown;
    }
    layout.endLayout();
    return result;
}

CellTextLines linesAt(const QString& text, const QFont& font, int width, const CellLines& rule)
{
    const QFontMetricsF metrics(font);
    if (!rule.unbroken)
        return wrappedLines(text, font, width, qMax(1, rule.maxLines), rule.keepsEnd);
    CellTextLines result;
    for (const QString& line : text.split(u'\n')) {
        result.lines.append(fittedLine(line, metrics, width, rule.elidedBefore));
        result.cut = result.cut || result.lines.back() != line;
    }
    return result;
}

} // namespace

CellTextLines cellTextLines(const QString& text, const QFont& font, int width, const CellLines& rule)
{
    // Most cells hold one short line: no layout is needed for them.
    if (!text.contains(u'\n') && widthOf(font, text) <= width)
        return {{text}, false};
    static Measured<LinesKey, CellTextLines> shaped;
    return shaped.of({text, font, width, rule}, [&] { return linesAt(text, font, width, rule); });
}

int wrappedTextHeight(const QString& text, const QFont& font, int width)
{
    static Measured<HeightKey, int> heights;
    return heights.of({text, font, width}, [&] {
        return QFontMetrics(font).boundingRect(QRect(0, 0, width, wrapRoomHeight), Qt::TextWordWrap, text).height();
    });
}

int leastTextWidth(const QString& text, const QFont& font, const CellLines& rule)
{
    int widest = 0;
    if (!rule.unbroken) {
        static const QRegularExpression breaks(QStringLiteral("\\s+"));
        for (const QString& word : text.split(breaks, Qt::SkipEmptyParts))
            widest = qMax(widest, widthOf(font, word));
        return widest;
    }
    for (const QString& line : text.split(u'\n')) {
        const qsizetype split = nameEnd(line, rule.elidedBefore);
        int least = widthOf(font, line);
        if (split >= 0) {
            // The shortened name keeps at least its last word.
            const QString lastWord = line.left(split).section(u' ', -1);
            least = qMin(least, widthOf(font, ellipsis + lastWord + line.mid(split)) + 2 * elisionSlack);
        }
        widest = qMax(widest, least);
    }
    return widest;
}

Qt::LayoutDirection ownDirection(const QString& line)
{
    return line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

ShownLine shownLine(const QString& line, const CellLines& rule)
{
    const qsizetype split = nameEnd(line, rule.elidedBefore);
    if (split >= 0)
        return {linesIsolated(line.left(split)) + line.mid(split), Qt::RightToLeft};
    const Qt::LayoutDirection direction = ownDirection(line);
    return {direction == Qt::RightToLeft ? latinNamesIsolated(line) : line, direction};
}

QString shownToolTip(const QString& text, const CellLines& rule)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const ShownLine shown = shownLine(line, rule);
        line = shown.direction == Qt::RightToLeft ? rightToLeftMark + shown.text : shown.text;
    }
    return lines.join(u'\n');
}
