#pragma once

#include <QString>

// Texts placed inside a right-to-left line keep their own order: a name such as "C++" or
// "<Main Campus>", a date, a time. The marks are the Unicode isolates, which Qt and the browsers
// both follow and which draw nothing.

// The text in its own direction, from its first strong letter (FSI ... PDI).
[[nodiscard]] QString isolated(const QString& text);

// Each line of a text of many lines isolated in its own direction, and inside a line each stretch
// of Latin names ("Programming in C++", "<Main Campus>") isolated from the Arabic around it.
[[nodiscard]] QString linesIsolated(const QString& text);

// A date, a clock time or a date-time, left to right as written ("2026-12-17 05:01:17").
[[nodiscard]] QString leftToRight(const QString& text);
