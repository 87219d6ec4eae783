/*
 * Tests the users state holder m_cubit by recording every state it emits and checking the order:
 * each operation emits a loading state, then a message or a refusal, and a successful change is
 * followed by a second loading state and the loaded list. The holder and its use cases come from
 * UsersFixture, so they work on the same local database as the administration tests. States are
 * checked right after each call returns, so each operation has emitted all its states by then.
 */
#include "users_fixture.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace {

// Records every state the holder emits, in order.
class UsersCubitTest : public UsersFixture {
protected:
    UsersCubitTest()
    {
        // The lambda copies state() on each signal, so m_states keeps every state in emission
        // order.
        QObject::connect(m_cubit.get(), &StateHolder::stateChanged, [this] { m_states.push_back(m_cubit->state()); });
    }

    std::vector<UsersState> m_states;
};

} // namespace

TEST_F(UsersCubitTest, aSuccessfulDeleteReportsThenLoadsTheListWithoutTheAccount)
{
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    m_cubit->deleteUser(officer.id);

    // Loading, the success message, loading for the reload, and a list holding only the main
    // administrator.
    ASSERT_EQ(m_states.size(), 4u);
    EXPECT_EQ(m_states[0], UsersState(UsersLoading{}));
    EXPECT_EQ(m_states[1], UsersState(UsersMessage{u"تم حذف المستخدم بنجاح"_s}));
    EXPECT_EQ(m_states[2], UsersState(UsersLoading{}));
    const auto* loaded = std::get_if<UsersLoaded>(&m_states[3]);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->users.size(), 1u);
    EXPECT_EQ(loaded->users.front().id, m_adminId);
}

TEST_F(UsersCubitTest, aRefusedOperationEndsOnItsMessageWithoutAReload)
{
    struct Case {
        const char* what;
        std::function<void()> run;
        QString message;
    };
    const std::vector<Case> cases{
        {"delete of the main administrator", [this] { m_cubit->deleteUser(m_adminId); },
         u"لا يمكن حذف حساب المسؤول الرئيسي للنظام"_s},
        {"add without a symbol",
         [this] {
             // This password has the length and a digit but no symbol, so the refusal carries the
             // symbol rule's message.
             m_cubit->addUser(newUser(u"new@depot"_s, UserRole::ExamOfficer, std::nullopt, u"سارة"_s, u"Abcdefg12"_s));
         },
         u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s},
    };
    for (const Case& c : cases) {
        // Clearing per case makes each count cover only that case's call; a refusal stops at two
        // states with no reload.
        m_states.clear();
        c.run();
        ASSERT_EQ(m_states.size(), 2u) << c.what;
        EXPECT_EQ(m_states[0], UsersState(UsersLoading{})) << c.what;
        EXPECT_EQ(m_states[1], UsersState(UsersRefused{c.message})) << c.what;
    }
}

TEST_F(UsersCubitTest, aResetEndsOnItsMessage)
{
    m_cubit->resetPassword(AccountSettings::adminLogin());
    // A reset emits loading and then its message, with no reload.
    ASSERT_EQ(m_states.size(), 2u);
    EXPECT_EQ(m_states[1], UsersState(UsersMessage{u"تم إرسال رابط إعادة تعيين كلمة المرور"_s}));
}

TEST_F(UsersCubitTest, addAndUpdateReportThenReload)
{
    m_cubit->addUser(newUser(u"officer@depot"_s));
    ASSERT_EQ(m_states.size(), 4u);
    EXPECT_EQ(m_states[1], UsersState(UsersMessage{u"تم إضافة المستخدم بنجاح"_s}));
    // std::get throws if the fourth state is not the loaded list, which fails the test.
    const std::vector<UserManagement> users = std::get<UsersLoaded>(m_states[3]).users;
    ASSERT_EQ(users.size(), 2u);

    UserManagement officer = *std::ranges::find(users, u"officer@depot"_s, &UserManagement::email);
    officer.fullName = u"سارة محمود"_s;
    m_states.clear();
    m_cubit->updateUser(officer);
    ASSERT_EQ(m_states.size(), 4u);
    EXPECT_EQ(m_states[1], UsersState(UsersMessage{u"تم تحديث المستخدم بنجاح"_s}));
    const std::vector<UserManagement>& reloaded = std::get<UsersLoaded>(m_states[3]).users;
    // An account equal to the edited one is in the reloaded list, so the new name was stored with
    // every other field unchanged.
    EXPECT_NE(std::ranges::find(reloaded, officer), reloaded.end());
}

TEST_F(UsersCubitTest, theFilterStaysThroughAReloadAndNarrowsTheLoadedAccounts)
{
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    added(newUser(u"rep@depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId)));
    const UsersFilter officers{UserRole::ExamOfficer, UsersFilter::noCollege};
    m_cubit->setFilter(officers);
    m_cubit->loadUsers();

    EXPECT_EQ(m_cubit->filter(), officers);
    const auto* loaded = std::get_if<UsersLoaded>(&m_cubit->state());
    ASSERT_TRUE(loaded);
    // All three accounts are loaded: the filter leaves loading alone and narrows only through
    // accepts.
    ASSERT_EQ(loaded->users.size(), 3u);
    std::vector<QString> kept;
    for (const UserManagement& user : loaded->users) {
        if (m_cubit->filter().accepts(user))
            kept.push_back(user.id);
    }
    EXPECT_EQ(kept, std::vector<QString>{officer.id});
}
