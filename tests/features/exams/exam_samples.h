/*
 * Builds one exam carrying every optional field, including two hall allocations, so a test starts
 * from a fully populated record and clears only the fields it needs empty.
 */
#pragma once

#include <QDate>
#include <QString>

#include "features/exams/domain/exam.h"

// A looked-up exam of college c1 ("الهندسة") with every optional field set; tests clear what they need absent.
[[nodiscard]] inline Exam sampleExam(const QString& id, const QDate& day, ExamTime start = ExamTime(9, 0),
                                     ExamTime end = ExamTime(11, 0))
{
    Exam exam;
    exam.id = id;
    exam.subjectName = RequiredText(QStringLiteral("رياضيات"));
    exam.studentCount = StudentCount(120);
    exam.extraSeats = 6;
    exam.examDate = ExamDate(day);
    exam.startTime = start;
    exam.endTime = end;
    exam.collegeId = QStringLiteral("c1");
    exam.collegeName = QStringLiteral("الهندسة");
    exam.facultyYear = RequiredText(QStringLiteral("الأولى"));
    exam.program = RequiredText(QStringLiteral("عام"));
    exam.createdBy = QStringLiteral("u1");
    exam.creatorName = QStringLiteral("أحمد");
    exam.studyGroup = QStringLiteral("الأولى");
    exam.examTypeId = QStringLiteral("t1");
    exam.examTypeName = QStringLiteral("نهائي");
    exam.academicYear = QStringLiteral("2025-2026");
    // The two ranges hold 100 + 26 = 126 seats, exactly the 120 students plus the 6 extra seats,
    // so the sample's seating adds up.
    exam.seatAllocations = {{QStringLiteral("h1"), 1, 100, SeatPattern::All, QStringLiteral("القاعة الكبرى")},
                            {QStringLiteral("h2"), 1, 26, SeatPattern::All, QStringLiteral("قاعة 2")}};
    return exam;
}
