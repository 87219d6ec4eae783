/*
 * Builds a two-segment card for the seat distribution mode and keeps it in step with the form
 * state. Clicks only report the chosen mode to ScheduleExamFormState. The checked segment and both
 * icons come from sync, which reads the mode back from the form's seats, so the card shows what
 * the form holds rather than what was last clicked.
 */
#include "features/exams/presentation/views/allocation_mode_card.h"

#include <utility>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "features/exams/presentation/state/schedule_exam_form_state.h"

using namespace Qt::StringLiterals;

namespace {

QPushButton* segment(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setCheckable(true);
    // One of two ways: a screen reader reads the segments as radio buttons.
    button->setAutoExclusive(true);
    button->setProperty("buttonKind", u"segment"_s);
    return button;
}

// The chosen segment shows a check mark in place of its own icon.
void showIcon(QPushButton* button, const QString& icon)
{
    button->setIcon(materialIcon(button->isChecked() ? u"check"_s : icon, AppTheme::roleColor(u"primary"), 18));
}

} // namespace

AllocationModeCard::AllocationModeCard(ScheduleExamFormState& form, QWidget* parent)
    : QFrame(parent), m_form(form), m_auto(segment(u"autoModeButton"_s, u"تلقائي"_s, this)),
      m_manual(segment(u"manualModeButton"_s, u"يدوي"_s, this))
{
    setObjectName(u"allocationModeCard"_s);
    setProperty("card", true);
    // The exclusive group keeps one segment checked, so checking one in sync unchecks the other.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_auto);
    group->addButton(m_manual);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(u"طريقة توزيع المقاعد"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // Equal stretch and no spacing give each segment half the row, touching side by side.
    row->addWidget(m_auto, 1);
    row->addWidget(m_manual, 1);
    layout->addLayout(row);
    layout->addStretch(1);
    // Each click only reports the mode. The buttons change their look when sync reads the new mode
    // back from the form.
    connect(m_auto, &QPushButton::clicked, this, [this] { m_form.onAllocationModeChanged(AllocationMode::Auto); });
    connect(m_manual, &QPushButton::clicked, this, [this] { m_form.onAllocationModeChanged(AllocationMode::Manual); });
    sync();
}

void AllocationModeCard::sync()
{
    // A new icon asks the layouts again for the button's size: the form redraws often, the mode
    // seldom changes.
    const AllocationMode mode = m_form.seats().allocationMode();
    // m_shownMode starts empty, so the first call, from the constructor, always sets both buttons
    // and icons. Later calls return at once while the mode is unchanged.
    if (std::exchange(m_shownMode, mode) == mode)
        return;
    const bool manual = mode == AllocationMode::Manual;
    m_auto->setChecked(!manual);
    m_manual->setChecked(manual);
    // The icons are set after both checked states change, since each icon depends on its own
    // button's state.
    showIcon(m_auto, u"auto_awesome"_s);
    showIcon(m_manual, u"pan_tool"_s);
}
