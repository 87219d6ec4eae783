#pragma once

#include <memory>
#include <optional>

#include <QSettings>
#include <QString>
#include <QVariant>

// The key/value preferences store: an INI file in the user's application-data folder.
class PreferencesStore {
public:
    // The program's own store in the application-data folder.
    static std::shared_ptr<PreferencesStore> open();
    // A store over the given file (tests and tools).
    explicit PreferencesStore(const QString& filePath);

    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;
    // Writes are flushed at once; a store that cannot be written throws std::runtime_error.
    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, qint64 value);
    void remove(const QString& key);
    [[nodiscard]] QString filePath() const { return m_settings.fileName(); }

private:
    void sync();

    mutable QSettings m_settings;
};
