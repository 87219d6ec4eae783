#pragma once

#include <memory>

#include <QWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/records/exam_types/domain/exam_type.h"

class ExamTypeCubit;
class ListPageFrame;
class Navigator;

// The administrator's exam types: searched by name, added, renamed and deleted through the
// page's own exam-types holder.
class ExamTypesPage : public QWidget {
    Q_OBJECT
public:
    ExamTypesPage(Navigator& navigator, std::shared_ptr<ExamTypeCubit> cubit, QWidget* parent = nullptr);

private:
    void showState();
    void reactToState();
    void onAction(int row, const QString& action);
    void openAddDialog();
    void openEditDialog(const ExamType& examType);
    void confirmDelete(const ExamType& examType);

    std::shared_ptr<ExamTypeCubit> m_cubit;
    RowTableModel<ExamType>* m_model;
    ListPageFrame* m_frame;
};
