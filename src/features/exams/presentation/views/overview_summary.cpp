/*
 * Builds the overview's totals strip: a styled frame holding a single row of three stat cards,
 * with a vertical divider between each pair. Each card pairs an icon with a caption label over a
 * value label. The constructor keeps only the value labels, and setTotals rewrites their text from
 * an ExamTotals. The cards begin with empty values until the first setTotals call.
 */
#include "features/exams/presentation/views/overview_summary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/divider_line.h"

using namespace Qt::StringLiterals;

namespace {

// One total: its icon, then its label over its value.
QLabel* addStatCard(QHBoxLayout* row, const QString& label, const QString& icon, const QString& objectName,
                    QWidget* parent)
{
    auto* card = new QWidget(parent);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* iconLabel = new QLabel(card);
    iconLabel->setPixmap(materialPixmap(icon, AppTheme::primary, 24));
    layout->addWidget(iconLabel);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* caption = new QLabel(label, card);
    caption->setProperty("textRole", u"statLabel"_s);
    auto* value = new QLabel(card);
    value->setObjectName(objectName);
    value->setProperty("textRole", u"statValue"_s);
    texts->addWidget(caption);
    texts->addWidget(value);
    layout->addLayout(texts);
    row->addWidget(card);
    // Only the value label is returned, because it is the single part of a card that changes after
    // construction.
    return value;
}

// The equal spacing on both sides of the line keeps it centred between two cards, since the row's
// own spacing is zero.
void addDivider(QHBoxLayout* row, QWidget* parent)
{
    row->addSpacing(12);
    row->addWidget(dividerLine(parent, Qt::Vertical));
    row->addSpacing(12);
}

} // namespace

OverviewSummary::OverviewSummary(QWidget* parent) : QFrame(parent)
{
    // The object names on the value labels let each total be found by name.
    setObjectName(u"overviewSummary"_s);
    setProperty("surfaceRole", u"summary"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(0);
    m_exams = addStatCard(row, u"إجمالي الاختبارات"_s, u"list_alt"_s, u"totalExams"_s, this);
    addDivider(row, this);
    m_students = addStatCard(row, u"إجمالي الطلاب"_s, u"people"_s, u"totalStudents"_s, this);
    addDivider(row, this);
    m_seats = addStatCard(row, u"إجمالي المقاعد"_s, u"event_seat"_s, u"totalSeats"_s, this);
}

void OverviewSummary::setTotals(const ExamTotals& totals)
{
    // Each total is written with QString::number as a plain integer, so 1200 seats shows as
    // "1200", with no grouping.
    m_exams->setText(QString::number(totals.exams));
    m_students->setText(QString::number(totals.students));
    m_seats->setText(QString::number(totals.seats));
}
