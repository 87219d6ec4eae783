#pragma once

#include <QFrame>

class DateInputField;
class ScheduleExamFormState;
class TimeInputField;

// The card "التاريخ والوقت": the exam's day and its start and end times.
class ExamDateTimeSection : public QFrame {
    Q_OBJECT
public:
    ExamDateTimeSection(ScheduleExamFormState& form, QWidget* parent = nullptr);

private:
    DateInputField* m_date;
    TimeInputField* m_start;
    TimeInputField* m_end;
};
