/*
 * Describes the exam list as table columns over ExamsTableRow and shows it in a stacked widget
 * that swaps between the row view and an empty-state panel. columns() assembles the list from
 * Options: a position number, an actions column only when canDelete is set, the fixed exam
 * columns, and a creator column only when showCreatedBy is set. setExams turns each exam into a
 * row built from the list, its position and whether its delete action shows, and hands the rows to
 * the model. A triggered remove action comes back out as deleteRequested with that row's exam. The
 * size hints follow whichever page is shown.
 */
#include "features/exams/presentation/views/exams_table.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/table/row_table_view.h"
#include "core/date_time_texts.h"
#include "features/exams/domain/exam_texts.h"

using namespace Qt::StringLiterals;

namespace {

using Column = TableColumn<ExamsTableRow>;

constexpr Qt::Alignment centre = Qt::AlignCenter;
constexpr int emptyPadding = 32;

// A missing value reads as "-".
QString orDash(const std::optional<RequiredText>& text)
{
    return text ? text->text() : u"-"_s;
}

QString orDash(const std::optional<QString>& text)
{
    return text.value_or(u"-"_s);
}

// Only the hour and minute are shown.
QString clockText(const ExamTime& time)
{
    return formatArabicTime(QTime(time.hour(), time.minute()));
}

// The plain cell of an exam field.
Column examColumn(const QString& title, std::function<QString(const Exam&)> text, int width = 1)
{
    // Wraps a function of the Exam so every column can be written over the exam rather than the
    // row.
    return {.title = title,
            .text = [text = std::move(text)](const ExamsTableRow& row) { return text(row.exam()); },
            .alignment = centre,
            .width = width};
}

// A cell whose text never wraps: a date, a time or a count reads as one piece.
Column unbrokenColumn(const QString& title, std::function<QString(const Exam&)> text, int width = 1)
{
    Column column = examColumn(title, std::move(text), width);
    // Assigning a whole rule resets its other members to their defaults, so any further rules are
    // set afterwards, as seatRangesColumn does.
    column.lineRule = {.unbroken = true};
    return column;
}

// One line per seat range, each range whole; a long hall name gives way before its range does.
Column seatRangesColumn()
{
    Column column = unbrokenColumn(
        u"نطاق المقاعد"_s, [](const Exam& e) { return seatRangesText(e); }, 3);
    column.lineRule.elidedBefore = u": "_s;
    // The cell asks for one line per seat allocation: an exam with 3 allocations gets 3 lines.
    column.lines = [](const ExamsTableRow& row) { return static_cast<int>(row.exam().seatAllocations.size()); };
    return column;
}

// The subject wraps between its words; cut short, it keeps its end, the words that tell two courses
// apart ("البرمجة بلغة C++" and "البرمجة بلغة Java").
Column subjectColumn()
{
    Column column = examColumn(
        u"اسم المادة"_s, [](const Exam& e) { return e.subjectName.text(); }, 3);
    column.lineRule.keepsEnd = true;
    return column;
}

Column actionsColumn()
{
    // Marked not exported. The delete icon shows only on rows whose deletable flag is set, and its
    // name matches the check in the constructor that emits deleteRequested.
    return {.title = u"إجراءات"_s,
            .alignment = centre,
            .kind = CellKind::Actions,
            .exported = false,
            .actions = {{.name = RowActions::remove,
                         .icon = u"delete"_s,
                         .toolTip = u"حذف الامتحان"_s,
                         .colorRole = [](const ExamsTableRow&) { return u"danger"_s; },
                         .shown = [](const ExamsTableRow& row) { return row.deletable; },
                         .kind = RowActionKind::Delete}}};
}

} // namespace

bool ExamsTableRow::operator==(const ExamsTableRow& other) const
{
    // The looked-up fields are compared on top of Exam's own ==, so two rows are equal only if
    // these match as well.
    const auto lookedUp = [](const Exam& e) {
        return std::tie(e.seatAllocations, e.collegeName, e.creatorName, e.examTypeName);
    };
    return deletable == other.deletable && exam() == other.exam() && lookedUp(exam()) == lookedUp(other.exam());
}

std::vector<Column> ExamsTable::columns(const Options& options)
{
    // The "#" column numbers rows by position; the actions column, when present, comes right after
    // it.
    std::vector<Column> columns{{.title = u"#"_s, .position = true, .alignment = centre}};
    if (options.canDelete)
        columns.push_back(actionsColumn());
    const Column fixed[] = {
        unbrokenColumn(u"اليوم"_s, [](const Exam& e) { return examWeekdayName(e.examDate.day()); }),
        unbrokenColumn(
            u"التاريخ"_s, [](const Exam& e) { return e.examDate.toString(); }, 2),
        unbrokenColumn(
            u"وقت الامتحان"_s, [](const Exam& e) { return clockText(e.startTime) + u" - "_s + clockText(e.endTime); },
            2),
        examColumn(
            u"الكلية"_s, [](const Exam& e) { return e.collegeName.value_or(e.collegeId); }, 2),
        examColumn(u"الفرقة"_s, [](const Exam& e) { return orDash(e.facultyYear); }),
        examColumn(
            u"البرنامج"_s, [](const Exam& e) { return orDash(e.program); }, 2),
        subjectColumn(),
        examColumn(u"نوع الامتحان"_s, [](const Exam& e) { return orDash(e.examTypeName); }),
        examColumn(u"نمط التسكين"_s, [](const Exam& e) { return seatingPatternLabel(e); }),
        unbrokenColumn(u"عدد الطلاب"_s, [](const Exam& e) { return QString::number(e.studentCount.raw()); }),
        unbrokenColumn(u"عدد المقاعد"_s, [](const Exam& e) { return QString::number(e.seatCount()); }),
        seatRangesColumn(),
        unbrokenColumn(u"العام الدراسي"_s, [](const Exam& e) { return orDash(e.academicYear); }),
    };
    // The fixed columns follow the optional actions column, with the optional creator column last.
    columns.insert(columns.end(), std::begin(fixed), std::end(fixed));
    if (options.showCreatedBy)
        columns.push_back(examColumn(
            u"بواسطة"_s, [](const Exam& e) { return orDash(e.creatorName); }, 2));
    return columns;
}

ExamsTable::ExamsTable(Options options, QWidget* parent)
    : QStackedWidget(parent), m_options(std::move(options)), m_model(new RowTableModel(columns(m_options), this)),
      m_table(new RowTableView(this)), m_empty(new QWidget(this))
{
    setObjectName(u"examsTable"_s);
    m_table->setObjectName(u"examsTableView"_s);
    m_table->setAccessibleName(u"الامتحانات"_s);
    m_table->setRowModel(m_model);
    // The view's row index is looked up in the model to find the exam handed out.
    connect(m_table, &RowTableView::actionTriggered, this, [this](int row, const QString& action) {
        if (action == RowActions::remove)
            emit deleteRequested(m_model->row(row).exam());
    });

    m_empty->setObjectName(u"examsEmptyView"_s);
    auto* box = new QFrame(m_empty);
    box->setObjectName(u"examsTableEmpty"_s);
    box->setProperty("surfaceRole", u"panel"_s);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(emptyPadding, emptyPadding, emptyPadding, emptyPadding);
    auto* emptyLabel = new QLabel(emptyText, box);
    emptyLabel->setObjectName(u"examsTableEmptyText"_s);
    emptyLabel->setProperty("textRole", u"muted"_s);
    emptyLabel->setAlignment(Qt::AlignCenter);
    boxLayout->addWidget(emptyLabel);
    auto* emptyLayout = new QVBoxLayout(m_empty);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->addWidget(box);
    emptyLayout->addStretch(1);

    addWidget(m_table);
    addWidget(m_empty);
    // Starts on the empty panel until the first list arrives.
    setExams({});
}

void ExamsTable::setExams(const QList<Exam>& exams)
{
    std::vector<ExamsTableRow> rows;
    rows.reserve(static_cast<size_t>(exams.size()));
    // One clock reading serves every row, so all rows are judged against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (qsizetype place = 0; place < exams.size(); ++place) {
        // Without a canDelete predicate every row is not deletable.
        const bool deletable = m_options.canDelete && m_options.canDelete(exams.at(place), now);
        rows.push_back({exams, place, deletable});
    }
    m_model->setRows(std::move(rows));
    // An empty list shows the panel instead of the table.
    setCurrentWidget(exams.isEmpty() ? m_empty : static_cast<QWidget*>(m_table));
    // The size hints below depend on the current page, so layouts are told to ask again.
    updateGeometry();
}

QSize ExamsTable::sizeHint() const
{
    // The hint never falls below the shown page's minimum size.
    return currentWidget()->sizeHint().expandedTo(currentWidget()->minimumSize());
}

QSize ExamsTable::minimumSizeHint() const
{
    return currentWidget()->minimumSizeHint().expandedTo(currentWidget()->minimumSize());
}
