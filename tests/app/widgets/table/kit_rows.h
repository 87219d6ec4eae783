#pragma once

#include <vector>

#include <QString>

#include "app/widgets/table/row_table_model.h"

// The rows the kit's tests list: a hall-like record with a name, a code, counts and a college.
struct KitRow {
    QString name;
    QString code;
    int users = 0;
    double rate = 0;
    QString college;

    bool operator==(const KitRow&) const = default;
};

inline std::vector<KitRow> kitRows()
{
    return {
        {QStringLiteral("Hall A"), QStringLiteral("MS 101"), 3, 0.25, QStringLiteral("c1")},
        {QStringLiteral("hall b"), QStringLiteral("CS 7"), 0, 0.7, QStringLiteral("c2")},
        {QStringLiteral("Alpha"), QStringLiteral("ms1"), 12, 1.4, QStringLiteral("c1")},
        {QStringLiteral("قاعة الشرق"), QStringLiteral("AR 2"), 1, 0, QString()},
    };
}

// Name, users (centred, sorted as a number, "danger" while 0), rate (a bar), college (exported as
// "—" when absent, not shown), actions (delete only while nobody uses the row). The actions have
// names of their own: the table's keys follow their kinds.
inline std::vector<TableColumn<KitRow>> kitColumns()
{
    using Row = KitRow;
    return {
        {.title = QStringLiteral("الاسم"),
         .text = [](const Row& r) { return r.name; },
         .width = 3,
         .weight = QFont::Medium,
         .detail = [](const Row& r) { return QStringLiteral("الكود: ") + r.code; }},
        {.title = QStringLiteral("المستخدمين"),
         .text = [](const Row& r) { return QString::number(r.users); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .sortValue = [](const Row& r) { return QVariant(r.users); },
         .textRole = [](const Row& r) { return r.users == 0 ? QStringLiteral("danger") : QString(); }},
        {.title = QStringLiteral("الاستخدام"),
         .text = [](const Row& r) { return QString::number(qRound(r.rate * 100)) + QLatin1Char('%'); },
         .width = 2,
         .kind = CellKind::Progress,
         .progress = [](const Row& r) { return r.rate; }},
        {.title = QStringLiteral("الكلية"),
         .text = [](const Row& r) { return r.college; },
         .exportText = [](const Row& r) { return r.college.isEmpty() ? QStringLiteral("—") : r.college; }},
        {.title = QStringLiteral("الكود"), .text = [](const Row& r) { return r.code; }, .width = 0, .exported = false},
        {.title = QStringLiteral("الإجراءات"),
         .alignment = Qt::AlignCenter,
         .width = 2,
         .kind = CellKind::Actions,
         .actions = {{.name = QStringLiteral("rename"),
                      .icon = QStringLiteral("edit"),
                      .toolTip = QStringLiteral("تعديل"),
                      .kind = RowActionKind::Edit},
                     {.name = QStringLiteral("discard"),
                      .icon = QStringLiteral("delete"),
                      .toolTip = QStringLiteral("حذف"),
                      .colorRole =
                          [](const Row& r) {
                              return r.users == 0 ? QStringLiteral("danger") : QStringLiteral("muted");
                          },
                      .shown = [](const Row& r) { return r.users < 10; },
                      .kind = RowActionKind::Delete}}},
    };
}

enum KitColumn { NameColumn, UsersColumn, RateColumn, CollegeColumn, CodeColumn, ActionsColumn };
