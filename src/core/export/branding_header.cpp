#include "core/export/branding_header.h"

#include <QDateTime>

#include "core/export/branding_service.h"
#include "core/service_locator.h"

using namespace Qt::StringLiterals;

// The heading's look is the print style sheet's (assets/print/branding_header.css), which every
// printable page carries; the markup names its parts by class.
namespace {

QString extractionLine()
{
    const QString now = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    return u"<p class=\"extraction-time\">تاريخ الاستخراج: %1</p>"_s.arg(now);
}

QString plainHeader(const QString& title)
{
    return u"<div class=\"header\">\n<h1 class=\"header-title\">%1</h1>\n%2\n</div>"_s.arg(escapeHtml(title),
                                                                                           extractionLine());
}

QString logoImage(const std::optional<QString>& logo, QStringView mimeType, QStringView altText)
{
    if (!logo || !isValidBase64(*logo))
        return {};
    return u"<img class=\"brand-logo\" src=\"data:%1;base64,%2\" alt=\"%3\">"_s.arg(mimeType, *logo, altText);
}

QString optionalHeading(const std::optional<QString>& text, QStringView tag, QStringView className)
{
    if (!text)
        return {};
    return u"<%1 class=\"%2\">%3</%1>\n"_s.arg(tag, className, escapeHtml(*text));
}

QString brandedHeader(const QString& title, const BrandingService& branding)
{
    const QString titles = optionalHeading(branding.mainOrgName(), u"h1", u"org-name") +
                           optionalHeading(branding.deptName(), u"h2", u"dept-name") +
                           optionalHeading(branding.deptNameEn(), u"h3", u"dept-name-en") +
                           u"<hr class=\"title-rule\">\n"_s + optionalHeading(title, u"h2", u"report-title") +
                           extractionLine();
    return u"<div class=\"branding-header-container\">\n"
           u"<div class=\"logo-right-box\">%1</div>\n"
           u"<div class=\"header-center-titles\">\n%2\n</div>\n"
           u"<div class=\"logo-left-box\">%3</div>\n</div>"_s.arg(
               logoImage(branding.mainLogo(), u"image/jpeg", u"شعار المؤسسة"), titles,
               logoImage(branding.secondaryLogo(), u"image/png", u"شعار الإدارة"));
}

} // namespace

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
