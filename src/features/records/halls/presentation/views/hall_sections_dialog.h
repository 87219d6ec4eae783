#pragma once

#include <functional>
#include <memory>

#include "app/dialogs/responsive_dialog.h"
#include "features/records/halls/domain/hall_management.h"

class BusyButton;
class HallSectionsCubit;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class StatusView;
struct SectionRowDraft;

// The sections editor of one hall: one row per section (name, first and last seat), added and
// removed freely and saved together as the hall's whole set of sections.
class HallSectionsDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    HallSectionsDialog(const HallManagement& hall, std::shared_ptr<HallSectionsCubit> editor,
                       std::function<void()> onSaved, QWidget* parent);
    ~HallSectionsDialog() override;

    [[nodiscard]] bool outcome() const { return result() == QDialog::Accepted; }

private:
    [[nodiscard]] QWidget* buildHeading(const HallManagement& hall);
    [[nodiscard]] QWidget* buildFooter();
    [[nodiscard]] QWidget* rowEditor(int index, const SectionRowDraft& row);
    void showState();
    void rebuildRows();
    void addRow();
    void removeRow(int index);
    void focusRow(int index);
    void save();

    std::shared_ptr<HallSectionsCubit> m_editor;
    std::function<void()> m_onSaved;
    QStackedWidget* m_body;
    QWidget* m_loading;
    QLabel* m_loadError;
    StatusView* m_empty;
    QWidget* m_rowsPage;
    QVBoxLayout* m_rows;
    QPushButton* m_addRow = nullptr;
    BusyButton* m_save = nullptr;
    int m_shownRows = -1;
};
