#pragma once

#include <QString>

// Which seat numbers an exam uses: every seat, only the odd or only the even numbers.
class SeatPattern {
public:
    enum Value { All, Odd, Even };

    constexpr SeatPattern(Value value = All) : m_value(value) {}
    [[nodiscard]] constexpr Value value() const { return m_value; }

    // Lower-cased "odd" or "even"; anything else reads as All.
    [[nodiscard]] static SeatPattern fromStored(const QString& text);
    // "all", "odd" or "even".
    [[nodiscard]] QString storedText() const;
    // "SeatPattern." followed by the stored text.
    [[nodiscard]] QString toString() const { return QStringLiteral("SeatPattern.") + storedText(); }

    constexpr bool operator==(const SeatPattern&) const = default;

private:
    Value m_value;
};

// The seats of the pattern from start to end (inclusive); 0 when the range holds none.
[[nodiscard]] int patternSeatCount(SeatPattern pattern, int startSeat, int endSeat);
// The first seat of the pattern at or after the start.
[[nodiscard]] int firstPatternSeat(SeatPattern pattern, int startSeat);
// The last seat of a run of `count` pattern seats that begins at `firstSeat`.
[[nodiscard]] int lastPatternSeat(SeatPattern pattern, int firstSeat, int count);
// Odd and even never compete; every other pair does.
[[nodiscard]] bool patternsCompete(SeatPattern held, SeatPattern requested);
