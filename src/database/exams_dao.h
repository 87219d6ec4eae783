#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "core/seating/seat_gaps.h"
#include "core/seating/seat_pattern.h"
#include "database/local_dao_base.h"

// An exam with the rows it refers to; each looked-up row is none when it is missing.
struct ExamWithDetails {
    LocalExam exam;
    std::optional<LocalCollege> college;
    std::optional<LocalProfile> creator;
    std::optional<LocalExamType> examType;
    std::vector<LocalSeatAllocation> allocations; // in table order

    bool operator==(const ExamWithDetails&) const = default;
};

// A free run of seats of one hall, carrying the requested pattern's stored text.
struct FreeRangeRow {
    QString pattern;
    qint64 startSeat = 0;
    qint64 endSeat = 0;

    bool operator==(const FreeRangeRow&) const = default;
};

// One hall in the detailed seat check.
struct HallAvailabilityRow {
    QString hallId;
    QString hallName;
    qint64 capacity = 0;
    std::vector<FreeRangeRow> freeRanges;
    std::vector<LocalHallSection> sections; // in display order

    bool operator==(const HallAvailabilityRow&) const = default;
};

// Exams with their seat allocations, and the hall sections they are seated in. The seat reads
// (halls, the seats held by overlapping exams) are the ones the seat allocation engine decides on,
// so a check and a booking always see the same free seats.
class ExamsDao : public LocalDaoBase {
public:
    explicit ExamsDao(LocalDatabase& database);
    ~ExamsDao() override;

    [[nodiscard]] const LocalExamsTable& exams() const { return database().exams(); }
    [[nodiscard]] const LocalSeatAllocationsTable& seatAllocations() const { return database().seatAllocations(); }
    [[nodiscard]] const LocalHallSectionsTable& hallSections() const { return database().hallSections(); }

    // In one transaction: the exam's seat allocations, then the exam; a failure rolls both back.
    void deleteExamWithAllocations(const QString& examId);

    // The exams of the days from start's to end's, both included (an exam's day as examDayOf
    // tells it; the time of day of start and end is not read), by day (each day's in storage
    // order), each with its own allocations.
    [[nodiscard]] std::vector<ExamWithDetails> examsInRange(const QDateTime& start, const QDateTime& end);
    // The same exams handed over as they are read, so that a caller that makes its own rows of
    // them never holds a whole period twice: `reserve` first with about how many there will be,
    // then each exam without its allocations, then each listed exam's allocations (by id) with
    // the exam's place among those handed over.
    struct ExamRowsReader {
        std::function<void(size_t expected)> reserve;
        std::function<void(ExamWithDetails exam)> exam;
        std::function<void(size_t place, std::vector<LocalSeatAllocation> allocations)> allocations;
    };
    void readExamsInRange(const QDateTime& start, const QDateTime& end, const ExamRowsReader& reader);
    [[nodiscard]] std::optional<ExamWithDetails> examWithDetails(const QString& examId);

    // The pattern seats the engine could still seat in the slot, over all halls.
    [[nodiscard]] int availableSeatCount(const QDateTime& day, const QString& startTime, const QString& endTime,
                                         SeatPattern pattern);
    // Per hall, by name: the free runs once the competing held ranges are merged and taken out.
    [[nodiscard]] std::vector<HallAvailabilityRow> hallAvailability(const QDateTime& day, const QString& startTime,
                                                                    const QString& endTime, SeatPattern pattern);

    enum class HallOrder { ByPriority, ByName };
    // Halls by priority then name (the engine's fill order), or by name.
    [[nodiscard]] QList<HallSeats> hallSeats(HallOrder order);
    // The seats held by the exams of day's day (as examDayOf tells it) whose time overlaps the
    // slot (touching ones do not), in table order.
    [[nodiscard]] QList<HeldSeats> heldSeats(const QDateTime& day, const QString& startTime, const QString& endTime);

private:
    struct Statements;

    [[nodiscard]] const Statements& statements() const;
    // Every college by id, its name cut to what a table cell shows, with "…" when it goes on: the
    // list's pages and prints show no more, and a name of millions of characters costs a list no
    // more than a long one, where a join would read it whole with every exam.
    [[nodiscard]] QHash<QString, LocalCollege> shownColleges();
    // `expected` is about how many exams the read will find. Gives how many it handed over.
    size_t readExamsWhere(const QString& examsSql, const QString& allocationsSql, const QVariantList& arguments,
                          size_t expected, const ExamRowsReader& reader);

    mutable std::unique_ptr<Statements> m_statements;
    // A period's list is read again and again about as long as before: it is built at its size
    // instead of doubling its storage, whose megabytes the allocator would hand back to the
    // system and fetch anew at every read.
    size_t m_lastRangeCount = 0;
};
