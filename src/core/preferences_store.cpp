/*
 * Holds the preferences file's key/value map in memory and writes the whole file on each change.
 * Stores opened on the same absolute path share one map through a process-wide registry of weak
 * pointers, so a change made through one is seen by the others. The file is read only when no live
 * store holds its map. Each change works on a copy of the map and replaces the shared map only
 * after writeWholeFile returns.
 */
#include "core/preferences_store.h"

#include <stdexcept>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include "core/ini_text.h"
#include "core/whole_file.h"
#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

std::shared_ptr<PreferencesStore> PreferencesStore::open()
{
    const QString folder = UserFolders::writableLocation(QStandardPaths::AppDataLocation);
    // The folder must exist before the first write; a folder that already exists is left as it is.
    QDir().mkpath(folder);
    return std::make_shared<PreferencesStore>(QDir(folder).filePath(u"preferences.ini"_s));
}

PreferencesStore::PreferencesStore(const QString& filePath) : m_filePath(filePath), m_values(sharedValues(filePath)) {}

std::shared_ptr<PreferencesStore::Values> PreferencesStore::sharedValues(const QString& filePath)
{
    static QMutex mutex;
    // Weak pointers, so a map is freed with the last store of its file and a later store reads the
    // file again.
    static QHash<QString, std::weak_ptr<Values>> open;
    const QMutexLocker lock(&mutex);
    // Keyed by absolute path, so a relative and an absolute name of one file share one map.
    const QString key = QFileInfo(filePath).absoluteFilePath();
    if (std::shared_ptr<Values> held = open.value(key).lock())
        return held;
    // QSettings only reads here: it never writes a file it did not change.
    const QSettings settings(filePath, QSettings::IniFormat);
    // A missing file is not a format error; it yields an empty map.
    if (settings.status() == QSettings::FormatError)
        throw std::runtime_error("The preferences file is damaged: " + filePath.toStdString());
    auto values = std::make_shared<Values>();
    for (const QString& name : settings.allKeys())
        values->insert(name, settings.value(name));
    open.insert(key, values);
    return values;
}

std::optional<QString> PreferencesStore::getString(const QString& key) const
{
    const auto it = m_values->constFind(key);
    if (it == m_values->constEnd())
        return std::nullopt;
    return it->toString();
}

std::optional<qint64> PreferencesStore::getInt(const QString& key) const
{
    const auto it = m_values->constFind(key);
    if (it == m_values->constEnd())
        return std::nullopt;
    bool ok = false;
    // A stored value that is not a whole number, such as "abc", reads as absent rather than as 0.
    const qint64 number = it->toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

bool PreferencesStore::contains(const QString& key) const
{
    return m_values->contains(key);
}

void PreferencesStore::setString(const QString& key, const QString& value)
{
    apply({{key, QVariant(value)}});
}

void PreferencesStore::setInt(const QString& key, qint64 value)
{
    apply({{key, QVariant(value)}});
}

void PreferencesStore::remove(const QString& key)
{
    apply({{key, std::nullopt}});
}

void PreferencesStore::apply(const std::vector<Change>& changes)
{
    // Works on a copy: if writeWholeFile throws, the shared map is untouched and every store of
    // the file still sees the old values.
    Values values = *m_values;
    for (const auto& [key, value] : changes) {
        if (value)
            values.insert(key, *value);
        else
            values.remove(key);
    }
    writeWholeFile(m_filePath, iniText(values));
    *m_values = std::move(values);
}
