/*
 * Shows a busy bar until the college list is read, then swaps to a drop-down whose first choice
 * stands for every college, followed by one choice per college carrying its id. loadFrom defers
 * the read to the event loop, showColleges fills the combo, flips the stack and emits
 * collegesLoaded, and selectedCollegeId reads the current choice's data.
 */
#include "features/reports/presentation/views/report_college_field.h"

#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widgets/common_texts.h"
#include "app/widgets/form/form_combo.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/report_texts.h"

using namespace Qt::StringLiterals;

ReportCollegeField::ReportCollegeField(QWidget* parent)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_combo(new FormCombo(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* progress = new QProgressBar(this);
    progress->setObjectName(u"collegesLoading"_s);
    // A 0 to 0 range makes Qt draw an indeterminate busy bar.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(8);
    auto* progressBox = new QWidget(this);
    auto* boxLayout = new QVBoxLayout(progressBox);
    boxLayout->addWidget(progress, 0, Qt::AlignVCenter);
    progressBox->setFixedHeight(40);
    m_combo->setObjectName(u"collegeField"_s);
    // Its caption stands outside the stack, where no buddy reaches it: Windows' screen readers
    // would read nothing.
    m_combo->setAccessibleName(ReportTexts::collegeCaption);
    m_combo->setChoices({{CommonTexts::allColleges}});
    // Stack page 0 is the busy box, shown first because it is added first; page 1 is the combo.
    m_stack->addWidget(progressBox);
    m_stack->addWidget(m_combo);
    layout->addWidget(m_stack);
}

void ReportCollegeField::loadFrom(const ReportsCubit& reports)
{
    // With this as the timer's context, Qt drops the call if the field is destroyed before it
    // fires.
    QTimer::singleShot(0, this, [this, &reports] {
        Result<std::vector<College>> colleges = reports.colleges();
        // A failed read becomes an empty list, leaving the all-colleges choice alone.
        showColleges(colleges ? std::move(*colleges) : std::vector<College>{});
    });
}

void ReportCollegeField::showColleges(std::vector<College> colleges)
{
    m_colleges = std::move(colleges);
    QList<FormCombo::Choice> choices{{CommonTexts::allColleges}};
    for (const College& college : m_colleges)
        choices.append({college.name.text(), college.id});
    m_combo->setChoices(choices);
    m_loading = false;
    m_stack->setCurrentWidget(m_combo);
    emit collegesLoaded();
}

std::optional<QString> ReportCollegeField::selectedCollegeId() const
{
    const QVariant id = m_combo->currentData();
    // A choice with no valid data yields none, which selects every college.
    if (!id.isValid())
        return std::nullopt;
    return id.toString();
}
