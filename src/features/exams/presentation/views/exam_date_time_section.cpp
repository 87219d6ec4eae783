/*
 * Builds the booking form's date and time card. A date field is seeded from the form's exam date,
 * and two time fields start empty, all in one row. Each field's change signal goes straight to its
 * matching ScheduleExamFormState slot. The card keeps no state of its own and has no sync method.
 */
#include "features/exams/presentation/views/exam_date_time_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/date_time/date_input_field.h"
#include "app/date_time/time_input_field.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"

using namespace Qt::StringLiterals;

ExamDateTimeSection::ExamDateTimeSection(ScheduleExamFormState& form, QWidget* parent)
    : QFrame(parent),
      m_date(new DateInputField(u"تاريخ الامتحان *"_s, u"مثال: 15/6/2026"_s, form.seats().examDate(), this)),
      m_start(new TimeInputField(u"وقت البداية *"_s, u"9 ص"_s, this)),
      m_end(new TimeInputField(u"وقت النهاية *"_s, u"11:30 ص"_s, this))
{
    setObjectName(u"examDateTimeSection"_s);
    setProperty("card", true);
    m_date->setObjectName(u"examDateField"_s);
    m_start->setObjectName(u"startTimeField"_s);
    m_end->setObjectName(u"endTimeField"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(u"التاريخ والوقت"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The date holds its weekday beside it: it takes twice a time's share of the row.
    row->addWidget(m_date, 2);
    row->addWidget(m_start, 1);
    row->addWidget(m_end, 1);
    layout->addLayout(row);
    layout->addStretch(1);
    // The connections target the form object, so Qt drops them when either the field or the form
    // is destroyed.
    connect(m_date, &DateInputField::dateChanged, &form, &ScheduleExamFormState::onDateChanged);
    connect(m_start, &TimeInputField::timeChanged, &form, &ScheduleExamFormState::onStartTimeChanged);
    connect(m_end, &TimeInputField::timeChanged, &form, &ScheduleExamFormState::onEndTimeChanged);
}
