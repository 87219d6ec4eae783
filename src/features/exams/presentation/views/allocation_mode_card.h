#pragma once

#include <optional>

#include <QFrame>

#include "features/exams/domain/allocation_mode.h"

class QPushButton;
class ScheduleExamFormState;

// The card "طريقة توزيع المقاعد": automatic or manual distribution, exactly one chosen.
class AllocationModeCard : public QFrame {
    Q_OBJECT
public:
    AllocationModeCard(ScheduleExamFormState& form, QWidget* parent = nullptr);

    void sync();

private:
    ScheduleExamFormState& m_form;
    QPushButton* m_auto;
    QPushButton* m_manual;
    std::optional<AllocationMode> m_shownMode;
};
