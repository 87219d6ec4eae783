#pragma once

#include <QString>

// Which seat numbers an exam uses: every seat, only the odd or only the even numbers.
enum class SeatPattern { All, Odd, Even };

// "all", "odd" or "even".
[[nodiscard]] QString storedText(SeatPattern pattern);
// Lower-cased "odd" or "even"; anything else reads as All.
[[nodiscard]] SeatPattern seatPatternFromStored(const QString& text);
// "SeatPattern.all", "SeatPattern.odd", "SeatPattern.even".
[[nodiscard]] QString toString(SeatPattern pattern);

// The seats of the pattern from start to end (inclusive); 0 when the range holds none.
[[nodiscard]] int patternSeatCount(SeatPattern pattern, int startSeat, int endSeat);
// The first seat of the pattern at or after the start.
[[nodiscard]] int firstPatternSeat(SeatPattern pattern, int startSeat);
// The last seat of a run of `count` pattern seats that begins at `firstSeat`.
[[nodiscard]] int lastPatternSeat(SeatPattern pattern, int firstSeat, int count);
// Odd and even never compete; every other pair does.
[[nodiscard]] bool patternsCompete(SeatPattern held, SeatPattern requested);
