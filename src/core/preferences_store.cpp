#include "core/preferences_store.h"

#include <stdexcept>

#include <QDir>

#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

std::shared_ptr<PreferencesStore> PreferencesStore::open()
{
    const QString folder = UserFolders::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return std::make_shared<PreferencesStore>(QDir(folder).filePath(u"preferences.ini"_s));
}

PreferencesStore::PreferencesStore(const QString& filePath) : m_settings(filePath, QSettings::IniFormat)
{
    if (m_settings.status() == QSettings::FormatError)
        throw std::runtime_error("The preferences file is damaged: " + filePath.toStdString());
}

std::optional<QString> PreferencesStore::getString(const QString& key) const
{
    const QVariant value = m_settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> PreferencesStore::getInt(const QString& key) const
{
    const QVariant value = m_settings.value(key);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!value.isValid() || !ok)
        return std::nullopt;
    return number;
}

bool PreferencesStore::contains(const QString& key) const
{
    return m_settings.contains(key);
}

void PreferencesStore::setString(const QString& key, const QString& value)
{
    m_settings.setValue(key, value);
    sync();
}

void PreferencesStore::setInt(const QString& key, qint64 value)
{
    m_settings.setValue(key, value);
    sync();
}

void PreferencesStore::remove(const QString& key)
{
    m_settings.remove(key);
    sync();
}

void PreferencesStore::sync()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw std::runtime_error("The preferences file cannot be written: " + m_settings.fileName().toStdString());
}
