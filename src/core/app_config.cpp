#include "core/app_config.h"

#include <stdexcept>

#include <QDateTime>
#include <QFile>

namespace {

std::optional<QHash<QString, QString>>& loadedSettings()
{
    static std::optional<QHash<QString, QString>> settings;
    return settings;
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

bool AppConfig::loadFromText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    QHash<QString, QString> parsed;
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || equals <= 0)
            continue;
        parsed.insert(line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed()));
    }
    loadedSettings() = std::move(parsed);
    return true;
}

bool AppConfig::loadFromResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadFromText(QString::fromUtf8(file.readAll()));
}

void AppConfig::unloadForTests()
{
    loadedSettings().reset();
}

bool AppConfig::isLoaded()
{
    return loadedSettings().has_value();
}

const QHash<QString, QString>& AppConfig::settings()
{
    if (!loadedSettings())
        throw ConfigNotLoadedError();
    return *loadedSettings();
}

QString AppConfig::value(const QString& key, const QString& fallback)
{
    return settings().value(key, fallback);
}

bool AppConfig::flagOnUnlessFalse(const QString& key)
{
    return value(key).toLower() != QLatin1String("false");
}

QString AppConfig::appName()
{
    return value("APP_NAME", QStringLiteral(" نظام إدارة قاعات الاختبارات || Tovlira"));
}
QString AppConfig::environment()
{
    return value("APP_ENV", QStringLiteral("development"));
}
bool AppConfig::isProduction()
{
    return environment() == QLatin1String("production");
}
QString AppConfig::appVersion()
{
    return value("APP_VERSION", QStringLiteral("1.0.0"));
}
QString AppConfig::buildNumber()
{
    return value("APP_BUILD_NUMBER", QStringLiteral("1"));
}
bool AppConfig::isDebugEnabled()
{
    return value("ENABLE_DEBUG").toLower() == QLatin1String("true");
}
bool AppConfig::isLoggingEnabled()
{
    return flagOnUnlessFalse("ENABLE_LOGGING");
}
bool AppConfig::isAnalyticsEnabled()
{
    return flagOnUnlessFalse("ENABLE_ANALYTICS");
}
bool AppConfig::isErrorReportingEnabled()
{
    return flagOnUnlessFalse("ENABLE_ERROR_REPORTING");
}
bool AppConfig::isCachingEnabled()
{
    return flagOnUnlessFalse("ENABLE_CACHING");
}
bool AppConfig::isHttpsForced()
{
    return flagOnUnlessFalse("FORCE_HTTPS");
}
bool AppConfig::isSslEnabled()
{
    return flagOnUnlessFalse("ENABLE_SSL");
}
QString AppConfig::googleClientId()
{
    return value("GOOGLE_CLIENT_ID");
}
QString AppConfig::googleClientSecret()
{
    return value("GOOGLE_CLIENT_SECRET");
}

QStringList AppConfig::productionConfigErrors()
{
    QStringList problems;
    if (isProduction() && isDebugEnabled())
        problems << QStringLiteral("وضع التشخيص يجب أن يكون مُعطل في الإنتاج");
    return problems;
}

QVariantMap AppConfig::securityStatus()
{
    return {
        {"isSecureConnection", true},
        {"environment", environment()},
        {"sslEnabled", isSslEnabled()},
        {"httpsForced", isHttpsForced()},
        {"errorReportingEnabled", isErrorReportingEnabled()},
        {"debugMode", isDebugEnabled()},
        {"configurationErrors", productionConfigErrors()},
        {"timestamp", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
    };
}

QString SecurityService::productionErrorText(const QStringList& problems)
{
    QStringList lines;
    for (const QString& problem : problems)
        lines << QStringLiteral("• ") + problem;
    return QStringLiteral("إعدادات الإنتاج غير صحيحة:\n") + lines.join('\n');
}

void SecurityService::validateProduction()
{
    const QStringList problems = AppConfig::productionConfigErrors();
    if (AppConfig::isProduction() && !problems.isEmpty())
        throw std::runtime_error(productionErrorText(problems).toStdString());
}
