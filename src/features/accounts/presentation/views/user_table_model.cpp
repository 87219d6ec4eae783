/*
 * Builds the users table's six columns and hands them to RowTableModel, which draws each
 * UserManagement row through the columns' lambdas. dateText is the one date formatter, used by
 * both the name column's detail line and the creation column.
 */
#include "features/accounts/presentation/views/user_table_model.h"

#include "app/widgets/common_texts.h"
#include "core/date_time_texts.h"

using namespace Qt::StringLiterals;

namespace {

// Administrators get the "danger" chip colour and every other role "primary".
QString roleColour(const UserManagement& user)
{
    return user.role == UserRole::Admin ? u"danger"_s : u"primary"_s;
}

std::vector<TableColumn<UserManagement>> userColumns()
{
    // Column order must match nameColumn, emailColumn and actionsColumn in the header (0, 1 and
    // 5), since the page uses those indexes for search and row actions.
    return {
        {.title = u"الاسم الكامل"_s,
         .text = [](const UserManagement& u) { return u.fullName; },
         .width = 3,
         .weight = QFont::Medium,
         .detail =
             [](const UserManagement& u) {
                 // An account that has never signed in gets no detail line under its name.
                 return u.lastLogin ? u"آخر دخول: "_s + UserTableModel::dateText(*u.lastLogin) : QString();
             }},
        {.title = u"البريد الإلكتروني"_s, .text = [](const UserManagement& u) { return u.email; }, .width = 3},
        {.title = u"الدور"_s,
         .text = [](const UserManagement& u) { return u.roleLabel(); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .kind = CellKind::Chip,
         .textRole = roleColour},
        {.title = u"الكلية"_s,
         .text = [](const UserManagement& u) { return u.collegeName.value_or(UserManagement::unsetCollegeText); },
         .alignment = Qt::AlignCenter,
         .width = 2},
        {.title = u"تاريخ الإنشاء"_s,
         .text = [](const UserManagement& u) { return UserTableModel::dateText(u.createdAt); },
         .alignment = Qt::AlignCenter,
         .width = 2,
         .sortValue = [](const UserManagement& u) { return QVariant(u.createdAt); }},
        {.title = u"الإجراءات"_s,
         .alignment = Qt::AlignCenter,
         .width = 3,
         .kind = CellKind::Actions,
         .exported = false,
         .actions = {RowActions::editButton<UserManagement>(),
                     {.name = UserTableModel::resetPasswordAction,
                      .icon = u"lock_reset"_s,
                      .toolTip = u"إعادة تعيين كلمة المرور"_s,
                      .colorRole = [](const UserManagement&) { return u"warning"_s; }},
                     RowActions::deleteButton<UserManagement>()}},
    };
}

} // namespace

UserTableModel::UserTableModel(QObject* parent) : RowTableModel<UserManagement>(userColumns(), parent) {}

QString UserTableModel::dateText(const QDateTime& time)
{
    // The time is converted to local time before its date is taken, so near midnight the day shown
    // can differ from the stored time's own day.
    return formatShortDate(time.toLocalTime().date());
}
