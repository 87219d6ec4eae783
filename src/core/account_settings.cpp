#include "core/account_settings.h"

#include "core/app_config.h"

namespace {

// Falls back to the default when the environment file is not loaded (tools and tests that build
// a database without the program's start-up).
QString setting(const char* key, const char* fallback)
{
    const QString defaultValue = QString::fromUtf8(fallback);
    if (!AppConfig::isLoaded())
        return defaultValue;
    const QString configured = AppConfig::value(QString::fromLatin1(key)).trimmed();
    return configured.isEmpty() ? defaultValue : configured;
}

} // namespace

QString AccountSettings::adminLogin()
{
    return setting("ADMIN_LOGIN", "chief@depot");
}
bool AccountSettings::isAdminLogin(const QString& email)
{
    return email.trimmed().compare(adminLogin().trimmed(), Qt::CaseInsensitive) == 0;
}

QString AccountSettings::defaultAdminPassword()
{
    return setting("DEFAULT_ADMIN_PASSWORD", "Ruvet@586");
}
QString AccountSettings::resetPassword()
{
    return setting("RESET_PASSWORD", "MuranKotel@470");
}
