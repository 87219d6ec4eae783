#pragma once

#include <QFrame>

#include "features/exams/presentation/state/exam_totals.h"

class QLabel;

// The overview's three totals of the shown exams: exams, students and seats.
class OverviewSummary : public QFrame {
    Q_OBJECT
public:
    explicit OverviewSummary(QWidget* parent = nullptr);

    void setTotals(const ExamTotals& totals);

private:
    QLabel* m_exams;
    QLabel* m_students;
    QLabel* m_seats;
};
