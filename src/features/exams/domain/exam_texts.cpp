/*
 * Builds the Arabic display texts used by exam tables and exports, drawn from an exam's seating
 * mode, its seat allocations and its date.
 */
#include "features/exams/domain/exam_texts.h"

#include <QStringList>

#include "features/exams/domain/exam.h"

using namespace Qt::StringLiterals;

QString seatingPatternLabel(const Exam& exam)
{
    // Any mode other than OddEven shows as the sequential label, whatever the allocations hold.
    if (exam.seatingMode != SeatingMode::OddEven)
        return QStringLiteral("متسلسل");
    // An odd/even exam that has no allocations yet gets the combined label.
    if (exam.seatAllocations.isEmpty())
        return QStringLiteral("فردي/زوجي");
    // Only the first allocation's pattern decides the label; an All pattern breaks out of the
    // switch and falls through to the combined label.
    switch (exam.seatAllocations.first().pattern.value()) {
    case SeatPattern::Odd:
        return QStringLiteral("فردي");
    case SeatPattern::Even:
        return QStringLiteral("زوجي");
    case SeatPattern::All:
        break;
    }
    return QStringLiteral("فردي/زوجي");
}

QString seatRangesText(const Exam& exam)
{
    QStringList lines;
    for (const ExamSeatAllocation& allocation : exam.seatAllocations)
        lines.append(shownHallName(allocation) + u": "_s + seatRangeText(allocation));
    const QString text = lines.join(u'\n');
    // With no allocations the join is empty, and an empty or whitespace-only result shows as the
    // not-set text.
    return text.trimmed().isEmpty() ? QStringLiteral("غير محدد") : text;
}

QString shownHallName(const ExamSeatAllocation& allocation)
{
    return allocation.hallName.value_or(missingHallName);
}

QString seatRangeText(const ExamSeatAllocation& allocation)
{
    return QString::number(allocation.startSeat) + u" - "_s + QString::number(allocation.endSeat);
}

QString examWeekdayName(const QDate& date)
{
    static const QStringList names = {
        QStringLiteral("الاثنين"), QStringLiteral("الثلاثاء"), QStringLiteral("الأربعاء"), QStringLiteral("الخميس"),
        QStringLiteral("الجمعة"),  QStringLiteral("السبت"),    QStringLiteral("الأحد"),
    };
    // Qt numbers Monday as 1 and Sunday as 7, so dayOfWeek() - 1 indexes the list starting from
    // its Monday entry.
    return date.isValid() ? names.at(date.dayOfWeek() - 1) : QString();
}
