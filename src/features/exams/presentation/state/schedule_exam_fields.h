#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "features/accounts/domain/user.h"
#include "features/records/colleges/domain/college.h"

class CourseCubit;
class ExamCubit;
class ExamTypeCubit;

// The field messages of the booking form; none where a field is valid.
struct ScheduleExamFormErrors {
    std::optional<QString> college;
    std::optional<QString> program;
    std::optional<QString> studyGroup;
    std::optional<QString> subject;
    std::optional<QString> examType;
    std::optional<QString> studentCount;
    std::optional<QString> academicYear;

    [[nodiscard]] bool any() const
    {
        return college || program || studyGroup || subject || examType || studentCount || academicYear;
    }
    bool operator==(const ScheduleExamFormErrors&) const = default;
};

// The exam's own fields of the booking form and their rules: the college → program → study group
// → subject cascade, which clears what depends on a changed choice and starts the loads of the
// next choices, the counts, the exam type, the academic year, and the field messages.
class ScheduleExamFields {
public:
    ScheduleExamFields(const ExamCubit& examCubit, CourseCubit& courses, const ExamTypeCubit& examTypes);

    [[nodiscard]] const std::optional<User>& user() const { return m_user; }
    [[nodiscard]] const std::optional<QString>& selectedCollegeId() const { return m_selectedCollegeId; }
    [[nodiscard]] const std::optional<QString>& selectedProgram() const { return m_selectedProgram; }
    [[nodiscard]] const std::optional<QString>& selectedStudyGroup() const { return m_selectedStudyGroup; }
    [[nodiscard]] const std::optional<QString>& selectedSubject() const { return m_selectedSubject; }
    [[nodiscard]] const QString& collegeText() const { return m_collegeText; }
    [[nodiscard]] const QString& programText() const { return m_programText; }
    [[nodiscard]] const QString& subjectText() const { return m_subjectText; }
    [[nodiscard]] const QString& examTypeText() const { return m_examTypeText; }
    [[nodiscard]] const QString& studentCountText() const { return m_studentCountText; }
    [[nodiscard]] const QString& extraSeatsText() const { return m_extraSeatsText; }
    [[nodiscard]] const QString& academicYear() const { return m_academicYear; }
    // The count fields read as whole numbers, 0 when empty or not a number ("007" counts seven).
    [[nodiscard]] int studentCount() const;
    [[nodiscard]] int extraSeats() const;

    // The colleges the user may book for: a college representative's own only.
    [[nodiscard]] std::vector<College> collegeChoices() const;
    [[nodiscard]] QStringList programChoices() const;
    [[nodiscard]] QStringList studyGroupChoices() const;
    [[nodiscard]] QStringList subjectChoices() const;
    [[nodiscard]] QStringList examTypeChoices() const;
    // Whether a field's choices are still being read: the programs while the courses load, the
    // subjects while the courses of a chosen study group load, the exam types while they load.
    [[nodiscard]] bool programsLoading() const;
    [[nodiscard]] bool subjectsLoading() const;
    [[nodiscard]] bool examTypesLoading() const;

    [[nodiscard]] ScheduleExamFormErrors validate() const;

    void setUser(const std::optional<User>& user) { m_user = user; }
    void setColleges(std::vector<College> colleges) { m_colleges = std::move(colleges); }
    // Chooses a college representative's one college when none is chosen; says whether it did.
    bool chooseOnlyCollege();

    void selectCollege(const std::optional<QString>& collegeId);
    void selectProgram(const std::optional<QString>& program);
    void selectStudyGroup(const std::optional<QString>& group);
    void selectSubject(const std::optional<QString>& name);
    void selectExamType(const QString& name);

    // Typing: a text that names no choice any more drops the choice (and what depends on it).
    void setCollegeText(const QString& text);
    void setProgramText(const QString& text);
    void setSubjectText(const QString& text);
    void setExamTypeText(const QString& text) { m_examTypeText = text; }
    void setStudentCountText(const QString& text) { m_studentCountText = text; }
    void setExtraSeatsText(const QString& text) { m_extraSeatsText = text; }
    void setAcademicYear(const QString& year) { m_academicYear = year; }

    // After a booking: the subject and the counts go; the rest stays for the next exam.
    void clearForNextExam();

private:
    void clearSubject();

    const ExamCubit& m_examCubit;
    CourseCubit& m_courses;
    const ExamTypeCubit& m_examTypes;
    std::optional<User> m_user;
    std::vector<College> m_colleges;
    std::optional<QString> m_selectedCollegeId;
    std::optional<QString> m_selectedProgram;
    std::optional<QString> m_selectedStudyGroup;
    std::optional<QString> m_selectedSubject;
    QString m_collegeText;
    QString m_programText;
    QString m_subjectText;
    QString m_examTypeText;
    QString m_studentCountText;
    QString m_extraSeatsText;
    QString m_academicYear;
};
