#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/records/halls/domain/hall_management.h"
#include "features/records/halls/presentation/state/hall_list_order.h"

class HallManagementCubit;
class HallSectionsCubit;
class ListPageFrame;
class Navigator;
class QPushButton;

// The administrator's halls: searched by name, sorted by one of four keys, added, changed and
// deleted through the window's halls holder, and divided into sections in the sections editor.
class HallManagementPage : public QWidget {
    Q_OBJECT
public:
    // A fresh holder for each sections editor opened.
    using SectionsEditors = std::function<std::shared_ptr<HallSectionsCubit>()>;

    HallManagementPage(Navigator& navigator, std::shared_ptr<HallManagementCubit> cubit,
                       SectionsEditors sectionsEditors, QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* buildSortBar();
    void chooseOrder(HallListOrder::Key key);
    void showOrder();
    void showState();
    void reactToState();
    void openPendingSections(const std::vector<HallManagement>& halls);
    void onAction(int row, const QString& action);
    void openAddDialog();
    void openEditDialog(const HallManagement& hall);
    void confirmDelete(const HallManagement& hall);
    void openSections(const HallManagement& hall);

    std::shared_ptr<HallManagementCubit> m_cubit;
    SectionsEditors m_sectionsEditors;
    RowTableModel<HallManagement>* m_model;
    ListPageFrame* m_frame;
    HallListOrder m_order;
    std::map<HallListOrder::Key, QPushButton*> m_sortButtons;
    // A hall just added with the wish to divide it: its editor opens once a list holds it.
    std::optional<QString> m_pendingSectionsHall;
};
