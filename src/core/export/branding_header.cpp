#include "core/export/branding_header.h"

#include <algorithm>

#include <QDateTime>
#include <QRegularExpression>

#include "core/bidi_text.h"
#include "core/export/branding_service.h"
#include "core/service_locator.h"

using namespace Qt::StringLiterals;

// The heading's look is the print style sheet's (assets/print/branding_header.css), which every
// printable page carries; the markup names its parts by class.
namespace {

QString extractionLine()
{
    return u"<p class=\"extraction-time\">%1</p>"_s.arg(extractionTimeText(QDateTime::currentDateTime()));
}

QString plainHeader(const QString& title)
{
    return u"<div class=\"header\">\n<h1 class=\"header-title\">%1</h1>\n%2\n</div>"_s.arg(
        latinNamesIsolatedHtml(title), extractionLine());
}

QString brandedHeader(const QString& title, const BrandingService& branding)
{
    const QString titles = optionalHtmlElement(branding.mainOrgName(), u"h1", u" class=\"org-name\"") +
                           optionalHtmlElement(branding.deptName(), u"h2", u" class=\"dept-name\"") +
                           leftToRightHtmlElement(branding.deptNameEn(), u"h3", u" class=\"dept-name-en\"") +
                           u"<hr class=\"title-rule\">\n"_s +
                           optionalHtmlElement(title, u"h2", u" class=\"report-title\"") + extractionLine();
    return u"<div class=\"branding-header-container\">\n"
           u"<div class=\"logo-right-box\">%1</div>\n"
           u"<div class=\"header-center-titles\">\n%2\n</div>\n"
           u"<div class=\"logo-left-box\">%3</div>\n</div>"_s.arg(
               logoImage(branding.mainLogo(), u"image/jpeg", u"شعار المؤسسة", u"brand-logo"), titles,
               logoImage(branding.secondaryLogo(), u"image/png", u"شعار الإدارة", u"brand-logo"));
}

// A phone number ("+966501234567"): its leading sign would stand at its other end in a
// right-to-left line, and the browsers break after it.
const QRegularExpression phoneNumber(u"(?<!\\S)\\+\\d[\\d-]*(?!\\S)"_s);
const QRegularExpression letterOrDigit(u"[\\p{L}\\p{N}]"_s);

// The span without the words of signs alone at its ends: "C++ —" before an Arabic name is "C++",
// as the dash belongs to the line around it.
TextSpan withoutLoneSigns(const QString& text, TextSpan span)
{
    static const QRegularExpression loneSignsAtEnds(u"^(?:[^\\p{L}\\p{N}\\s]+\\s+)+|(?:\\s+[^\\p{L}\\p{N}\\s]+)+$"_s);
    const QString name = text.mid(span.start, span.length);
    for (const QRegularExpressionMatch& lone : loneSignsAtEnds.globalMatch(name)) {
        if (lone.capturedStart() == 0)
            span.start += lone.capturedLength();
        span.length -= lone.capturedLength();
    }
    return span;
}

// The Latin names of the text and its phone numbers, in their order.
QList<TextSpan> nameSpans(const QString& text)
{
    QList<TextSpan> spans;
    for (const TextSpan& name : latinNameSpans(text))
        spans.append(withoutLoneSigns(text, name));
    for (const QRegularExpressionMatch& match : phoneNumber.globalMatch(text)) {
        const TextSpan phone{match.capturedStart(), match.capturedLength()};
        const bool inName = std::ranges::any_of(spans, [&phone](const TextSpan& name) {
            return phone.start < name.start + name.length && name.start < phone.start + phone.length;
        });
        if (!inName)
            spans.append(phone);
    }
    std::ranges::sort(spans, {}, &TextSpan::start);
    return spans;
}

// A word that holds a sign ("C++", "C#", "B-204", an e-mail) gives the browsers places to break
// inside it; it is kept whole. A word of letters alone breaks only when it is wider than its column.
QString nameHtml(const QString& name)
{
    QStringList words = name.split(u' ');
    for (QString& word : words) {
        const qsizetype lettersAndDigits = word.count(letterOrDigit);
        const bool nameWithSigns = lettersAndDigits > 0 && lettersAndDigits < word.size();
        word = nameWithSigns ? unitHtml(word) : escapeHtml(word);
    }
    return words.join(u' ');
}

// Each name is isolated whole: its span holds no Arabic letter, so no smaller name lies inside it.
QString namesIsolatedHtml(const QString& text, const QList<TextSpan>& names)
{
    QString html;
    qsizetype done = 0;
    for (const TextSpan& name : names) {
        html += escapeHtml(text.mid(done, name.start - done)) + u"<bdi>"_s +
                nameHtml(text.mid(name.start, name.length)) + u"</bdi>"_s;
        done = name.start + name.length;
    }
    return html + escapeHtml(text.mid(done));
}

} // namespace

QString logoImage(const std::optional<QString>& logo, QStringView mimeType, QStringView altText, QStringView className)
{
    if (!logo || !isValidBase64(*logo))
        return {};
    return u"<img class=\"%1\" src=\"data:%2;base64,%3\" alt=\"%4\">"_s.arg(className, mimeType, *logo, altText);
}

QString optionalHtmlElement(const std::optional<QString>& text, QStringView tag, QStringView attributes)
{
    if (!text || text->isEmpty())
        return {};
    return u"<%1%2>%3</%1>\n"_s.arg(tag, attributes, latinNamesIsolatedHtml(*text));
}

QString leftToRightHtmlElement(const std::optional<QString>& text, QStringView tag, QStringView attributes)
{
    return optionalHtmlElement(text, tag, attributes.toString() + u" dir=\"ltr\""_s);
}

QString extractionTimeText(const QDateTime& time)
{
    return u"تاريخ الاستخراج: "_s + leftToRight(time.toString(u"yyyy-MM-dd HH:mm:ss"_s));
}

QString isolatedHtml(const QString& text)
{
    const QList<TextSpan> names = nameSpans(text);
    const bool oneName = names.size() == 1 && names.front().length == text.size();
    return u"<bdi>"_s + (oneName ? nameHtml(text) : namesIsolatedHtml(text, names)) + u"</bdi>"_s;
}

QString latinNamesIsolatedHtml(const QString& text)
{
    return namesIsolatedHtml(text, nameSpans(text));
}

QString unitHtml(const QString& text)
{
    return u"<span class=\"unit\">"_s + escapeHtml(text) + u"</span>"_s;
}

QString escapeHtml(const QString& text)
{
    QString escaped = text.toHtmlEscaped(); // & < > "
    escaped.replace(u'\'', u"&#39;"_s);
    return escaped;
}

bool isValidBase64(const QString& text)
{
    if (text.isEmpty())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !decoded.decoded.isEmpty();
}

QString buildBrandingHeader(const QString& title, const BrandingService& branding)
{
    return branding.isEmpty() ? plainHeader(title) : brandedHeader(title, branding);
}

QString buildBrandingHeader(const QString& title)
{
    return buildBrandingHeader(title, *locator().get<BrandingService>());
}
