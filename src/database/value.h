#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include <QDateTime>
#include <QString>
#include <QVariant>

// One field of a value set: present with a value or absent (the default). For a nullable column
// T is a std::optional, so a present null is Value<std::optional<X>>(std::nullopt).
template <class T> class Value {
public:
    Value() = default;
    template <class U>
    requires(std::constructible_from<T, U&&> && !std::same_as<std::remove_cvref_t<U>, Value>)
        Value(U&& value) // NOLINT(google-explicit-constructor): value sets read best as { .name = "x" }
        : m_value(std::in_place, std::forward<U>(value))
    {
    }
    [[nodiscard]] static Value absent() { return Value(); }

    [[nodiscard]] bool present() const { return m_value.has_value(); }
    // The value of a present field; calling it on an absent field is a programming error.
    [[nodiscard]] const T& value() const { return *m_value; }
    [[nodiscard]] T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

    bool operator==(const Value& other) const = default;

private:
    std::optional<T> m_value;
};

// Text forms and column values of the field types, shared by the row and value-set types.
namespace dbtext {

// A date-time as "yyyy-MM-dd HH:mm:ss.zzz", with "Z" after it for a UTC value.
QString dateTimeText(const QDateTime& value);
inline QString fieldText(const QString& value)
{
    return value;
}
inline QString fieldText(qint64 value)
{
    return QString::number(value);
}
inline QString fieldText(const QDateTime& value)
{
    return dateTimeText(value);
}
template <class T> QString fieldText(const std::optional<T>& value)
{
    return value ? fieldText(*value) : QStringLiteral("null");
}
template <class T> QString fieldText(const Value<T>& value)
{
    return value.present() ? QStringLiteral("Value(") + fieldText(value.value()) + QStringLiteral(")")
                           : QStringLiteral("Value.absent()");
}

} // namespace dbtext

namespace dbvalue {

// The value written for a field: date-times as whole seconds since the epoch (fraction dropped),
// a null as an invalid QVariant (NULL).
inline QVariant toSql(const QString& value)
{
    return QVariant(value);
}
inline QVariant toSql(qint64 value)
{
    return QVariant(value);
}
inline QVariant toSql(const QDateTime& value)
{
    return QVariant(qint64(value.toSecsSinceEpoch()));
}
template <class T> QVariant toSql(const std::optional<T>& value)
{
    return value ? toSql(*value) : QVariant();
}

// The plain value of toJson(): date-times as milliseconds since the epoch, a null as null.
inline QVariant toJson(const QString& value)
{
    return QVariant(value);
}
inline QVariant toJson(qint64 value)
{
    return QVariant(value);
}
inline QVariant toJson(const QDateTime& value)
{
    return QVariant(qint64(value.toMSecsSinceEpoch()));
}
template <class T> QVariant toJson(const std::optional<T>& value)
{
    return value ? toJson(*value) : QVariant::fromValue(nullptr);
}

// Field equality of rows: date-times are equal when they are the same instant and both local or
// both UTC (QDateTime's own == looks at the instant only).
template <class T> bool fieldEquals(const T& a, const T& b)
{
    return a == b;
}
inline bool fieldEquals(const QDateTime& a, const QDateTime& b)
{
    return a == b && (a.timeSpec() == Qt::UTC) == (b.timeSpec() == Qt::UTC);
}
inline bool fieldEquals(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || fieldEquals(*a, *b);
}

inline size_t fieldHash(const QString& value)
{
    return qHash(value);
}
inline size_t fieldHash(qint64 value)
{
    return qHash(value);
}
inline size_t fieldHash(const QDateTime& value)
{
    return qHash(value.toMSecsSinceEpoch()) ^ (value.timeSpec() == Qt::UTC ? 0x9e37u : 0u);
}
template <class T> size_t fieldHash(const std::optional<T>& value)
{
    return value ? fieldHash(*value) * 31u + 1u : 0x51u;
}

template <class... A, class... B> bool allEqual(const std::tuple<A...>& a, const std::tuple<B...>& b)
{
    return [&]<size_t... I>(std::index_sequence<I...>)
    {
        return (fieldEquals(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::index_sequence_for<A...>{});
}

template <class... A> size_t hashAll(const std::tuple<A...>& fields, size_t seed)
{
    size_t h = seed ^ 0x2545F491u;
    std::apply([&](const auto&... f) { ((h = h * 1000003u ^ fieldHash(f)), ...); }, fields);
    return h;
}

} // namespace dbvalue
