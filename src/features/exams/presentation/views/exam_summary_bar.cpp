/*
 * Fills a one-line bar of counts for the exam list: an icon followed by three labels styled
 * through their object names and textRole properties. showCounts derives the exam and student
 * totals from the filtered list through ExamTotals. It then compares the filtered list's size with
 * the full list's to decide whether the "of all" label shows.
 */
#include "features/exams/presentation/views/exam_summary_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "features/exams/presentation/state/exam_management_state.h"
#include "features/exams/presentation/state/exam_totals.h"

using namespace Qt::StringLiterals;

namespace {

// The label starts with no text; showCounts fills it on every loaded state.
QLabel* summaryLabel(const QString& name, const QString& role, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("textRole", role);
    return label;
}

} // namespace

ExamSummaryBar::ExamSummaryBar(QWidget* parent)
    : QFrame(parent), m_exams(summaryLabel(u"summaryExams"_s, u"summaryTotal"_s, this)),
      m_students(summaryLabel(u"summaryStudents"_s, u"summaryStudents"_s, this)),
      m_ofTotal(summaryLabel(u"summaryOfTotal"_s, u"summaryOfTotal"_s, this))
{
    setObjectName(u"examSummaryBar"_s);
    setProperty("surfaceRole", u"info"_s);
    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(u"bar_chart", AppTheme::primary, 24));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addSpacing(8);
    layout->addWidget(m_exams);
    layout->addSpacing(24);
    layout->addWidget(m_students);
    layout->addSpacing(24);
    layout->addWidget(m_ofTotal);
    layout->addStretch(1);
}

void ExamSummaryBar::showCounts(const ExamManagementLoaded& loaded)
{
    const ExamTotals totals = ExamTotals::of(loaded.filteredExams);
    m_exams->setText(u"الإجمالي: %1 اختبارات"_s.arg(totals.exams));
    m_students->setText(u"%1 طالب"_s.arg(totals.students));
    m_ofTotal->setText(u"(من أصل %1 اختبار)"_s.arg(loaded.allExams.size()));
    // The "of all" label shows only while a filter hides some exams: 12 filtered of 40 shows it
    // with 40, while 40 of 40 hides it.
    m_ofTotal->setVisible(loaded.filteredExams.size() != loaded.allExams.size());
}
