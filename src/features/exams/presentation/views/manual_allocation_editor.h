#pragma once

#include <QFrame>
#include <QList>

#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/manual_allocation.h"

class FormField;
class FormRow;
class FormCombo;
class QVBoxLayout;
class ScheduleExamFormState;

// The card "تخصيص القاعات يدوياً": one line per typed seat range (hall, optional section, first
// and last seat). Built afresh from the form's rows after every detailed check; every edit is
// reported to the form.
class ManualAllocationEditor : public QFrame {
    Q_OBJECT
public:
    ManualAllocationEditor(ScheduleExamFormState& form, QList<HallAvailability> halls, QWidget* parent = nullptr);

    // Shows the messages of the hall and seat fields; true when every line is complete.
    bool validate();

private:
    struct Line {
        QWidget* widget;
        FormRow* hallRow;
        FormCombo* hall;
        FormCombo* section;
        FormField* start;
        FormField* end;
    };

    void rebuildLines();
    [[nodiscard]] Line buildLine(qsizetype index);
    void report(QList<ManualAllocation> rows);

    ScheduleExamFormState& m_form;
    QList<HallAvailability> m_halls;
    QList<ManualAllocation> m_rows;
    QVBoxLayout* m_lines;
    QList<Line> m_shown;
};
