#pragma once

#include <optional>

#include <QString>

class BrandingService;
class QDateTime;

// The heading block of a printable right-to-left page titled `title`, from the current branding
// values and the current local time. Every text is HTML-escaped, its Latin names isolated as
// latinNamesIsolatedHtml() does; a logo is placed only when its stored text is valid Base64.
[[nodiscard]] QString buildBrandingHeader(const QString& title, const BrandingService& branding);

// The same with the registered BrandingService.
[[nodiscard]] QString buildBrandingHeader(const QString& title);

// "تاريخ الاستخراج: " and the time as yyyy-MM-dd HH:mm:ss, under the title of a printed page and
// of the branding preview.
[[nodiscard]] QString extractionTimeText(const QDateTime& time);

// & < > " ' escaped, for every stored text placed into a printable page.
[[nodiscard]] QString escapeHtml(const QString& text);

// The escaped text isolated in its own direction (a <bdi>), for a name placed inside a line of
// other text, so that "Programming in C++" keeps its order in the right-to-left page; the Latin
// names inside an Arabic one are isolated as well.
[[nodiscard]] QString isolatedHtml(const QString& text);
// The escaped text with each of its Latin names and phone numbers in a <bdi>, as the screen
// isolates them: a cell "البرمجة بلغة C++" keeps its "++" after the name, a cell
// "Programming in C++" reads left to right. A word of such a name that holds a sign ("C++", "C#",
// "B-204", "+966501234567", an e-mail) is a unit that never breaks across lines; every text placed
// into a printed page goes through here.
[[nodiscard]] QString latinNamesIsolatedHtml(const QString& text);

// The escaped text as one unit that never breaks across lines: a date, a time, a seat range, a
// course code.
[[nodiscard]] QString unitHtml(const QString& text);

// True for a non-empty text that decodes as standard Base64.
[[nodiscard]] bool isValidBase64(const QString& text);

// An image of a stored Base64 logo with the given class, or nothing when the text is absent or
// not valid Base64.
[[nodiscard]] QString logoImage(const std::optional<QString>& logo, QStringView mimeType, QStringView altText,
                                QStringView className);

// The text, escaped and its Latin names isolated, in a `tag` element with the given attributes
// (" class=\"x\""), or nothing when the text is absent or empty.
[[nodiscard]] QString optionalHtmlElement(const std::optional<QString>& text, QStringView tag,
                                          QStringView attributes = {});
// The same for a Latin text, such as the English department name, marked left to right so that
// the right-to-left page keeps its punctuation where it was typed.
[[nodiscard]] QString leftToRightHtmlElement(const std::optional<QString>& text, QStringView tag,
                                             QStringView attributes = {});
