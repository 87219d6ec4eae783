#pragma once

#include <QString>

// Whether the engine chooses the seats or takes the ranges the user typed.
class AllocationMode {
public:
    enum Value { Auto, Manual };

    constexpr AllocationMode(Value value = Auto) : m_value(value) {}
    [[nodiscard]] constexpr Value value() const { return m_value; }

    // "manual" reads as Manual; any other text allocates automatically.
    [[nodiscard]] static AllocationMode fromStored(const QString& text);
    // "auto" or "manual".
    [[nodiscard]] QString storedText() const;

    constexpr bool operator==(const AllocationMode&) const = default;

private:
    Value m_value;
};
