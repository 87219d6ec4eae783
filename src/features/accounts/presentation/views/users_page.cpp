/*
 * Runs the users list page: a ListPageFrame shows a UserTableModel fed from the users holder's
 * state, while the colleges holder's state feeds the filter bar and any open form. The holders'
 * stateChanged signals drive showUsers and showColleges, which redraw from whatever state the
 * holder is in now. Add, edit, reset-password and delete open modal dialogs whose results go back
 * to the users holder. The page keeps a copy of the loaded colleges to name a user's college when
 * saving, and a guarded pointer to the open form so it can close it or pass it new colleges.
 */
#include "features/accounts/presentation/views/users_page.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/open_modal.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/info_box.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "core/overloaded.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/accounts/presentation/views/reset_password_dialog.h"
#include "features/accounts/presentation/views/user_filter_bar.h"
#include "features/accounts/presentation/views/user_table_model.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"

using namespace Qt::StringLiterals;

namespace {

const QString usersFilterKey = u"users"_s;

} // namespace

UsersPage::UsersPage(Navigator& navigator, Holders holders, QWidget* parent)
    : QWidget(parent), m_holders(std::move(holders)),
      m_frame(new ListPageFrame(navigator,
                                {.title = u"إدارة المستخدمين"_s,
                                 .backLocation = RoutePaths::admin,
                                 .refreshToolTip = CommonTexts::update,
                                 .searchHint = u"البحث في المستخدمين (الاسم أو البريد الإلكتروني)..."_s,
                                 .noData = {.icon = u"people_outline"_s,
                                            .title = u"لا توجد مستخدمين مضافين"_s,
                                            .line = u"ابدأ بإضافة مستخدم جديد"_s},
                                 .noResults = {.icon = u"search_off"_s,
                                               .title = u"لا توجد نتائج للبحث أو الفلترة"_s,
                                               .line = u"جرب تغيير معايير البحث أو الفلترة"_s}},
                                this)),
      m_filterBar(new UserFilterBar(this)), m_model(new UserTableModel(this))
{
    setObjectName(u"usersPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->setFilterBar(m_filterBar);
    m_frame->setModel(m_model);
    m_frame->proxy()->setSearchRule({.caseSensitive = false, .trimmed = false, .blankShowsAll = true});
    m_frame->proxy()->setSearchColumns({UserTableModel::nameColumn, UserTableModel::emailColumn});
    QPushButton* add = m_frame->addActionButton(u"إضافة مستخدم"_s, u"person_add"_s);
    add->setObjectName(u"addUserButton"_s);
    connect(add, &QPushButton::clicked, this, &UsersPage::onAddUser);
    // The signals are connected before the first draw and refresh, so the state changes that
    // loading causes reach the page.
    connectParts();

    if (const auto* loaded = std::get_if<UsersLoaded>(&m_holders.users->state()))
        m_model->setRows(loaded->users);
    // Draws the holders' current states before any change arrives; refresh then asks both holders
    // to load again, and their signals redraw.
    showUsers();
    showColleges();
    refresh();
}

void UsersPage::connectParts()
{
    // Each users-state change redraws the list, then shows a snack bar for a message, a save with
    // a disk error, an error or a refusal; any other state shows nothing.
    connect(m_holders.users.get(), &StateHolder::stateChanged, this, [this] {
        showUsers();
        std::visit(
            Overloaded{
                [this](const UsersMessage& done) { SnackBar::show(this, done.message, SnackBar::Kind::Success); },
                [this](const ChangeSavedWithDiskError& saved) {
                    SnackBar::show(this, saved.message, SnackBar::Kind::Info);
                },
                [this](const UsersError& failed) { SnackBar::show(this, failed.message, SnackBar::Kind::Error); },
                [this](const UsersRefused& refused) { SnackBar::show(this, refused.message, SnackBar::Kind::Error); },
                [](const auto&) {},
            },
            m_holders.users->state());
    });
    connect(m_holders.colleges.get(), &StateHolder::stateChanged, this, &UsersPage::showColleges);
    connect(m_frame, &ListPageFrame::refreshRequested, this, &UsersPage::refresh);
    connect(m_frame, &ListPageFrame::retryRequested, this, &UsersPage::refresh);
    connect(m_filterBar, &UserFilterBar::changed, this, &UsersPage::applyFilters);
    // The user is read from the model before the action is matched; an action name that matches
    // none of the three does nothing.
    connect(m_frame, &ListPageFrame::actionTriggered, this, [this](int row, const QString& action) {
        const UserManagement user = m_model->row(row);
        if (action == RowActions::edit)
            openEditDialog(user);
        else if (action == UserTableModel::resetPasswordAction)
            openResetDialog(user);
        else if (action == RowActions::remove)
            confirmDelete(user);
    });
}

void UsersPage::refresh()
{
    // Both lists reload together, because the form and the filter bar need the colleges as well as
    // the users.
    m_holders.users->loadUsers();
    m_holders.colleges->loadColleges();
}

void UsersPage::applyFilters()
{
    // The filter lives in the users holder and the proxy only consults it. When the filter narrows
    // nothing, the proxy's filter under usersFilterKey is removed instead of being kept as a check
    // that accepts every row.
    m_holders.users->setFilter({m_filterBar->role(), m_filterBar->college()});
    RowFilterProxy* proxy = m_frame->proxy();
    if (m_holders.users->filter().isNarrowing())
        proxy->setFilter(usersFilterKey,
                         [this](int row) { return m_holders.users->filter().accepts(m_model->row(row)); });
    else
        proxy->clearFilter(usersFilterKey);
}

void UsersPage::onAddUser()
{
    if (m_holders.auth.adminAccount() == AuthCubit::AdminAccount::WithoutPassword)
        askToSecureAdministrator();
    else
        openAddDialog();
}

void UsersPage::askToSecureAdministrator()
{
    showConfirmationDialog(
        this, u"تأمين حساب مدير النظام أولاً"_s,
        u"لتفعيل ميزة تعدد المستخدمين وتحديد الصلاحيات بشكل آمن، يجب تعيين كلمة مرور لمدير النظام أولاً."_s,
        u"تعيين كلمة المرور الآن"_s, ConfirmationDialogType::Information,
        [page = QPointer<UsersPage>(this)](std::optional<bool> confirmed) {
            // The page may be gone when the dialog answers, hence the QPointer check; a dialog
            // closed without an answer counts as declining.
            if (!page || !confirmed.value_or(false))
                return;
            // The callback handed to the password dialog opens the add form, checking once more
            // that the page still exists.
            openModal(buildChangePasswordDialog(page, page->m_holders.auth,
                                                [page] {
                                                    if (page)
                                                        page->openAddDialog();
                                                }),
                      std::function<void(bool)>());
        },
        AppIcon::Shield);
}

void UsersPage::openAddDialog()
{
    openFormDialog(std::nullopt);
}

void UsersPage::openEditDialog(const UserManagement& user)
{
    openFormDialog(user);
}

void UsersPage::openFormDialog(std::optional<UserManagement> user)
{
    // The save callback captures the edited user, or none, so save can tell an update from an add.
    // The form gets the colleges loaded right now; later ones reach it through showColleges.
    auto* dialog = new UserFormDialog(
        loadedColleges(), user, [this, user](const UserFormDialog::Values& values) { save(values, user); }, this);
    // A QPointer becomes null once the dialog is destroyed, so save and showColleges skip a form
    // that has already closed.
    m_formDialog = dialog;
    openModal(dialog, std::function<void(bool)>());
}

// The holder reports the outcome on the page. A refused account keeps the form open with what was
// typed, so the administrator corrects it instead of typing it again; the list is loaded anew
// either way.
void UsersPage::save(const UserFormDialog::Values& values, const std::optional<UserManagement>& editing)
{
    // A new account starts from a default UserManagement stamped with the current time. An edited
    // one keeps its id and any fields the form doesn't set.
    UserManagement user = editing.value_or(UserManagement{.createdAt = QDateTime::currentDateTime()});
    user.email = values.email;
    user.fullName = values.fullName;
    user.role = values.role;
    user.collegeId = values.collegeId;
    user.collegeName = collegeNameOf(values.collegeId);
    user.password = values.password;
    if (editing)
        m_holders.users->updateUser(user);
    else
        m_holders.users->addUser(user);
    // The state is read as it is when the call returns: any state other than UsersRefused closes
    // the form.
    if (m_formDialog && !std::holds_alternative<UsersRefused>(m_holders.users->state()))
        m_formDialog->accept();
    m_holders.users->loadUsers();
}

void UsersPage::openResetDialog(const UserManagement& user)
{
    openModal(new ResetPasswordDialog(m_holders.users, user, this), std::function<void(bool)>());
}

void UsersPage::confirmDelete(const UserManagement& user)
{
    auto* dialog = new ConfirmationDialog(CommonTexts::confirmDeleteTitle,
                                          u"هل أنت متأكد من حذف المستخدم \"%1\"؟"_s.arg(user.fullName),
                                          CommonTexts::remove, ConfirmationDialogType::Danger, std::nullopt, this);
    dialog->addNote(new InfoBox({.icon = u"warning"_s,
                                 .title = CommonTexts::warning,
                                 .lines = {u"سيتم حذف حساب المستخدم نهائياً من النظام وقاعدة البيانات."_s},
                                 .kind = u"danger"_s},
                                dialog));
    // The callback captures the holder's shared pointer and the id rather than the page, so a
    // confirmation still deletes even if the page has gone.
    openModal(dialog, std::function<void(std::optional<bool>)>(
                          [users = m_holders.users, id = user.id](std::optional<bool> confirmed) {
                              // Only an explicit yes deletes; a dialog closed without an answer
                              // gives nullopt.
                              if (confirmed.value_or(false))
                                  users->deleteUser(id);
                          }));
}

void UsersPage::showUsers()
{
    const UsersState& state = m_holders.users->state();
    if (const auto* loaded = std::get_if<UsersLoaded>(&state))
        m_model->setRows(loaded->users);
    // A success message keeps the last list in view until the reload that follows it, and a refusal
    // keeps it too: only a failed read shows the error view.
    m_frame->showStatus(
        loadStatusOf<UsersLoading, AnyOf<UsersLoaded, UsersMessage, ChangeSavedWithDiskError, UsersRefused>,
                     UsersError>(state));
}

void UsersPage::showColleges()
{
    // Only a loaded college state updates anything; while loading or after a failure, the filter
    // bar and the form keep the last list.
    if (!std::holds_alternative<CollegeManagementLoaded>(m_holders.colleges->state()))
        return;
    m_colleges = loadedColleges();
    m_filterBar->setColleges(m_colleges);
    if (m_formDialog)
        m_formDialog->setColleges(m_colleges);
}

std::vector<CollegeManagement> UsersPage::loadedColleges() const
{
    const auto* loaded = std::get_if<CollegeManagementLoaded>(&m_holders.colleges->state());
    // Empty while the colleges aren't loaded, so a form opened then offers no colleges until
    // showColleges passes it the loaded list.
    return loaded ? loaded->colleges : std::vector<CollegeManagement>{};
}

std::optional<QString> UsersPage::collegeNameOf(const std::optional<QString>& collegeId) const
{
    // No college id gives no name. An id missing from m_colleges gives
    // UserManagement::unknownName, for example while m_colleges is still empty.
    if (!collegeId)
        return std::nullopt;
    for (const CollegeManagement& college : m_colleges) {
        if (college.id == *collegeId)
            return college.name;
    }
    return UserManagement::unknownName;
}
