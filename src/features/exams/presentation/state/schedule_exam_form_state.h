#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QDate>
#include <QList>
#include <QObject>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTime>

#include "core/failure.h"
#include "features/accounts/domain/user.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/presentation/state/booking_seat_check.h"
#include "features/exams/presentation/state/schedule_exam_fields.h"
#include "features/exams/presentation/state/schedule_exam_submission.h"
#include "features/exams/presentation/state/seat_check_debouncer.h"

class CourseCubit;
class DailyExamsCubit;
class ExamCubit;
class ExamTypeCubit;

// A message for the page's snack bar; `retryLoad` offers the colleges' reload and stays shown.
struct ScheduleExamNotice {
    QString text;
    bool isError = true;
    bool retryLoad = false;
    bool operator==(const ScheduleExamNotice&) const = default;
};

// The booking form: its exam fields (fields()), its slot with the debounced seat check (seats()),
// and the booking of both (the enable rule of the booking button, the submit and the reset after
// a booking). Every change goes through its handlers, which redraw the form and ask for the seat
// check; the page only mirrors these values in its widgets.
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
    // The academic year under way on the day, from September to August: "2026-2027" from
    // 2026-09-01 to 2027-08-31.
    [[nodiscard]] static QString academicYearOf(const QDate& day);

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
    [[nodiscard]] const ScheduleExamFields& fields() const { return m_fields; }
    [[nodiscard]] const BookingSeatCheck& seats() const { return m_seats; }

    // The signed-in user, whose role limits the colleges offered; none when signed out.
    void setUser(const std::optional<User>& user);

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

    void setCollegeText(const QString& text);
    void setProgramText(const QString& text);
    void setSubjectText(const QString& text);
    void setExamTypeText(const QString& text);
    void setStudentCountText(const QString& text);
    void setExtraSeatsText(const QString& text);
    void setAcademicYear(const QString& year);

    void requestSeatCheck();
    void retrySeatCheck();

    [[nodiscard]] std::optional<QList<HallAvailability>> manualHalls() const { return m_submission.manualHalls(); }
    [[nodiscard]] const std::optional<Failure>& bookingRefusal() const { return m_submission.bookingRefusal(); }
    [[nodiscard]] bool canSubmit() const { return m_submission.canSubmit(); }
    [[nodiscard]] bool isBusy() const { return m_submission.isBusy(); }
    // Validates the fields (shown through fieldErrors()), then books through the ExamCubit.
    // `extraValid` carries the manual editor's own field checks.
    void submit(bool extraValid = true);
    // The messages to show: none before the first submit, then those of the current values.
    [[nodiscard]] ScheduleExamFormErrors fieldErrors() const;

signals:
    void changed();
    void notice(const ScheduleExamNotice& notice);

private:
    using ChangeBatch = QScopeGuard<std::function<void()>>;

    // changed() once the outermost batch ends, when anything changed within it, and then the
    // messages told within it.
    void notifyChanged();
    void tell(const ScheduleExamNotice& message);
    [[nodiscard]] ChangeBatch batchChanges();
    void onExamStateChanged();
    // After a stored booking: the exam types and the day's list read again, the form cleared.
    void showBooked();
    void resetAfterBooking();

    std::shared_ptr<ExamCubit> m_examCubit;
    std::shared_ptr<DailyExamsCubit> m_dailyExams;
    std::shared_ptr<CourseCubit> m_courses;
    std::shared_ptr<ExamTypeCubit> m_examTypes;
    ScheduleExamFields m_fields;
    BookingSeatCheck m_seats;
    ScheduleExamSubmission m_submission;
    bool m_showErrors = false;
    int m_batchDepth = 0;
    bool m_changePending = false;
    QList<ScheduleExamNotice> m_pendingNotices;
};
