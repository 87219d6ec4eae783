#pragma once

#include <QList>
#include <QString>

// Texts placed inside a right-to-left line keep their own order: a name such as "C++" or
// "<Main Campus>", a date, a time. The marks are the Unicode isolates, which Qt and the browsers
// both follow and which draw nothing.

// The text in its own direction, from its first strong letter (FSI ... PDI).
[[nodiscard]] QString isolated(const QString& text);

// Each line of a text of many lines isolated in its own direction, its Latin names isolated inside.
[[nodiscard]] QString linesIsolated(const QString& text);

// Inside one line, each stretch of Latin names ("Intro to C#", "<Main Campus>") isolated from the
// Arabic around it, so that its signs stay with it. A part already isolated (a path, a date) is
// kept whole as it is.
[[nodiscard]] QString latinNamesIsolated(const QString& line);

// Where each of those stretches lies in the line: its start and its length.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
[[nodiscard]] QList<TextSpan> latinNameSpans(const QString& line);

// A text as it is to be read inside a right-to-left widget (a label, a field, a tooltip): in an
// Arabic line each Latin name isolated, a line that starts in Latin isolated whole, so that
// "البرمجة بلغة C++" and "Programming in C++" keep their signs; a text that needs no mark is
// given back as it is.
[[nodiscard]] QString rightToLeftShown(const QString& text);

// A date, a clock time or a date-time, left to right as written ("2026-12-17 05:01:17").
[[nodiscard]] QString leftToRight(const QString& text);

// A file's path in the platform's own form, left to right as one unit inside any line from its
// first separator on, whatever its folders are called ("/home/u/المستندات/x.csv"). The helpers
// above keep a text isolated so whole.
[[nodiscard]] QString isolatedPath(const QString& path);

// A seat range ("21 - 40") right to left, its first seat on the right, as it reads inside an
// Arabic line ("قاعة 1: 21 - 40"), however the line around it is laid out.
[[nodiscard]] QString rightToLeft(const QString& text);
