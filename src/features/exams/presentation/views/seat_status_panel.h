#pragma once

#include <QFrame>

#include "features/exams/presentation/state/exam_state.h"

class QVBoxLayout;

// The automatic mode's answer to the live seat check: whether the slot holds the students plus
// the extra seats, what is missing and what can be done about it.
class SeatStatusPanel : public QFrame {
    Q_OBJECT
public:
    explicit SeatStatusPanel(QWidget* parent = nullptr);

    void showState(const ExamState& state);

signals:
    void retryRequested();

private:
    void showFailure(const Failure& failure);
    void showTotal(int available);
    void showComparison(const SeatCountChecked& checked);
    void showProgress();
    void showHint();
    void replaceBody(QWidget* body);

    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
    // The hint stays as it is when it is asked for again.
    bool m_showsHint = false;
};
