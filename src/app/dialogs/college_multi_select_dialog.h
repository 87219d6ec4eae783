#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "features/records/colleges/domain/college.h"

class QCheckBox;
class QPushButton;

// Picks colleges to filter by. "موافق" gives the selected ids in the order they entered the
// selection (the initial ids first, unknown ids kept); any other way of closing gives none.
class CollegeMultiSelectDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("تحديد الكليات");

    CollegeMultiSelectDialog(std::vector<College> colleges, const QStringList& selectedIds, QWidget* parent);

    [[nodiscard]] std::optional<QStringList> outcome() const { return m_outcome; }
    [[nodiscard]] const QStringList& selectedIds() const { return m_selected; }
    [[nodiscard]] QCheckBox* checkBoxFor(const QString& collegeId) const;
    [[nodiscard]] QPushButton* clearAllButton() const { return m_clearAll; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    // Opens the dialog over the parent's window.
    static CollegeMultiSelectDialog* ask(QWidget* parent, std::vector<College> colleges, const QStringList& selectedIds,
                                         std::function<void(std::optional<QStringList>)> onClosed);

private:
    void setSelected(const QString& collegeId, bool selected);
    void clearAll();

    QStringList m_selected;
    std::optional<QStringList> m_outcome;
    std::vector<std::pair<QString, QCheckBox*>> m_boxes;
    QPushButton* m_clearAll;
    QPushButton* m_cancel;
    QPushButton* m_ok;
};
