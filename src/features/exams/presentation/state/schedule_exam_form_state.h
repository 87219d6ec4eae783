#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include "core/failure.h"
#include "core/seating/seat_pattern.h"
#include "features/accounts/domain/user.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/domain/seating_mode.h"
#include "features/exams/presentation/state/seat_check_debouncer.h"
#include "features/exams/presentation/state/seat_check_request.h"
#include "features/records/colleges/domain/college.h"

class CourseCubit;
class DailyExamsCubit;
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

// A message for the page's snack bar; `retryLoad` offers the colleges' reload and stays shown.
struct ScheduleExamNotice {
    QString text;
    bool isError = true;
    bool retryLoad = false;
    bool operator==(const ScheduleExamNotice&) const = default;
};

// The values and rules of the booking form: the college → program → study group → subject
// cascade, the debounced seat check, the enable rule of the booking button, the submit and the
// reset after a booking. The page only mirrors these values in its widgets.
class ScheduleExamFormState : public QObject {
    Q_OBJECT
public:
    // The seating choice and its label: "sequential", "odd" or "even".
    struct SeatingChoice {
        QString value;
        QString label;
    };
    [[nodiscard]] static const QList<SeatingChoice>& seatingChoices();
    // 2025-2026 to 2049-2050, whatever the year is now.
    [[nodiscard]] static const QStringList& academicYears();

    ScheduleExamFormState(std::shared_ptr<ExamCubit> examCubit, std::shared_ptr<DailyExamsCubit> dailyExams,
                          std::shared_ptr<CourseCubit> courses, std::shared_ptr<ExamTypeCubit> examTypes,
                          std::chrono::milliseconds seatCheckDelay = SeatCheckDebouncer::defaultDelay,
                          QObject* parent = nullptr);
    ~ScheduleExamFormState() override;

    // Starts the loads of the exam types and the colleges; the page calls it once it listens.
    void start();

    [[nodiscard]] ExamCubit& examCubit() const { return *m_examCubit; }
    [[nodiscard]] DailyExamsCubit& dailyExamsCubit() const { return *m_dailyExams; }
    [[nodiscard]] CourseCubit& courseCubit() const { return *m_courses; }
    [[nodiscard]] ExamTypeCubit& examTypeCubit() const { return *m_examTypes; }

    // The signed-in user, whose role limits the colleges offered; none when signed out.
    void setUser(const std::optional<User>& user);

    [[nodiscard]] const std::optional<QDate>& examDate() const { return m_examDate; }
    [[nodiscard]] const std::optional<QTime>& startTime() const { return m_startTime; }
    [[nodiscard]] const std::optional<QTime>& endTime() const { return m_endTime; }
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
    [[nodiscard]] AllocationMode allocationMode() const { return m_allocationMode; }
    [[nodiscard]] QString seatingValue() const;
    [[nodiscard]] const QList<ManualAllocation>& manualAllocations() const { return m_manualAllocations; }
    [[nodiscard]] const std::optional<SeatCheckRequest>& lastSeatRequest() const { return m_lastSeatRequest; }
    [[nodiscard]] bool isSeatCheckPending() const { return m_debouncer.isPending(); }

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

    void onDateChanged(const std::optional<QDate>& date);
    void onStartTimeChanged(const std::optional<QTime>& time);
    void onEndTimeChanged(const std::optional<QTime>& time);
    void onCollegeSelected(const std::optional<QString>& collegeId);
    void onProgramSelected(const std::optional<QString>& program);
    void onStudyGroupSelected(const std::optional<QString>& group);
    void onSubjectSelected(const std::optional<QString>& name);
    void onExamTypeSelected(const QString& name);
    void onSeatingChanged(const std::optional<QString>& value);
    void onAllocationModeChanged(AllocationMode mode);
    void onManualAllocationsChanged(const QList<ManualAllocation>& rows);

    // Typing: a text that names no choice any more drops the choice (and what depends on it).
    void setCollegeText(const QString& text);
    void setProgramText(const QString& text);
    void setSubjectText(const QString& text);
    void setExamTypeText(const QString& text);
    void setStudentCountText(const QString& text);
    void setExtraSeatsText(const QString& text);
    void setAcademicYear(const QString& year);

    void requestSeatCheck();
    void retrySeatCheck();

    // The halls the manual editor offers: those of the detailed check shown, kept while a booking
    // runs and after it is refused, so the rows typed stay in front of the user. None when the
    // editor is not shown.
    [[nodiscard]] std::optional<QList<HallAvailability>> manualHalls() const;
    // Why the last booking in manual mode was refused, until the next check or booking.
    [[nodiscard]] const std::optional<Failure>& bookingRefusal() const { return m_bookingRefusal; }

    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] ScheduleExamFormErrors validate() const;
    // Validates the fields (shown through fieldErrors()), then books through the ExamCubit.
    // `extraValid` carries the manual editor's own field checks.
    void submit(bool extraValid = true);
    // The messages to show: none before the first submit, then those of the current values.
    [[nodiscard]] ScheduleExamFormErrors fieldErrors() const;

signals:
    void changed();
    void notice(const ScheduleExamNotice& notice);

private:
    [[nodiscard]] SeatCheckRequest currentSeatRequest() const;
    void runSeatCheck(const SeatCheckRequest& request);
    void onExamStateChanged();
    void resetAfterBooking();
    void clearSubject();
    void chooseOnlyCollege();

    std::shared_ptr<ExamCubit> m_examCubit;
    std::shared_ptr<DailyExamsCubit> m_dailyExams;
    std::shared_ptr<CourseCubit> m_courses;
    std::shared_ptr<ExamTypeCubit> m_examTypes;
    SeatCheckDebouncer m_debouncer;

    std::optional<User> m_user;
    std::optional<QDate> m_examDate;
    std::optional<QTime> m_startTime;
    std::optional<QTime> m_endTime;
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
    std::vector<College> m_colleges;
    AllocationMode m_allocationMode = AllocationMode::Auto;
    SeatingMode m_seatingMode = SeatingMode::Sequential;
    SeatPattern m_seatPattern = SeatPattern::All;
    QList<ManualAllocation> m_manualAllocations;
    std::optional<SeatCheckRequest> m_lastSeatRequest;
    bool m_showErrors = false;
    // From the press until the booking's outcome: no re-check enables the button meanwhile.
    bool m_booking = false;
    QList<HallAvailability> m_checkedHalls;
    std::optional<Failure> m_bookingRefusal;
};
