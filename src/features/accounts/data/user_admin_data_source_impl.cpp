#include "features/accounts/data/user_admin_data_source_impl.h"

#include <stdexcept>

#include <QDateTime>

#include "core/elided_text.h"
#include "core/exceptions.h"
#include "core/guarded.h"
#include "database/database_handle.h"
#include "database/profiles_dao.h"
#include "database/read_texts.h"
#include "database/row_readers.h"
#include "features/accounts/data/local_user_service.h"

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void throwWrapped(const QString& prefix, const std::exception& error)
{
    if (const std::optional<DiskFault> fault = diskFaultOf(error))
        throw diskFaultExceptionOf(prefix, *fault, error);
    throw serverExceptionOf(prefix, error);
}

// Runs the body; the program's exceptions of the passing kinds go on unchanged, a disk fault
// becomes a DiskFaultException (a change stored despite it stays told as stored), anything else a
// ServerException of the prefix (serverExceptionOf).
template <ExceptionKind... passing, class Body> auto withServerErrors(const QString& prefix, Body&& body)
{
    try {
        return body();
    } catch (const AppException& error) {
        if (((error.kind() == passing) || ...))
            throw;
        throwWrapped(prefix, error);
    } catch (const std::exception& error) {
        throwWrapped(prefix, error);
    }
}

// What the list shows and nothing more: no password hash or salt is read. Each college's name is
// read once, as much of it as a cell shows (and one character to tell it goes on), however many accounts name the
// college.
QString usersQuery(LocalDatabase& db)
{
    const LocalProfilesTable& p = db.profiles();
    const LocalCollegesTable& c = db.colleges();
    QStringList columns;
    for (const ColumnDescriptor* column :
         {&p.id(), &p.email(), &p.fullName(), &p.role(), &p.collegeId(), &p.createdAt()})
        columns << column->qualifiedName();
    columns << u"shown.name"_s;
    return u"WITH shown AS MATERIALIZED (SELECT "_s + c.id().qualifiedName() + u" AS id, substr("_s +
           c.name().qualifiedName() + u", 1, "_s + QString::number(shownCellLength + 1) + u") AS name FROM "_s +
           c.quotedName() + u") SELECT "_s + columns.join(u", "_s) + u" FROM "_s + p.quotedName() +
           u" LEFT OUTER JOIN shown ON shown.id = "_s + p.collegeId().qualifiedName();
}

} // namespace

UserAdminDataSourceImpl::UserAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database,
                                                 std::shared_ptr<LocalUserService> userService)
    : m_database(std::move(database)), m_userService(std::move(userService))
{
}

std::vector<UserManagementModel> UserAdminDataSourceImpl::getUsers()
{
    LocalDatabase& db = m_database->db();
    const LocalProfilesTable& p = db.profiles();
    std::vector<UserManagementModel> users;
    // A list is about as long as the one before it: it is built without growing step by step.
    users.reserve(m_listedCount);
    // Many accounts share a college: its id and name are read once.
    ReadTexts colleges;
    if (m_usersQuery.isEmpty())
        m_usersQuery = usersQuery(db);
    db.forEachRow(m_usersQuery, {}, [&](const SqliteStatement& row) {
        UserManagementModel& user = users.emplace_back();
        user.id = row.text(0);
        user.email = row.text(1);
        user.fullName = row.optionalText(2).value_or(UserManagement::unknownName);
        user.role = UserManagementModel::roleOf(row.utf8(3));
        // A NULL column reads as a null text.
        if (QString collegeId = colleges.of(row, 4); !collegeId.isNull())
            user.collegeId = std::move(collegeId);
        const QString collegeName = colleges.of(row, 6);
        user.collegeName = collegeName.isNull() ? UserManagement::noCollegeName : collegeName;
        // Kept in universal time: the list turns it into the local day only where it shows it.
        user.createdAt = QDateTime::fromSecsSinceEpoch(rowread::checkedSeconds(row.integer(5), p.createdAt()), Qt::UTC);
    });
    m_listedCount = users.size();
    return users;
}

UserManagementModel UserAdminDataSourceImpl::addUser(const UserManagementModel& user)
{
    return withServerErrors<ExceptionKind::Validation, ExceptionKind::Conflict>(
        u"حدث خطأ أثناء إضافة مستخدم جديد: "_s, [&] {
            if (!user.password)
                throw std::invalid_argument("A new account needs its first password");
            const LocalProfile created = m_userService->createUser(user.email, *user.password, user.fullName,
                                                                   user.role.storedText(), user.collegeId);
            return UserManagementModel::fromProfile(created, user.collegeName);
        });
}

UserManagementModel UserAdminDataSourceImpl::updateUser(const UserManagementModel& user)
{
    return withServerErrors<ExceptionKind::NotFound, ExceptionKind::Conflict, ExceptionKind::Validation,
                            ExceptionKind::Permission>(u"حدث خطأ أثناء تحديث بيانات المستخدم: "_s, [&] {
        return m_database->db().transaction([&] { return updateStoredUser(user); });
    });
}

UserManagementModel UserAdminDataSourceImpl::updateStoredUser(const UserManagementModel& user)
{
    std::optional<LocalProfile> stored = m_userService->profileById(user.id);
    if (!stored)
        throw NotFoundException(u"المستخدم غير موجود لتعديله"_s);
    if (LocalUserService::isMainAdministrator(*stored) && user.role != UserRole::Admin)
        throw PermissionException(u"لا يمكن تغيير دور حساب المسؤول الرئيسي للنظام"_s);
    if (user.email.trimmed().toLower() != stored->email) {
        m_userService->updateEmail(user.id, user.email);
        stored = m_userService->profileById(user.id);
    }
    const LocalProfile updated =
        stored->copyWith({.role = user.role.storedText(),
                          .fullName = std::optional<QString>(user.fullName),
                          .collegeId = user.collegeId,
                          .updatedAt = std::optional<QDateTime>(QDateTime::currentDateTime())});
    m_database->db().profilesDao().update(updated);
    return UserManagementModel::fromProfile(updated, collegeNameOf(user.collegeId));
}

QString UserAdminDataSourceImpl::collegeNameOf(const std::optional<QString>& collegeId) const
{
    if (!collegeId)
        return UserManagement::noCollegeName;
    LocalDatabase& db = m_database->db();
    const std::optional<LocalCollege> college =
        db.select(db.colleges()).where(equals(db.colleges().id(), *collegeId)).getSingleOrNull();
    return college ? college->name : UserManagement::noCollegeName;
}

void UserAdminDataSourceImpl::deleteUser(const QString& userId)
{
    withServerErrors<ExceptionKind::NotFound, ExceptionKind::Permission, ExceptionKind::BusinessLogic>(
        u"حدث خطأ أثناء حذف حساب المستخدم: "_s, [&] { m_userService->deleteUser(userId); });
}

void UserAdminDataSourceImpl::resetPassword(const QString& email)
{
    withServerErrors<ExceptionKind::NotFound>(u"حدث خطأ أثناء إعادة تعيين كلمة المرور محلياً: "_s, [&] {
        const std::optional<LocalProfile> profile = m_userService->profileByEmail(email);
        if (!profile)
            throw NotFoundException(u"المستخدم غير موجود لإعادة تعيين كلمة المرور"_s);
        m_userService->resetPassword(profile->id);
    });
}
