/*
 * Declares the booking page. It holds the form state alone, through a unique pointer, and keeps
 * plain pointers to the parts it rebuilds or syncs. The editor slot and the availability slot are
 * layouts whose contents change with the allocation mode. m_formAndSeats is kept as a QBoxLayout
 * so that resizeEvent can turn its direction.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QWidget>

#include "features/exams/domain/allocation_mode.h"
#include "features/exams/presentation/state/exam_state.h"
#include "features/exams/presentation/state/seat_check_debouncer.h"

class AllocationModeCard;
class AuthCubit;
class CourseCubit;
class DailyExamsCubit;
class ExamCubit;
class ExamInfoSection;
class ExamTypeCubit;
class ManualAllocationEditor;
class QBoxLayout;
class QVBoxLayout;
class ScheduleExamFormState;
class SeatStatusPanel;

// The page at /schedule-exam: one exam booked from the form, with the free seats of the slot
// checked live beside it.
class ScheduleExamPage : public QWidget {
    Q_OBJECT
public:
    ScheduleExamPage(AuthCubit& auth, std::shared_ptr<ExamCubit> examCubit, std::shared_ptr<DailyExamsCubit> dailyExams,
                     std::shared_ptr<CourseCubit> courses, std::shared_ptr<ExamTypeCubit> examTypes,
                     std::chrono::milliseconds seatCheckDelay = SeatCheckDebouncer::defaultDelay,
                     QWidget* parent = nullptr);
    ~ScheduleExamPage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBody(QWidget* body);
    void refresh();
    void showAvailability();
    void showUser();
    void submit();

    AuthCubit& m_auth;
    std::unique_ptr<ScheduleExamFormState> m_form;
    AllocationModeCard* m_modeCard = nullptr;
    ExamInfoSection* m_info = nullptr;
    SeatStatusPanel* m_seatPanel = nullptr;
    QVBoxLayout* m_editorSlot = nullptr;
    QVBoxLayout* m_availabilitySlot = nullptr;
    QBoxLayout* m_formAndSeats = nullptr;
    // m_editor, m_manualView and m_refusalBox are null whenever their view is not shown.
    // m_shownState and m_shownMode record what was last built, and refresh compares against them.
    ManualAllocationEditor* m_editor = nullptr;
    QWidget* m_manualView = nullptr;
    QWidget* m_refusalBox = nullptr;
    std::optional<ExamState> m_shownState;
    std::optional<AllocationMode> m_shownMode;
};
