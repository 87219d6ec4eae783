#pragma once

#include <vector>

#include <QDialog>
#include <QStringList>

#include "features/records/colleges/domain/college.h"

class QCheckBox;

// Picks the colleges of the e-exam report: "كل الكليات" empties the selection, each college's
// box adds or removes its id. However the dialog closes, the ticks made in it are the outcome.
class EExamCollegesDialog : public QDialog {
    Q_OBJECT
public:
    EExamCollegesDialog(const std::vector<College>& colleges, QStringList selectedIds, QWidget* parent);

    [[nodiscard]] QStringList outcome() const { return m_selected; }

private:
    void showSelection();

    QStringList m_selected;
    QCheckBox* m_all;
    std::vector<std::pair<QString, QCheckBox*>> m_boxes;
};
