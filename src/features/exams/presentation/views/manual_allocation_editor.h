#pragma once

#include <optional>

#include <QFrame>
#include <QList>
#include <QString>

#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/manual_allocation.h"

class FormField;
class FormRow;
class FormCombo;
class QVBoxLayout;
class ScheduleExamFormState;

// The card "تخصيص القاعات يدوياً": one line per typed seat range (hall, optional section, first
// and last seat). Built afresh from the form's rows after every detailed check; every edit is
// reported to the form. The keyboard's focus stays in its line while the lines are built anew: on
// the hall just chosen, or on the hall of the line that takes a deleted one's place.
class ManualAllocationEditor : public QFrame {
    Q_OBJECT
public:
    // Where the focus is: a line and the name of its control.
    struct FocusPlace {
        qsizetype line;
        QString control;
    };

    ManualAllocationEditor(ScheduleExamFormState& form, QList<HallAvailability> halls, QWidget* parent = nullptr);

    // Shows the messages of the hall and seat fields; true when every line is complete.
    bool validate();
    [[nodiscard]] std::optional<FocusPlace> focusPlace() const;
    // Gives the focus to that control of that line, or of the last line when there are fewer.
    void restoreFocus(const FocusPlace& place);
    // The control Tab reaches after the editor's, however often its lines are built anew: the lines
    // are made after the form around them, and Qt would put them last.
    void setNextTabStop(QWidget* next);

private:
    struct Line {
        QWidget* widget;
        FormRow* hallRow;
        FormCombo* hall;
        FormCombo* section;
        FormField* start;
        FormField* end;
    };

    // Builds the lines anew; the focus goes to `focus` in the new lines before the old ones go.
    void rebuildLines(const std::optional<FocusPlace>& focus = std::nullopt);
    [[nodiscard]] Line buildLine(qsizetype index);
    void report(QList<ManualAllocation> rows);

    ScheduleExamFormState& m_form;
    QList<HallAvailability> m_halls;
    QList<ManualAllocation> m_rows;
    QVBoxLayout* m_lines;
    QList<Line> m_shown;
    QWidget* m_nextTabStop = nullptr;
};
