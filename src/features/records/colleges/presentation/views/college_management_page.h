#pragma once

#include <memory>

#include <QWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/records/colleges/domain/college_management.h"

class CollegeManagementCubit;
class ListPageFrame;
class Navigator;

// The administrator's colleges: a searchable table of every college with its user and exam
// counts, the add and edit dialogs, and a delete confirmation that refuses a college still in use.
// The page watches the window's live list while it exists.
class CollegeManagementPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int actionsColumn = 4;

    CollegeManagementPage(Navigator& navigator, std::shared_ptr<CollegeManagementCubit> cubit,
                          QWidget* parent = nullptr);
    ~CollegeManagementPage() override;

private:
    void connectParts();
    void openAddDialog();
    void openEditDialog(const CollegeManagement& college);
    void confirmDelete(const CollegeManagement& college);
    void showState();
    void showMessage();

    std::shared_ptr<CollegeManagementCubit> m_cubit;
    RowTableModel<CollegeManagement>* m_model;
    ListPageFrame* m_frame;
};
