#pragma once

#include <QFrame>

class QLabel;
struct ExamManagementLoaded;

// The counts of the shown exam list: how many exams and students, and of how many exams in all
// while a filter narrows the list.
class ExamSummaryBar : public QFrame {
    Q_OBJECT
public:
    explicit ExamSummaryBar(QWidget* parent = nullptr);

    void showCounts(const ExamManagementLoaded& loaded);

private:
    QLabel* m_exams;
    QLabel* m_students;
    QLabel* m_ofTotal;
};
