/*
 * Builds the bar above the course table: a count label and copy, print and export buttons that
 * only emit signals. It also builds the row model with the table's columns. The college column
 * looks up each course's college in the list given to setColleges, and copyToClipboard puts the
 * exporter's tab-separated text of the given courses on the clipboard.
 */
#include "features/records/courses/presentation/views/course_table.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/widgets/common_texts.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/snack_bar.h"
#include "features/records/courses/domain/course_csv_exporter.h"

using namespace Qt::StringLiterals;

namespace {

// Names the button so the style sheet and lookups can address it.
QPushButton* barButton(const QString& text, const QString& icon, const QString& kind, const QString& objectName,
                       QWidget* parent)
{
    QPushButton* button = labelledButton(text, icon, kind, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

CourseTable::CourseTable(QWidget* parent) : QWidget(parent), m_count(new QLabel(this))
{
    setObjectName(u"courseTableBar"_s);
    // Widths are relative units summing to 16. The actions column is marked not exported, and the
    // other five columns carry the course's own texts.
    m_model = new RowTableModel<Course>(
        {
            {.title = u"الكلية"_s, .text = [this](const Course& c) { return collegeNameOf(c); }, .width = 3},
            {.title = u"البرنامج"_s, .text = [](const Course& c) { return c.programName; }, .width = 3},
            {.title = u"المستوى"_s,
             .text = [](const Course& c) { return c.levelName; },
             .alignment = Qt::AlignCenter,
             .width = 2,
             .kind = CellKind::Chip},
            {.title = u"كود المقرر"_s,
             .text = [](const Course& c) { return c.courseCode; },
             .width = 2,
             .weight = QFont::DemiBold},
            {.title = u"اسم المقرر"_s, .text = [](const Course& c) { return c.name; }, .width = 4},
            {.title = u"العمليات"_s,
             .alignment = Qt::AlignCenter,
             .width = 2,
             .kind = CellKind::Actions,
             .exported = false,
             .actions = {RowActions::editButton<Course>(), RowActions::deleteButton<Course>()}},
        },
        this);

    m_count->setObjectName(u"courseCount"_s);
    m_count->setProperty("textRole", u"boxTitle"_s);
    // The three buttons only forward their clicks as signals; the owner decides what copying,
    // printing and exporting do.
    auto* copy = barButton(u"نسخ الجدول"_s, u"content_copy"_s, u"outlined"_s, u"copyButton"_s, this);
    auto* print = barButton(CommonTexts::print, u"print"_s, u"outlined"_s, u"printButton"_s, this);
    auto* exportCsv = barButton(CommonTexts::exportCsv, u"download"_s, u"success"_s, u"exportButton"_s, this);
    connect(copy, &QPushButton::clicked, this, &CourseTable::copyRequested);
    connect(print, &QPushButton::clicked, this, &CourseTable::printRequested);
    connect(exportCsv, &QPushButton::clicked, this, &CourseTable::exportRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(m_count);
    row->addStretch(1);
    row->addWidget(copy);
    row->addWidget(print);
    row->addWidget(exportCsv);
}

void CourseTable::setColleges(std::vector<College> colleges)
{
    // Replaces the list the college column looks names up in.
    m_colleges = std::move(colleges);
}

void CourseTable::setShownCount(int count)
{
    // Shows the count given, which the caller may take from the filtered rows rather than all
    // courses.
    m_count->setText(u"عدد المقررات: %1"_s.arg(count));
}

QString CourseTable::collegeNameOf(const Course& course) const
{
    // The first college that isCourseCollege matches to the course gives the name.
    const auto college = std::ranges::find_if(
        m_colleges, [&](const College& candidate) { return CourseCsvExporter::isCourseCollege(candidate, course); });
    // A course whose college is not in the list shows a dash.
    return college != m_colleges.end() ? college->name.text() : u"—"_s;
}

void CourseTable::copyToClipboard(const std::vector<Course>& courses, const std::vector<College>& colleges,
                                  QWidget* messageAnchor)
{
    // With no courses, neither the clipboard nor the message changes.
    if (courses.empty())
        return;
    // The exporter's tab-separated text is used, so a paste into a spreadsheet splits into cells.
    QGuiApplication::clipboard()->setText(CourseCsvExporter::tabSeparatedText(courses, colleges));
    SnackBar::show(messageAnchor, u"تم نسخ جدول المقررات إلى الحافظة"_s, SnackBar::Kind::Success);
}
