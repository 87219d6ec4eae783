/*
 * Holds the settings parsed from an environment text in a function-local optional that stays empty
 * until a load succeeds. Every getter goes through settings(), which throws ConfigNotLoadedError
 * while it is empty, fallbacks or not. The boolean getters differ: debug is on only for "true",
 * while the other flags are on unless the value is "false", an absent key included.
 * SecurityService builds on productionConfigErrors to refuse a production start with debug on.
 */
#include "core/app_config.h"

#include <stdexcept>

#include <QDateTime>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

std::optional<QHash<QString, QString>>& loadedSettings()
{
    // A function-local static is initialised on first use, and its empty state is what marks the
    // settings as unloaded.
    static std::optional<QHash<QString, QString>> settings;
    return settings;
}

QString unquoted(const QString& value)
{
    // Strips one pair of matching quotes: "\"a b\"" gives "a b", while "\"a'" keeps both marks,
    // and a single quote character is left as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

bool AppConfig::loadFromText(const QString& text)
{
    // A blank text returns before the assignment below, so any settings loaded earlier stay in
    // place.
    if (text.trimmed().isEmpty())
        return false;
    QHash<QString, QString> parsed;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // equals <= 0 skips lines with no '=' (-1) and lines starting with it (0), which have no
        // key; a later duplicate key overwrites the earlier one.
        if (line.isEmpty() || line.startsWith(u'#') || equals <= 0)
            continue;
        parsed.insert(line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed()));
    }
    // The new map replaces the previous one whole, so keys absent from the new text disappear.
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
    // Case is ignored, so "False" and "FALSE" switch the flag off; "0", "no" or an absent key
    // leave it on.
    return value(key).toLower() != QLatin1String("false");
}

QString AppConfig::appName()
{
    return value(u"APP_NAME"_s, QStringLiteral(" نظام إدارة قاعات الاختبارات || Tovlira"));
}
QString AppConfig::environment()
{
    return value(u"APP_ENV"_s, QStringLiteral("development"));
}
bool AppConfig::isProduction()
{
    return environment() == QLatin1String("production");
}
QString AppConfig::appVersion()
{
    return value(u"APP_VERSION"_s, QStringLiteral("1.0.0"));
}
QString AppConfig::buildNumber()
{
    return value(u"APP_BUILD_NUMBER"_s, QStringLiteral("1"));
}
bool AppConfig::isDebugEnabled()
{
    // The opposite default to flagOnUnlessFalse: debug is off unless the value is "true", in any
    // letter case.
    return value(u"ENABLE_DEBUG"_s).toLower() == QLatin1String("true");
}
bool AppConfig::isLoggingEnabled()
{
    return flagOnUnlessFalse(u"ENABLE_LOGGING"_s);
}
bool AppConfig::isAnalyticsEnabled()
{
    return flagOnUnlessFalse(u"ENABLE_ANALYTICS"_s);
}
bool AppConfig::isErrorReportingEnabled()
{
    return flagOnUnlessFalse(u"ENABLE_ERROR_REPORTING"_s);
}
bool AppConfig::isCachingEnabled()
{
    return flagOnUnlessFalse(u"ENABLE_CACHING"_s);
}
bool AppConfig::isHttpsForced()
{
    return flagOnUnlessFalse(u"FORCE_HTTPS"_s);
}
bool AppConfig::isSslEnabled()
{
    return flagOnUnlessFalse(u"ENABLE_SSL"_s);
}
QString AppConfig::googleClientId()
{
    return value(u"GOOGLE_CLIENT_ID"_s);
}
QString AppConfig::googleClientSecret()
{
    return value(u"GOOGLE_CLIENT_SECRET"_s);
}

QStringList AppConfig::productionConfigErrors()
{
    QStringList problems;
    // The only production rule checked is that debug stays off; outside production the list is
    // always empty.
    if (isProduction() && isDebugEnabled())
        problems << QStringLiteral("وضع التشخيص يجب أن يكون مُعطل في الإنتاج");
    return problems;
}

QVariantMap AppConfig::securityStatus()
{
    // isSecureConnection is reported as true whatever the flags say; the timestamp is the local
    // time of the call.
    return {
        {u"isSecureConnection"_s, true},
        {u"environment"_s, environment()},
        {u"sslEnabled"_s, isSslEnabled()},
        {u"httpsForced"_s, isHttpsForced()},
        {u"errorReportingEnabled"_s, isErrorReportingEnabled()},
        {u"debugMode"_s, isDebugEnabled()},
        {u"configurationErrors"_s, productionConfigErrors()},
        {u"timestamp"_s, QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
    };
}

QString SecurityService::productionErrorText(const QStringList& problems)
{
    QStringList lines;
    for (const QString& problem : problems)
        lines << QStringLiteral("• ") + problem;
    // One problem gives the heading line followed by a single bullet line; the lines are joined
    // with '\n'.
    return QStringLiteral("إعدادات الإنتاج غير صحيحة:\n") + lines.join(u'\n');
}

void SecurityService::validateProduction()
{
    const QStringList problems = AppConfig::productionConfigErrors();
    // productionConfigErrors is already empty outside production, so the isProduction test here
    // repeats that condition.
    if (AppConfig::isProduction() && !problems.isEmpty())
        throw std::runtime_error(productionErrorText(problems).toStdString());
}
