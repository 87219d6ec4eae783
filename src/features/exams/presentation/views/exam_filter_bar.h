#pragma once

#include <optional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "core/date_range.h"
#include "features/records/colleges/domain/college.h"

class QLabel;
class StoredTextLabel;
class QLineEdit;
class QPushButton;

// The filters of the exam management page, in one row: the period chip, the college selector,
// the search field and the refresh button. It shows what the page holds and reports the clicks.
class ExamFilterBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int collegeSelectorWidth = 200;

    explicit ExamFilterBar(QWidget* parent = nullptr);

    void setPeriod(const DateRange& period);
    // "كل الكليات" for none, the college's name for one, else the count and " كليات محددة".
    void setColleges(const std::optional<QStringList>& selectedIds, const std::vector<College>& colleges);
    void clearSearch();
    [[nodiscard]] QString searchText() const;

    [[nodiscard]] static QString collegeLabel(const std::optional<QStringList>& selectedIds,
                                              const std::vector<College>& colleges);

signals:
    void pickPeriodRequested();
    void chooseCollegesRequested();
    void searchChanged(const QString& text);
    void refreshRequested();

private:
    QPushButton* m_period;
    QPushButton* m_collegeSelector;
    StoredTextLabel* m_collegeLabel;
    QLineEdit* m_search;
};
