#pragma once

#include <QWidget>

#include "core/date_range.h"

class QLabel;
class QPushButton;

// The overview's period choice: the today, this-week and this-month chips and the button that
// opens the custom period, which shows the current period. The chips show which of them the
// period is (the week chip never shows selected).
class OverviewRangeBar : public QWidget {
    Q_OBJECT
public:
    explicit OverviewRangeBar(QWidget* parent = nullptr);

    void setRange(const DateRange& range, const QDate& today);
    // The width the chips and the period take side by side, without scrolling.
    [[nodiscard]] int naturalWidth() const;

signals:
    void todayRequested();
    void thisWeekRequested();
    void thisMonthRequested();
    void customRequested();

private:
    QPushButton* m_today;
    QPushButton* m_week;
    QPushButton* m_month;
    QLabel* m_period;
    QWidget* m_row;
};
