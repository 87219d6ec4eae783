#pragma once

#include <functional>
#include <vector>

#include <QDateTime>
#include <QList>
#include <QStackedWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/exams/domain/exam.h"

class QLabel;
class RowTableView;

// One row of the exam table: the exam and whether it offers its delete button (decided when the
// list is shown). The row keeps the shown list, shared by all its rows, and its place in it, so a
// long list is not held a second time as rows.
struct ExamsTableRow {
    QList<Exam> list;
    qsizetype place = 0;
    bool deletable = false;

    [[nodiscard]] const Exam& exam() const { return list.at(place); }

    // Over everything the row shows, the looked-up names and the seat ranges included.
    [[nodiscard]] bool operator==(const ExamsTableRow& other) const;
};

// What a caller of the exam table asks for.
struct ExamsTableOptions {
    // Whether a row offers the delete button at `now`, read once for the whole list; no actions
    // column when unset.
    std::function<bool(const Exam&, const QDateTime& now)> canDelete = {};
    bool showCreatedBy = false;
};

// The one on-screen table of exams (the day's schedule, the exam management and the overview
// pages): fourteen fixed columns, the leading "إجراءات" column when a delete test is given and
// the trailing "بواسطة" column when asked for. An empty list shows "لا يوجد امتحانات مسجلة"
// in place of the table ("examsEmptyView").
class ExamsTable : public QStackedWidget {
    Q_OBJECT
public:
    static inline const QString emptyText = QStringLiteral("لا يوجد امتحانات مسجلة");

    using Options = ExamsTableOptions;

    explicit ExamsTable(Options options = {}, QWidget* parent = nullptr);

    // Shows the exams in list order; the delete test is asked again for every row.
    void setExams(const QList<Exam>& exams);

    [[nodiscard]] RowTableModel<ExamsTableRow>* model() const { return m_model; }
    [[nodiscard]] RowTableView* table() const { return m_table; }

    [[nodiscard]] static std::vector<TableColumn<ExamsTableRow>> columns(const Options& options);

    // The shown view's sizes, so an empty list takes only its box's height.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void deleteRequested(const Exam& exam);

private:
    Options m_options;
    RowTableModel<ExamsTableRow>* m_model;
    RowTableView* m_table;
    QWidget* m_empty;
};
