/*
 * Add and edit form for an account, built on FormDialogFrame. Passing a user means editing: the
 * e-mail becomes read-only and the password field is left out. The college row shows only while
 * the chosen role is CollegeRep. For any other role, or none, an info box in its place explains
 * why no college is needed. m_collegeId remembers the chosen college by id, so setColleges can
 * rebuild the list and keep the choice; chooseRole clears it when Admin is picked. submit checks
 * every field with the user form rules, then passes trimmed values to onSave and keeps the form
 * busy while that callback runs.
 */
#include "features/accounts/presentation/views/user_form_dialog.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/form/form_row.h"
#include "app/widgets/info_box.h"
#include "features/accounts/domain/user_form_rules.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int roleIconSize = 20;

// The add notes show when creating an account and the edit notes when editing one.
const QStringList addNotes{u"• سيتم إنشاء حساب جديد في النظام"_s, u"• سيتم إرسال رابط تفعيل الحساب للبريد الإلكتروني"_s,
                           u"• مدير النظام يمكنه الوصول لجميع الميزات"_s,
                           u"• مندوب الكلية يمكنه إدارة امتحانات كليته فقط"_s};
const QStringList editNotes{u"• لا يمكن تغيير البريد الإلكتروني بعد إنشاء الحساب"_s,
                            u"• يمكن تغيير الدور والكلية المرتبطة"_s,
                            u"• استخدم \"إعادة تعيين كلمة المرور\" لتغيير كلمة المرور"_s};

QIcon roleIcon(UserRole role)
{
    return role == UserRole::Admin ? materialIcon(u"admin_panel_settings", AppTheme::danger, roleIconSize)
                                   : materialIcon(u"school", AppTheme::primary, roleIconSize);
}

// What the box in the college's place says of the chosen role, which needs no college.
QString noCollegeNote(const std::optional<UserRole>& role)
{
    // Before any role is chosen, the box gives the general rule instead of a role's reason.
    if (!role)
        return u"تُحدَّد الكلية لمندوب الكلية فقط"_s;
    switch (role->value()) {
    case UserRole::Admin:
        return u"مدير النظام لا يحتاج إلى كلية محددة ويمكنه الوصول لجميع الكليات"_s;
    case UserRole::ExamOfficer:
        return u"مسئول الامتحانات لا يحتاج إلى كلية محددة ويحجز امتحانات جميع الكليات ويعرض تقاريرها"_s;
    case UserRole::ScheduleMonitor:
        return u"مراقب جدول الامتحان لا يحتاج إلى كلية محددة ويعرض جدول الامتحانات فقط دون حجز أو تعديل"_s;
    case UserRole::CollegeRep:
        break;
    }
    // Only CollegeRep gets here, and its empty text is never seen, because showCollegeChoice hides
    // the box for that role.
    return {};
}

} // namespace

UserFormDialog::UserFormDialog(std::vector<CollegeManagement> colleges, std::optional<UserManagement> user,
                               std::function<void(const Values&)> onSave, QWidget* parent)
    : FormDialogFrame({.title = user ? u"تعديل المستخدم"_s : u"إضافة مستخدم جديد"_s,
                       .submitText = user ? CommonTexts::update : CommonTexts::add,
                       .width = width},
                      parent),
      m_user(std::move(user)), m_colleges(std::move(colleges)), m_onSave(std::move(onSave)), m_role(new FormCombo),
      m_college(new FormCombo)
{
    setObjectName(u"userFormDialog"_s);
    m_email = addField({.label = u"البريد الإلكتروني *"_s, .hint = u"user@college.edu"_s, .icon = AppIcon::Email});
    m_email->setObjectName(u"emailField"_s);
    // Asks input methods, such as on-screen keyboards, to offer e-mail characters.
    m_email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // The password field exists only when adding. Later code checks m_password for null before it
    // uses the field.
    if (!isEditing()) {
        m_password = addField({.label = u"كلمة المرور *"_s,
                               .hint = u"أدخل كلمة مرور قوية للمستخدم"_s,
                               .icon = AppIcon::Lock,
                               .obscurable = true,
                               .openEyeWhileHidden = false});
        m_password->setObjectName(u"passwordField"_s);
    }
    m_fullName =
        addField({.label = u"الاسم الكامل *"_s, .hint = u"أدخل الاسم الكامل للمستخدم"_s, .icon = AppIcon::Person});
    m_fullName->setObjectName(u"fullNameField"_s);

    m_role->setObjectName(u"roleField"_s);
    m_role->setIconSize(QSize(roleIconSize, roleIconSize));
    m_role->setPlaceholderText(u"اختر الدور"_s);
    QList<FormCombo::Choice> roles;
    // Roles are added in UserRole::all() order, so a combo index equals a role's position.
    // chooseRole, chosenRole and the edit branch below all rely on this.
    for (const UserRole role : UserRole::all())
        roles.append({.text = role.adminLabel(), .icon = roleIcon(role)});
    m_role->setChoices(roles);
    m_roleRow = addRow(u"دور المستخدم *"_s, m_role);
    m_college->setObjectName(u"collegeField"_s);
    m_college->setPlaceholderText(u"اختر الكلية"_s);
    m_collegeRow = addRow(u"الكلية *"_s, m_college, u"اختر الكلية التي سيكون المستخدم مندوباً لها"_s);
    m_noCollegeNote = addInfoBox({.lines = {noCollegeNote(std::nullopt)}});
    m_noCollegeNote->setObjectName(u"noCollegeNote"_s);
    addInfoBox({.icon = u"help_outline"_s,
                .title = CommonTexts::importantInfo,
                .lines = isEditing() ? editNotes : addNotes,
                .kind = u"note"_s});

    if (m_user) {
        m_email->setText(m_user->email);
        m_email->lineEdit()->setReadOnly(true);
        m_fullName->setText(m_user->fullName);
        m_role->setCurrentIndex(static_cast<int>(m_user->role.value()));
        // The college id is set before setColleges, so the rebuilt list preselects the user's
        // college.
        m_collegeId = m_user->collegeId;
    } else {
        // Index -1 shows the placeholder, which leaves a new account with no role until one is
        // chosen.
        m_role->setCurrentIndex(-1);
    }
    // setColleges also calls showCollegeChoice, so the college row or the note matches the initial
    // role.
    setColleges(m_colleges);

    connect(m_role, &QComboBox::activated, this, &UserFormDialog::chooseRole);
    connect(m_college, &QComboBox::activated, this, [this](int index) {
        // The combo's entries run in the same order as m_colleges, so the index picks that
        // college's id.
        m_collegeId = m_colleges.at(static_cast<size_t>(index)).id;
        m_collegeRow->setError(std::nullopt);
    });
    connect(this, &FormDialogFrame::submitRequested, this, &UserFormDialog::submit);
}

void UserFormDialog::setColleges(std::vector<CollegeManagement> colleges)
{
    m_colleges = std::move(colleges);
    // Blocks the combo's signals, so rebuilding the list and setting the index does not reach
    // listeners as a change.
    const QSignalBlocker blocker(m_college);
    QList<FormCombo::Choice> choices;
    // Stays -1 when m_collegeId is unset or not in the list, which leaves the placeholder showing.
    // With colleges A, B and C and the id of B, chosen becomes 1.
    int chosen = -1;
    for (const CollegeManagement& college : m_colleges) {
        if (college.id == m_collegeId)
            chosen = static_cast<int>(choices.size());
        choices.append({college.name});
    }
    m_college->setChoices(choices);
    m_college->setCurrentIndex(chosen);
    showCollegeChoice();
}

void UserFormDialog::chooseRole(int index)
{
    // Only Admin drops the remembered college. For the other roles without a college the choice is
    // just hidden, and submit leaves it out for any role but CollegeRep.
    if (UserRole::all().at(static_cast<size_t>(index)) == UserRole::Admin) {
        m_collegeId.reset();
        m_college->setCurrentIndex(-1);
    }
    m_roleRow->setError(std::nullopt);
    showCollegeChoice();
}

std::optional<UserRole> UserFormDialog::chosenRole() const
{
    const int index = m_role->currentIndex();
    if (index < 0)
        return std::nullopt;
    return UserRole::all().at(static_cast<size_t>(index));
}

std::optional<QString> UserFormDialog::chosenCollegeId() const
{
    const int index = m_college->currentIndex();
    if (index < 0)
        return std::nullopt;
    return m_colleges.at(static_cast<size_t>(index)).id;
}

void UserFormDialog::showCollegeChoice()
{
    const bool representative = chosenRole() == UserRole::CollegeRep;
    m_collegeRow->setVisible(representative);
    m_noCollegeNote->setVisible(!representative);
    // The note is refreshed on every call, because its text depends on the role.
    m_noCollegeNote->setLines({noCollegeNote(chosenRole())});
}

bool UserFormDialog::checkFields()
{
    // Every field is checked and marked before the result is worked out, so all errors show at
    // once rather than only the first.
    m_email->setError(userEmailError(m_email->text()));
    if (m_password)
        m_password->setError(userPasswordError(m_password->text()));
    m_fullName->setError(userFullNameError(m_fullName->text()));
    m_roleRow->setError(userRoleError(chosenRole()));
    m_collegeRow->setError(userCollegeError(chosenRole(), chosenCollegeId()));
    return !m_email->error() && !(m_password && m_password->error()) && !m_fullName->error() && !m_roleRow->error() &&
           !m_collegeRow->error();
}

void UserFormDialog::submit()
{
    if (!checkFields())
        return;
    const UserRole role = *chosenRole();
    const Values values{
        .email = m_email->text().trimmed(),
        .fullName = m_fullName->text().trimmed(),
        .password = m_password ? std::optional<QString>(m_password->text()) : std::nullopt,
        .role = role,
        .collegeId = role == UserRole::CollegeRep ? chosenCollegeId() : std::nullopt,
    };
    setBusy(true);
    m_onSave(values);
    // onSave may close the dialog. If it is still visible, for example after a refused save, busy
    // is cleared so the user can edit the form and try again.
    if (isVisible())
        setBusy(false);
}
