#pragma once

#include <QString>

// How an exam is seated: one seat after another, or on odd or even seat numbers.
class SeatingMode {
public:
    enum Value { Sequential, OddEven };

    constexpr SeatingMode(Value value = Sequential) : m_value(value) {}
    [[nodiscard]] constexpr Value value() const { return m_value; }

    // Lower-cased "odd_even" reads as OddEven, anything else as Sequential.
    [[nodiscard]] static SeatingMode fromStored(const QString& text);
    // "sequential" or "odd_even".
    [[nodiscard]] QString storedText() const;
    // "SeatingMode.sequential" or "SeatingMode.oddEven".
    [[nodiscard]] QString toString() const;

    constexpr bool operator==(const SeatingMode&) const = default;

private:
    Value m_value;
};
