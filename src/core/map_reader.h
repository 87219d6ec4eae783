#pragma once

#include <optional>

#include <QDateTime>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Reads the map form of a stored model. A required value that is missing or null, and any present
// value of another kind, throws std::invalid_argument naming the model and the key; an optional
// value reads as none when it is absent or null.
class MapReader {
public:
    MapReader(QVariantMap map, QLatin1StringView model);

    // Present and not null.
    [[nodiscard]] bool holds(QLatin1StringView key) const;

    [[nodiscard]] QString text(QLatin1StringView key) const;
    [[nodiscard]] std::optional<QString> optionalText(QLatin1StringView key) const;

    [[nodiscard]] qint64 wholeNumber(QLatin1StringView key) const;
    [[nodiscard]] std::optional<qint64> optionalWholeNumber(QLatin1StringView key) const;
    [[nodiscard]] qint64 wholeNumberOr(QLatin1StringView key, qint64 fallback) const;
    // A true/false value, the fallback when absent or null.
    [[nodiscard]] bool flagOr(QLatin1StringView key, bool fallback) const;
    // Any number, whole or not.
    [[nodiscard]] double decimalOr(QLatin1StringView key, double fallback) const;

    // An ISO-8601 text (milliseconds optional), read as a local date-time.
    [[nodiscard]] QDateTime dateTime(QLatin1StringView key) const;
    [[nodiscard]] std::optional<QDateTime> optionalDateTime(QLatin1StringView key) const;

    // The map under the key when it is one, else none.
    [[nodiscard]] std::optional<MapReader> nested(QLatin1StringView key) const;
    // The elements that are maps of the list under the key; empty when it is not a list.
    [[nodiscard]] QList<QVariantMap> mapList(QLatin1StringView key) const;

private:
    [[nodiscard]] QVariant present(QLatin1StringView key) const;
    [[noreturn]] void refuse(QLatin1StringView key, QLatin1StringView problem) const;

    QVariantMap m_map;
    QLatin1StringView m_model;
};
