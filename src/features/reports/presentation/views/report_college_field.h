#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "features/records/colleges/domain/college.h"

class ReportsCubit;
class FormCombo;
class QStackedWidget;

// The optional college of a report filter: a progress bar while the colleges load, then a
// drop-down of "كل الكليات" and the colleges by name. A failed load offers "كل الكليات" alone.
class ReportCollegeField : public QWidget {
    Q_OBJECT
public:
    explicit ReportCollegeField(QWidget* parent = nullptr);

    // Loads the colleges once the page is shown; answers after the field is gone are dropped.
    void loadFrom(const ReportsCubit& reports);
    [[nodiscard]] const std::vector<College>& colleges() const { return m_colleges; }
    // None for "كل الكليات".
    [[nodiscard]] std::optional<QString> selectedCollegeId() const;

signals:
    // The college list arrived (or failed to).
    void collegesLoaded();

private:
    void showColleges(std::vector<College> colleges);

    bool m_loading = true;
    std::vector<College> m_colleges;
    QStackedWidget* m_stack;
    FormCombo* m_combo;
};
