/*
 * Lays out the role and college filter combos in one row and re-emits the user's choices as
 * changed. The first entry of each combo carries no data, so role() and college() return nullopt
 * for the all entries. A role entry carries the role's index in UserRole::all(). A college entry
 * carries the college id or UsersFilter::noCollege. setColleges rebuilds the college list with
 * signals blocked and then restores the earlier choice by its data.
 */
#include "features/accounts/presentation/views/user_filter_bar.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/labelled_combo.h"
#include "features/accounts/presentation/state/users_filter.h"

using namespace Qt::StringLiterals;

UserFilterBar::UserFilterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"userFilterBar"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(16);
    m_role = addLabelledCombo({u"فلترة حسب الدور"_s, u"admin_panel_settings"_s, u"roleFilter"_s}, row, this);
    m_college = addLabelledCombo({u"فلترة حسب الكلية"_s, u"school"_s, u"collegeFilter"_s}, row, this);
    row->addStretch(1);
    QList<FormCombo::Choice> roles{{u"جميع الأدوار"_s}};
    for (const UserRole role : UserRole::all())
        roles.append({role.adminLabel(), static_cast<int>(role.value())});
    m_role->setChoices(roles);
    setColleges({});
    // activated fires only on a choice by the user, so the programmatic index changes in
    // setColleges do not emit changed here.
    connect(m_role, &QComboBox::activated, this, &UserFilterBar::changed);
    connect(m_college, &QComboBox::activated, this, &UserFilterBar::changed);
}

void UserFilterBar::setColleges(const std::vector<CollegeManagement>& colleges)
{
    const QVariant chosen = m_college->currentData();
    const QSignalBlocker blocker(m_college);
    QList<FormCombo::Choice> choices{{u"جميع الكليات"_s}, {u"بدون كلية (أدمن)"_s, UsersFilter::noCollege}};
    for (const CollegeManagement& college : colleges)
        choices.append({college.name, college.id});
    m_college->setChoices(choices);
    // If the chosen college has left the list, findData returns -1. The combo then falls back to
    // index 0 (all colleges) and emits changed, because the filter widened. A missing value (all
    // colleges) maps to 0 directly and stays silent.
    const int kept = chosen.isValid() ? m_college->findData(chosen) : 0;
    m_college->setCurrentIndex(qMax(kept, 0));
    if (kept < 0)
        emit changed();
}

std::optional<UserRole> UserFilterBar::role() const
{
    const QVariant value = m_role->currentData();
    if (!value.isValid())
        return std::nullopt;
    return UserRole::all().at(static_cast<size_t>(value.toInt()));
}

std::optional<QString> UserFilterBar::college() const
{
    const QVariant value = m_college->currentData();
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}
