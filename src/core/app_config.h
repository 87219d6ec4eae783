#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The process-wide settings read from the environment asset at start-up; read-only afterwards.
// Every getter reads the loaded settings; a getter used before loading throws.
class AppConfig {
public:
    static constexpr const char* resourcePath = ":/assets/env";

    // Parses name=value lines (blank lines and lines starting with '#' are skipped, a value may
    // stand in matching quotes). An empty text is a failure: the settings stay unloaded.
    static bool loadFromText(const QString& text);
    // Reads the asset; a missing, unreadable or empty asset leaves the settings unloaded.
    static bool loadFromResource(const QString& path = QString::fromLatin1(resourcePath));
    static void unloadForTests();
    [[nodiscard]] static bool isLoaded();

    [[nodiscard]] static QString appName();
    [[nodiscard]] static QString environment();
    [[nodiscard]] static bool isProduction();
    [[nodiscard]] static QString appVersion();
    [[nodiscard]] static QString buildNumber();
    [[nodiscard]] static bool isDebugEnabled();
    [[nodiscard]] static bool isLoggingEnabled();
    [[nodiscard]] static bool isAnalyticsEnabled();
    [[nodiscard]] static bool isErrorReportingEnabled();
    [[nodiscard]] static bool isCachingEnabled();
    [[nodiscard]] static bool isHttpsForced();
    [[nodiscard]] static bool isSslEnabled();
    [[nodiscard]] static QString googleClientId();
    [[nodiscard]] static QString googleClientSecret();
    // Any other key of the file (web addresses and the like), or the fallback when it is absent.
    [[nodiscard]] static QString value(const QString& key, const QString& fallback = {});

    [[nodiscard]] static QStringList productionConfigErrors();
    [[nodiscard]] static QVariantMap securityStatus();

private:
    [[nodiscard]] static const QHash<QString, QString>& settings();
    [[nodiscard]] static bool flagOnUnlessFalse(const QString& key);
};

// Thrown by every getter while the settings are unloaded.
class ConfigNotLoadedError : public std::logic_error {
public:
    ConfigNotLoadedError() : std::logic_error("AppConfig: the environment file has not been loaded") {}
};

// Repeats the production check inside the bootstrap.
class SecurityService {
public:
    // Throws when in production and a production rule is broken.
    static void validateProduction();
    [[nodiscard]] static QString productionErrorText(const QStringList& problems);
};
