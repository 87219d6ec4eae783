#pragma once

#include <QCalendarWidget>

class QTableView;

// A month calendar in the program's look: Arabic names with Western digits, no week numbers, no
// day of a colour of its own (the centre has no weekend), day columns that fit its width, and the
// theme's arrows to the months before and after. While its days have the focus the chosen day
// carries the focus ring, so that of two calendars side by side the one the arrow keys move shows.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // Tells the calendar and its days apart from another's on the same dialog ("من", "إلى").
    void nameAfter(const QString& which);

protected:
    bool event(QEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    void setMonthArrows();

    QTableView* m_days;
};
