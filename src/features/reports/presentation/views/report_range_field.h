#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "core/date_range.h"

class QPushButton;

// The range chooser of the report filters: a field showing "yyyy-MM-dd إلى yyyy-MM-dd", or
// "اختر النطاق الزمني" while no range is set; a click opens the range dialog.
class ReportRangeField : public QWidget {
    Q_OBJECT
public:
    explicit ReportRangeField(QWidget* parent = nullptr);

    [[nodiscard]] const std::optional<DateRange>& range() const { return m_range; }
    void setRange(const std::optional<DateRange>& range);
    // The range's ends; none while no range is set (no date limit).
    [[nodiscard]] std::optional<QDate> startDate() const
    {
        return m_range ? std::optional(m_range->start) : std::nullopt;
    }
    [[nodiscard]] std::optional<QDate> endDate() const { return m_range ? std::optional(m_range->end) : std::nullopt; }
    // Opens the range dialog on the current range (the last 30 days when none); the handler
    // receives the confirmed range, or none when the dialog closed without one.
    void pick(std::function<void(std::optional<DateRange>)> onClosed);

    [[nodiscard]] static QString textOf(const std::optional<DateRange>& range);

signals:
    void clicked();

private:
    std::optional<DateRange> m_range;
    QPushButton* m_button;
};
