#pragma once

#include <QFrame>

class BusyButton;
class ChoiceField;
class FocusKeeper;
class FormField;
class FormRow;
class FormCombo;
class ScheduleExamFormState;
class StatusView;
struct StatusContent;

// The card "معلومات الامتحان": the college → program → study group → subject cascade, the
// seating, the exam type, the counts, the academic year and the booking button. It keeps no value
// of its own: it mirrors the form state and reports every edit to it.
class ExamInfoSection : public QFrame {
    Q_OBJECT
public:
    ExamInfoSection(ScheduleExamFormState& form, QWidget* parent = nullptr);

    // Shows the form's values, choices, field messages and the button's state.
    void sync();
    // The form's last control, after every field.
    [[nodiscard]] QWidget* bookButton() const;

signals:
    // The booking button was pressed.
    void submitRequested();

private:
    void buildCollegeStatus();
    void showCollegeStatus(const StatusContent& content);
    void showCollegeField();
    void connectFields();
    void syncCollege();
    void syncCascade();
    void syncErrors();
    void syncBookButton();

    ScheduleExamFormState& m_form;
    ChoiceField* m_college;
    StatusView* m_collegeStatus;
    ChoiceField* m_program;
    FormRow* m_studyGroupRow;
    FormCombo* m_studyGroup;
    ChoiceField* m_subject;
    FormRow* m_seatingRow;
    FormCombo* m_seating;
    ChoiceField* m_examType;
    FormField* m_studentCount;
    FormField* m_extraSeats;
    FormRow* m_academicYearRow;
    FormCombo* m_academicYear;
    BusyButton* m_bookButton;
    // Holds the booking button's focus in its place while the button cannot be used.
    FocusKeeper* m_bookFocus;
};
