#include "auth_fixture.h"

#include "core/account_settings.h"
#include "core/app_config.h"

namespace {

class SignInChainTest : public AuthFixture {
protected:
    SignInChainTest() { m_officerId = addProfile("officer@depot", officerPassword); }

    // The table's check keeps unknown roles out; an edited file may still hold one.
    void storeUnknownRole(const QString& id) const
    {
        LocalDatabase& db = m_services.database->db();
        db.customStatement("PRAGMA ignore_check_constraints = ON");
        db.customStatement("UPDATE profiles SET role = ? WHERE id = ?", {"superuser", id});
        db.customStatement("PRAGMA ignore_check_constraints = OFF");
    }

    QString m_officerId;
};

} // namespace

TEST_F(SignInChainTest, refusedSignInsGiveTheirFailureAndLeaveNothingBehind)
{
    addProfile("noname@depot", officerPassword, "exam_officer", std::nullopt, std::nullopt);
    addProfile("rep@depot", officerPassword, "college_rep");
    addProfile("monitor@depot", officerPassword, "schedule_monitor", QString(collegeId));
    storeUnknownRole(addProfile("odd@depot", officerPassword));

    struct Case {
        const char* what;
        QString email;
        QString password;
        Failure expected;
    };
    const std::vector<Case> cases{
        {"empty e-mail", "  ", officerPassword, ValidationFailure("البريد الإلكتروني مطلوب", "required_field")},
        {"malformed e-mail", "officer at depot", officerPassword,
         ValidationFailure("البريد الإلكتروني غير صحيح", "invalid_email")},
        {"empty password", "officer@depot", "", ValidationFailure("كلمة المرور مطلوبة", "required_field")},
        {"short password", "officer@depot", "12345",
         ValidationFailure("كلمة المرور يجب أن تكون 6 أحرف على الأقل", "invalid_password")},
        {"unknown e-mail", "nobody@depot", officerPassword, AuthFailure("المستخدم غير موجود", "auth_error")},
        {"wrong password", "officer@depot", "Officer#2025", AuthFailure("كلمة المرور غير صحيحة", "auth_error")},
        {"password with a leading space", "officer@depot", " " + officerPassword,
         AuthFailure("كلمة المرور غير صحيحة", "auth_error")},
        {"administrator without a password", AccountSettings::adminLogin(), "anything6",
         AuthFailure("كلمة المرور غير صحيحة", "auth_error")},
        {"profile without a name", "noname@depot", officerPassword,
         ValidationFailure("بيانات المستخدم غير صحيحة", "invalid_user_data")},
        {"representative without a college", "rep@depot", officerPassword,
         ValidationFailure("بيانات المستخدم غير صحيحة", "invalid_user_data")},
        {"monitor with a college", "monitor@depot", officerPassword,
         ValidationFailure("بيانات المستخدم غير صحيحة", "invalid_user_data")},
        {"unknown stored role", "odd@depot", officerPassword,
         UnknownFailure("Invalid user role: superuser", "unknown_error")},
    };
    for (const Case& c : cases) {
        const Result<User> result = m_services.login->call({c.email, c.password});
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error(), c.expected) << c.what;
        EXPECT_FALSE(sessionStored()) << c.what;
        EXPECT_FALSE(m_services.auth->currentUser()) << c.what;
    }
}

TEST_F(SignInChainTest, signsInWithTheEmailTrimmedAndInAnyLetterCase)
{
    const Result<User> user = m_services.login->call({"  Officer@DEPOT ", officerPassword});
    ASSERT_TRUE(user) << user.error().toString().toStdString();
    EXPECT_EQ(user->id, m_officerId);
    EXPECT_EQ(user->email.text(), "officer@depot");
    EXPECT_EQ(user->role, UserRole::ExamOfficer);
    EXPECT_EQ(m_services.sessions->validUserId(), m_officerId);
    EXPECT_EQ(m_services.auth->currentUser()->id, m_officerId);
}

TEST_F(SignInChainTest, aDatabaseErrorBecomesAServerFailure)
{
    m_services.database->db().close();
    const Result<User> user = m_services.login->call({"officer@depot", officerPassword});
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error().kind(), Failure::Kind::Server);
    EXPECT_EQ(user.error().code(), "server_error");
    EXPECT_TRUE(user.error().message().startsWith("حدث خطأ غير متوقع أثناء تسجيل الدخول: DatabaseClosedError"))
        << user.error().message().toStdString();
    EXPECT_EQ(user.error().userMessage(), "حدث خطأ في الخادم. يرجى المحاولة لاحقاً.");
}

TEST_F(SignInChainTest, sessionIsRestoredAfterARestartAndEndsWithSignOut)
{
    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));

    Services restarted = start();
    ASSERT_TRUE(restarted.auth->currentUser());
    EXPECT_EQ(restarted.auth->currentUser()->id, m_officerId);
    EXPECT_EQ(restarted.getCurrentUser->call()->id, m_officerId);
    EXPECT_TRUE(restarted.auth->hasActiveSession());

    ASSERT_TRUE(LogoutUseCase(restarted.repository).call());
    EXPECT_FALSE(restarted.auth->currentUser());
    EXPECT_FALSE(start().auth->currentUser());
}

TEST_F(SignInChainTest, restoreDropsASessionWhoseProfileIsGoneOrExpired)
{
    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));
    m_services.preferences->setInt(SessionStore::sessionTimeKey,
                                   QDateTime::currentDateTime().addSecs(-24 * 3600).toMSecsSinceEpoch());
    EXPECT_FALSE(start().auth->currentUser());
    EXPECT_FALSE(sessionStored());

    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));
    m_services.profiles().deleteById(m_officerId);
    EXPECT_FALSE(start().auth->currentUser());
    EXPECT_FALSE(sessionStored());
}

TEST_F(SignInChainTest, currentUserFailsWhenNobodyIsSignedIn)
{
    const Result<User> user = m_services.getCurrentUser->call();
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error(), AuthFailure("لا يوجد مستخدم مسجل دخول", "no_user"));
}

TEST_F(SignInChainTest, restoredUserThatIsNoLongerValidIsRefused)
{
    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));
    LocalProfile profile = *m_services.profiles().getById(m_officerId);
    profile.collegeId = QString(collegeId);
    m_services.profiles().update(profile);

    const Result<User> user = start().getCurrentUser->call();
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error(), ValidationFailure("بيانات المستخدم غير صحيحة", "invalid_user_data"));
}

TEST_F(SignInChainTest, broadcastsTheSignedInProfileOnEveryChange)
{
    std::vector<std::optional<QString>> seen;
    QObject::connect(
        m_services.auth.get(), &LocalAuthService::currentUserChanged,
        [&](const std::optional<UserModel>& user) { seen.push_back(user ? std::optional(user->id) : std::nullopt); });
    (void)m_services.auth->signIn("officer@depot", officerPassword);
    m_services.auth->restoreSession();
    m_services.auth->signOut();
    EXPECT_EQ(seen, (std::vector<std::optional<QString>>{m_officerId, m_officerId, std::nullopt}));
}

TEST_F(SignInChainTest, changesTheSignedInUsersPassword)
{
    const ChangePasswordParams wrongCurrent{"Officer#2025", "Newer#2026"};
    EXPECT_EQ(m_services.changePassword->call(wrongCurrent).error(),
              AuthFailure("يرجى تسجيل الدخول أولاً", "auth_error"));

    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));
    EXPECT_EQ(m_services.changePassword->call(wrongCurrent).error(),
              AuthFailure("كلمة المرور الحالية غير صحيحة", "auth_error"));
    LocalProfile stored = *m_services.profiles().getById(m_officerId);
    EXPECT_TRUE(verifyPassword(officerPassword, stored.passwordHash, stored.passwordSalt));

    ASSERT_TRUE(m_services.changePassword->call({officerPassword, "Newer#2026"}));
    stored = *m_services.profiles().getById(m_officerId);
    EXPECT_FALSE(verifyPassword(officerPassword, stored.passwordHash, stored.passwordSalt));
    EXPECT_TRUE(verifyPassword("Newer#2026", stored.passwordHash, stored.passwordSalt));
    EXPECT_TRUE(stored.updatedAt.has_value());
    EXPECT_EQ(m_services.auth->currentUser()->id, m_officerId);
    EXPECT_TRUE(m_services.auth->hasActiveSession());
}

TEST_F(SignInChainTest, changingThePasswordOfAVanishedProfileFails)
{
    ASSERT_TRUE(m_services.login->call({"officer@depot", officerPassword}));
    m_services.profiles().deleteById(m_officerId);
    EXPECT_EQ(m_services.changePassword->call({officerPassword, "Newer#2026"}).error(),
              AuthFailure("المستخدم غير موجود", "auth_error"));
}

TEST_F(SignInChainTest, setsTheAdministratorsFirstPasswordOnce)
{
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    EXPECT_TRUE(m_services.auth->setInitialAdminPassword("First#Pass1"));
    EXPECT_TRUE(m_services.auth->isAdminPasswordSet());
    EXPECT_FALSE(m_services.auth->hasActiveSession());

    EXPECT_FALSE(m_services.auth->setInitialAdminPassword("Second#Pass2"));
    const Result<User> admin = m_services.login->call({AccountSettings::adminLogin(), "First#Pass1"});
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->role, UserRole::Admin);
}

TEST_F(SignInChainTest, anotherSignedInAccountCannotSetTheAdministratorsFirstPassword)
{
    addProfile("second.officer@depot", "Officer#Pass1");
    ASSERT_TRUE(m_services.login->call({"second.officer@depot", "Officer#Pass1"}));
    EXPECT_FALSE(m_services.auth->canSetInitialAdminPassword());
    EXPECT_FALSE(m_services.auth->setInitialAdminPassword("Taken#Over1"));
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());

    m_services.auth->signOut();
    EXPECT_TRUE(m_services.auth->canSetInitialAdminPassword());
}

TEST_F(SignInChainTest, findsTheAdministratorByItsLoginInAnyLetterCase)
{
    ASSERT_TRUE(AppConfig::loadFromText("ADMIN_LOGIN=Head@Depot"));
    addProfile("head@depot", "", "admin");
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    EXPECT_TRUE(m_services.auth->setInitialAdminPassword("First#Pass1"));
    EXPECT_TRUE(m_services.auth->isAdminPasswordSet());
    AppConfig::unloadForTests();
}

TEST_F(SignInChainTest, noAdministratorProfileMeansNoPasswordAndNothingStored)
{
    const LocalProfile admin = *m_services.profiles().getByEmail(AccountSettings::adminLogin());
    m_services.profiles().deleteById(admin.id);
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    EXPECT_FALSE(m_services.auth->setInitialAdminPassword("First#Pass1"));
}
