#pragma once

#include <QString>

// Texts placed inside a right-to-left line keep their own order: a name such as "C++" or
// "<Main Campus>", a date, a time. The marks are the Unicode isolates, which Qt and the browsers
// both follow and which draw nothing.

// The text in its own direction, from its first strong letter (FSI ... PDI).
[[nodiscard]] QString isolated(const QString& text);

// Each line of a text of many lines isolated in its own direction, its Latin names isolated inside.
[[nodiscard]] QString linesIsolated(const QString& text);

// Inside one line, each stretch of Latin names ("Intro to C#", "<Main Campus>") isolated from the
// Arabic around it, so that its signs stay with it.
[[nodiscard]] QString latinNamesIsolated(const QString& line);

// A date, a clock time or a date-time, left to right as written ("2026-12-17 05:01:17").
[[nodiscard]] QString leftToRight(const QString& text);
