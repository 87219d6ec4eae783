#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QMap>
#include <QString>
#include <QVariant>

// The key/value preferences store: an INI file in the user's application-data folder, read once
// and written whole at every change. A change is kept only once its whole file is on disk in the
// old file's place; a disk that refuses it throws DiskFaultException and leaves the old file and
// the values held as they were. The stores of one file in a process share their values.
class PreferencesStore {
public:
    // One key's new value; none removes the key.
    using Change = std::pair<QString, std::optional<QVariant>>;

    // The program's own store in the application-data folder.
    static std::shared_ptr<PreferencesStore> open();
    // A store over the given file (tests and tools).
    explicit PreferencesStore(const QString& filePath);

    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;
    void setString(const QString& key, const QString& value);
    void setInt(const QString& key, qint64 value);
    void remove(const QString& key);
    // Several keys at once, in one write: all of them are kept, or none.
    void apply(const std::vector<Change>& changes);
    [[nodiscard]] const QString& filePath() const { return m_filePath; }

private:
    using Values = QMap<QString, QVariant>;

    // The values of the file, shared by every store of it that lives; read when none does.
    [[nodiscard]] static std::shared_ptr<Values> sharedValues(const QString& filePath);

    QString m_filePath;
    std::shared_ptr<Values> m_values;
};
