#include "core/export/branding_header.h"

#include <QDateTime>

#include "core/export/branding_service.h"
#include "core/service_locator.h"

namespace {

QString extractionLine(const char* style)
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QStringLiteral("<p style=\"%1\">تاريخ الاستخراج: %2</p>").arg(QString::fromLatin1(style), now);
}

QString plainHeader(const QString& title)
{
    return QStringLiteral(
               "<div class=\"header\" style=\"text-align: center; margin-bottom: 30px; border-bottom: 2px solid "
               "#1a237e; padding-bottom: 10px;\">\n"
               "<h1 style=\"font-size: 24px; color: #1a237e; margin: 5px 0;\">%1</h1>\n%2\n</div>")
        .arg(escapeHtml(title), extractionLine("font-size: 12px; color: #777; margin: 5px 0;"));
}

QString logoImage(const std::optional<QString>& logo, const char* mimeType, const char* altText)
{
    if (!logo || !isValidBase64(*logo))
        return {};
    return QStringLiteral("<img src=\"data:%1;base64,%2\" style=\"max-height: 75px; object-fit: contain;\" alt=\"%3\">")
        .arg(QString::fromLatin1(mimeType), *logo, QString::fromUtf8(altText));
}

QString optionalHeading(const std::optional<QString>& text, const char* tag, const char* style)
{
    if (!text)
        return {};
    return QStringLiteral("<%1 style=\"%2\">%3</%1>\n")
        .arg(QString::fromLatin1(tag), QString::fromLatin1(style), escapeHtml(*text));
}

QString brandedHeader(const QString& title, const BrandingService& branding)
{
    const QString titles =
        optionalHeading(branding.mainOrgName(), "h1",
                        "font-size: 20px; color: #1a237e; margin: 4px 0; font-family: 'Cairo', sans-serif;") +
        optionalHeading(
            branding.deptName(), "h2",
            "font-size: 16px; color: #555; margin: 4px 0; font-family: 'Cairo', sans-serif; font-weight: normal;") +
        optionalHeading(branding.deptNameEn(), "h3",
                        "font-size: 13px; color: #777; margin: 2px 0; font-family: 'Cairo', sans-serif; font-weight: "
                        "normal; direction: ltr;") +
        QStringLiteral("<hr style=\"width: 50%; border: 0; border-top: 1px solid #ccc; margin: 8px auto;\">\n") +
        optionalHeading(
            title, "h2",
            "font-size: 18px; color: #1a237e; margin: 6px 0; font-family: 'Cairo', sans-serif; font-weight: bold;") +
        extractionLine("font-size: 11px; color: #666; margin: 2px 0;");
    return QStringLiteral("<div class=\"branding-header-container\" style=\"display: flex; justify-content: "
                          "space-between; align-items: center; "
                          "margin-bottom: 24px; border-bottom: 2px solid #1a237e; padding-bottom: 12px; direction: "
                          "rtl; font-family: 'Cairo', "
                          "'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;\">\n"
                          "<div class=\"logo-right-box\" style=\"width: 120px; text-align: right; min-height: 75px; "
                          "display: flex; align-items: "
                          "center; justify-content: flex-start;\">%1</div>\n"
                          "<div class=\"header-center-titles\" style=\"text-align: center; flex: 1; padding: 0 "
                          "10px;\">\n%2\n</div>\n"
                          "<div class=\"logo-left-box\" style=\"width: 120px; text-align: left; min-height: 75px; "
                          "display: flex; align-items: "
                          "center; justify-content: flex-end;\">%3</div>\n</div>")
        .arg(logoImage(branding.mainLogo(), "image/jpeg", "شعار المؤسسة"), titles,
             logoImage(branding.secondaryLogo(), "image/png", "شعار الإدارة"));
}

} // namespace

QString escapeHtml(const QString& text)
{
    QString escaped = text.toHtmlEscaped(); // & < > "
    escaped.replace('\'', QStringLiteral("&#39;"));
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
