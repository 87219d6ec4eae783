#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/widgets/row_table_delegate.h"
#include "app/widgets/row_table_view.h"
#include "features/exams/exam_samples.h"
#include "features/exams/presentation/views/exams_table.h"

using namespace Qt::StringLiterals;

namespace {

const QDate monday(2026, 12, 21);

QStringList headers(const ExamsTable& table)
{
    QStringList titles;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        titles << table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

// The texts of one row by column title.
QMap<QString, QString> rowTexts(const ExamsTable& table, int row)
{
    QMap<QString, QString> texts;
    const QStringList titles = headers(table);
    for (int column = 0; column < titles.size(); ++column)
        texts[titles[column]] = table.model()->index(row, column).data().toString();
    return texts;
}

} // namespace

TEST(ExamsTable, showsEveryFieldOfAnExamInItsColumn)
{
    ExamsTable table;
    Exam bare = sampleExam(u"e2"_s, monday.addDays(1), ExamTime(12, 0), ExamTime(13, 30));
    bare.facultyYear.reset();
    bare.program.reset();
    bare.examTypeName.reset();
    bare.academicYear.reset();
    bare.collegeName.reset();
    bare.extraSeats.reset();
    bare.seatAllocations.clear();
    table.setExams({sampleExam(u"e1"_s, monday), bare});

    const QMap<QString, QString> full = rowTexts(table, 0);
    EXPECT_EQ(full[u"#"_s], u"1"_s);
    EXPECT_EQ(full[u"اليوم"_s], u"الاثنين"_s);
    EXPECT_EQ(full[u"التاريخ"_s], u"2026-12-21"_s);
    EXPECT_EQ(full[u"وقت الامتحان"_s], u"9 ص - 11 ص"_s);
    EXPECT_EQ(full[u"الكلية"_s], u"الهندسة"_s);
    EXPECT_EQ(full[u"الفرقة"_s], u"الأولى"_s);
    EXPECT_EQ(full[u"البرنامج"_s], u"عام"_s);
    EXPECT_EQ(full[u"اسم المادة"_s], u"رياضيات"_s);
    EXPECT_EQ(full[u"نوع الامتحان"_s], u"نهائي"_s);
    EXPECT_EQ(full[u"نمط التسكين"_s], u"متسلسل"_s);
    EXPECT_EQ(full[u"عدد الطلاب"_s], u"120"_s);
    EXPECT_EQ(full[u"عدد المقاعد"_s], u"126"_s);
    EXPECT_EQ(full[u"نطاق المقاعد"_s], u"القاعة الكبرى: 1 - 100\nقاعة 2: 1 - 26"_s);
    EXPECT_EQ(full[u"العام الدراسي"_s], u"2025-2026"_s);

    const QMap<QString, QString> empty = rowTexts(table, 1);
    EXPECT_EQ(empty[u"#"_s], u"2"_s);
    EXPECT_EQ(empty[u"اليوم"_s], u"الثلاثاء"_s);
    EXPECT_EQ(empty[u"وقت الامتحان"_s], u"12 م - 1:30 م"_s);
    EXPECT_EQ(empty[u"الكلية"_s], u"c1"_s) << "a college without its looked-up name shows its id";
    for (const QString& title : {u"الفرقة"_s, u"البرنامج"_s, u"نوع الامتحان"_s, u"العام الدراسي"_s})
        EXPECT_EQ(empty[title], u"-"_s) << qPrintable(title);
    EXPECT_EQ(empty[u"عدد الطلاب"_s], u"120"_s);
    EXPECT_EQ(empty[u"عدد المقاعد"_s], u"120"_s);
    EXPECT_EQ(empty[u"نطاق المقاعد"_s], u"غير محدد"_s);
}

TEST(ExamsTable, addsTheActionsAndCreatorColumnsOnlyWhenAskedFor)
{
    const QStringList fixed{u"#"_s,          u"اليوم"_s,       u"التاريخ"_s,      u"وقت الامتحان"_s, u"الكلية"_s,
                            u"الفرقة"_s,     u"البرنامج"_s,    u"اسم المادة"_s,   u"نوع الامتحان"_s, u"نمط التسكين"_s,
                            u"عدد الطلاب"_s, u"عدد المقاعد"_s, u"نطاق المقاعد"_s, u"العام الدراسي"_s};
    const auto anyExam = [](const Exam&) { return true; };
    struct Case {
        QString caller;
        ExamsTable::Options options;
        QStringList expected;
    };
    QStringList withActions = fixed;
    withActions.insert(1, u"إجراءات"_s);
    const Case cases[] = {
        {u"overview"_s, {}, fixed},
        {u"daily panel"_s, {.canDelete = anyExam}, withActions},
        {u"exam management"_s, {.canDelete = anyExam, .showCreatedBy = true}, withActions + QStringList{u"بواسطة"_s}},
    };
    for (const Case& c : cases) {
        ExamsTable table(c.options);
        table.setExams({sampleExam(u"e1"_s, monday)});
        EXPECT_EQ(headers(table), c.expected) << qPrintable(c.caller);
    }
    ExamsTable management({.canDelete = anyExam, .showCreatedBy = true});
    Exam unknownCreator = sampleExam(u"e1"_s, monday);
    unknownCreator.creatorName.reset();
    management.setExams({sampleExam(u"e0"_s, monday), unknownCreator});
    EXPECT_EQ(rowTexts(management, 0)[u"بواسطة"_s], u"أحمد"_s);
    EXPECT_EQ(rowTexts(management, 1)[u"بواسطة"_s], u"-"_s);
}

TEST(ExamsTable, anEmptyListShowsItsBoxInPlaceOfTheTable)
{
    ExamsTable table;
    table.setExams({});
    EXPECT_TRUE(table.showsEmptyView());
    EXPECT_EQ(table.findChild<QLabel*>(u"examsTableEmptyText"_s)->text(), u"لا يوجد امتحانات مسجلة"_s);

    table.setExams({sampleExam(u"e1"_s, monday)});
    EXPECT_FALSE(table.showsEmptyView());
}

TEST(ExamsTable, offersDeleteOnlyOnRowsThatPassTheTestAndReportsTheClickedExam)
{
    ExamsTable table({.canDelete = [](const Exam& exam) { return exam.id == u"open"; }});
    table.resize(1280, 600);
    table.show();
    table.setExams({sampleExam(u"started"_s, monday), sampleExam(u"open"_s, monday)});
    const auto actionsOf = [&](int row) {
        return table.model()->index(row, 1).data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    };
    ASSERT_TRUE(actionsOf(0).isEmpty());
    ASSERT_EQ(actionsOf(1).size(), 1);
    EXPECT_EQ(actionsOf(1).front().toolTip, u"حذف الامتحان"_s);
    EXPECT_EQ(actionsOf(1).front().colorRole, u"danger"_s);
    QStringList requested;
    QObject::connect(&table, &ExamsTable::deleteRequested, [&](const Exam& exam) { requested << exam.id; });

    RowTableView* view = table.table();
    QStyleOptionViewItem option;
    option.rect = view->visualRect(view->model()->index(1, 1));
    option.direction = view->layoutDirection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowTableDelegate::actionRects(1, option).front().center());

    EXPECT_EQ(requested, QStringList{u"open"_s});
}
