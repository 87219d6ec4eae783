/*
 * Reads typed values from a QVariantMap, checking each value's stored type exactly rather than
 * converting it. Required readers go through present, which calls refuse for a missing or null
 * key. Optional readers test holds first and then call the required reader, so a present value of
 * the wrong type still throws. nested and mapList never throw; nested hands on the model name, so
 * errors from a nested reader name the same model.
 */
#include "core/map_reader.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Bool, Double and String values are not whole numbers here, even when they would convert.
bool isWholeNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

MapReader::MapReader(QVariantMap map, QLatin1StringView model) : m_map(std::move(map)), m_model(model) {}

bool MapReader::holds(QLatin1StringView key) const
{
    const auto found = m_map.constFind(QString(key));
    // A key mapped to a null QVariant counts as absent, so optional readers give none and required
    // ones refuse it as missing.
    return found != m_map.constEnd() && !found->isNull();
}

QString MapReader::text(QLatin1StringView key) const
{
    const QVariant value = present(key);
    // The type check is exact: the number 5 is refused rather than read as "5".
    if (value.typeId() != QMetaType::QString)
        refuse(key, "is not a text"_L1);
    return value.toString();
}

std::optional<QString> MapReader::optionalText(QLatin1StringView key) const
{
    if (!holds(key))
        return std::nullopt;
    return text(key);
}

qint64 MapReader::wholeNumber(QLatin1StringView key) const
{
    const QVariant value = present(key);
    if (!isWholeNumber(value))
        refuse(key, "is not a whole number"_L1);
    return value.toLongLong();
}

std::optional<qint64> MapReader::optionalWholeNumber(QLatin1StringView key) const
{
    if (!holds(key))
        return std::nullopt;
    return wholeNumber(key);
}

qint64 MapReader::wholeNumberOr(QLatin1StringView key, qint64 fallback) const
{
    return optionalWholeNumber(key).value_or(fallback);
}

bool MapReader::flagOr(QLatin1StringView key, bool fallback) const
{
    if (!holds(key))
        return fallback;
    const QVariant value = m_map.value(QString(key));
    // Only a stored Bool is accepted; 0, 1 or "true" throw.
    if (value.typeId() != QMetaType::Bool)
        refuse(key, "is not true or false"_L1);
    return value.toBool();
}

double MapReader::decimalOr(QLatin1StringView key, double fallback) const
{
    if (!holds(key))
        return fallback;
    const QVariant value = m_map.value(QString(key));
    // Whole numbers are accepted and widened to double; texts throw.
    if (!isWholeNumber(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
        refuse(key, "is not a number"_L1);
    return value.toDouble();
}

QDateTime MapReader::dateTime(QLatin1StringView key) const
{
    // The text is parsed with or without milliseconds; a zone offset or Z in it is honoured, and
    // the moment is then shown in local time. A missing or non-text key has already thrown inside
    // text().
    const QDateTime moment = QDateTime::fromString(text(key), Qt::ISODateWithMs);
    if (!moment.isValid())
        refuse(key, "is not an ISO-8601 date-time"_L1);
    return moment.toLocalTime();
}

std::optional<QDateTime> MapReader::optionalDateTime(QLatin1StringView key) const
{
    if (!holds(key))
        return std::nullopt;
    return dateTime(key);
}

std::optional<MapReader> MapReader::nested(QLatin1StringView key) const
{
    // Unlike the required readers, a missing, null or non-map value gives none instead of
    // throwing.
    const QVariant value = m_map.value(QString(key));
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return MapReader(value.toMap(), m_model);
}

QList<QVariantMap> MapReader::mapList(QLatin1StringView key) const
{
    QList<QVariantMap> maps;
    // A value that is not a list reads as an empty list, and elements that are not maps are
    // dropped silently.
    for (const QVariant& element : m_map.value(QString(key)).toList()) {
        if (element.typeId() == QMetaType::QVariantMap)
            maps.append(element.toMap());
    }
    return maps;
}

QVariant MapReader::present(QLatin1StringView key) const
{
    if (!holds(key))
        refuse(key, "is missing"_L1);
    return m_map.value(QString(key));
}

void MapReader::refuse(QLatin1StringView key, QLatin1StringView problem) const
{
    // The message reads "<model>: <key> <problem>", for example "Exam: title is missing".
    throw std::invalid_argument(u"%1: %2 %3"_s.arg(m_model, key, problem).toStdString());
}
