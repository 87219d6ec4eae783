#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QList>
#include <QStringList>

#include "app/dialogs/centred_dialog.h"
#include "core/id_and_name.h"

class QCheckBox;
class QVBoxLayout;

// The one dialog that picks colleges to filter by; a page hands it the colleges as plain values
// and the ids chosen so far, and gets the ids back in the order they entered the selection (the
// initial ids first, unknown ids kept).
// - Filter: "مسح الكل", "إلغاء" and "موافق"; only "موافق" gives ids, any other way of closing none.
// - AllCollegesBox: a "كل الكليات" box that empties the selection, and "موافق"; however the
//   dialog closes, the ticks made in it are the outcome.
// Widgets: "collegeBox_<id>", "allCollegesBox", "clearAllButton", "cancelButton", "okButton".
class CollegeMultiSelectDialog : public CentredDialog {
    Q_OBJECT
public:
    enum class Kind { Filter, AllCollegesBox };

    static inline const QString title = QStringLiteral("تحديد الكليات");
    static inline const QString allCollegesBoxTitle = QStringLiteral("اختر الكليات");

    CollegeMultiSelectDialog(const QList<IdAndName>& colleges, const QStringList& selectedIds, Kind kind,
                             QWidget* parent);

    [[nodiscard]] std::optional<QStringList> outcome() const { return m_outcome; }

    // Opens the dialog over the parent's window.
    static CollegeMultiSelectDialog* ask(QWidget* parent, const QList<IdAndName>& colleges,
                                         const QStringList& selectedIds,
                                         std::function<void(std::optional<QStringList>)> onClosed,
                                         Kind kind = Kind::Filter);

private:
    [[nodiscard]] QWidget* collegeList(const QList<IdAndName>& colleges);
    void addFilterButtons(QVBoxLayout* layout);
    void addAllCollegesBox(QVBoxLayout* layout);
    void addOkButton(QVBoxLayout* layout);
    void setSelected(const QString& collegeId, bool selected);
    void clearAll();
    void showSelection();

    QStringList m_selected;
    std::optional<QStringList> m_outcome;
    std::vector<std::pair<QString, QCheckBox*>> m_boxes;
    QCheckBox* m_all = nullptr;
};
