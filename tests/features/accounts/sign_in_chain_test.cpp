/*
 * Drives sign-in, session restore, sign-out, password change and the administrator's first
 * password through the services AuthFixture builds, and checks each result against the exact
 * Failure it should carry. Sign-in checks the typed e-mail and password, looks up the profile and
 * checks the stored user data. A refusal at any of these steps must leave neither a stored session
 * nor a current user. start() gives a second set of services over the same storage, and the
 * restore tests use it as a restart. Some tests edit the database directly to reach rows the
 * normal paths cannot create.
 */
#include "auth_fixture.h"

#include <stdexcept>

#include "core/account_settings.h"
#include "core/app_config.h"
#include "core/exceptions.h"

using namespace Qt::StringLiterals;

namespace {

class SignInChainTest : public AuthFixture {
protected:
    // Every test starts with this officer profile, and its returned id is what later checks
    // compare against.
    SignInChainTest() { m_officerId = addProfile(u"officer@depot"_s, officerPassword); }

    // The table's check keeps unknown roles out; an edited file may still hold one.
    void storeUnknownRole(const QString& id) const
    {
        LocalDatabase& db = m_services.database->db();
        // Lifting the check lets the UPDATE store a role the table would refuse. It is turned back
        // on straight after so that later statements are checked again.
        db.customStatement(u"PRAGMA ignore_check_constraints = ON"_s);
        db.customStatement(u"UPDATE profiles SET role = ? WHERE id = ?"_s, {u"superuser"_s, id});
        db.customStatement(u"PRAGMA ignore_check_constraints = OFF"_s);
    }

    QString m_officerId;
};

} // namespace

TEST_F(SignInChainTest, refusedSignInsGiveTheirFailureAndLeaveNothingBehind)
{
    // The case list expects the next three profiles to pass the password check and then be refused
    // as invalid user data: no name, a representative with no college, and a monitor with one.
    addProfile(u"noname@depot"_s, officerPassword, u"exam_officer"_s, std::nullopt, std::nullopt);
    addProfile(u"rep@depot"_s, officerPassword, u"college_rep"_s);
    addProfile(u"monitor@depot"_s, officerPassword, u"schedule_monitor"_s, QString::fromLatin1(collegeId));
    storeUnknownRole(addProfile(u"odd@depot"_s, officerPassword));
    // The schema does not keep e-mails apart; a file put in place by hand may hold one twice.
    m_services.database->db().customStatement(
        u"INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role) "
        u"SELECT 'id-twice', email, password_hash, password_salt, full_name, role FROM profiles WHERE id = ?"_s,
        {addProfile(u"twice@depot"_s, officerPassword)});

    // The row copied above under 'id-twice' makes the e-mail match two profiles, which sign-in
    // refuses with its own auth_error text.
    struct Case {
        const char* what;
        QString email;
        QString password;
        Failure expected;
    };
    // The e-mail is trimmed before the empty check, so two spaces count as empty. The password is
    // compared as typed, so a leading space makes it wrong. The sign-in length floor here is 6
    // characters, and the administrator profile with no password refuses any password.
    const std::vector<Case> cases{
        {"empty e-mail", u"  "_s, officerPassword,
         ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s)},
        {"malformed e-mail", u"officer at depot"_s, officerPassword,
         ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s)},
        {"empty password", u"officer@depot"_s, u""_s, ValidationFailure(u"كلمة المرور مطلوبة"_s, u"required_field"_s)},
        {"short password", u"officer@depot"_s, u"12345"_s,
         ValidationFailure(u"كلمة المرور يجب أن تكون 6 أحرف على الأقل"_s, u"invalid_password"_s)},
        {"unknown e-mail", u"nobody@depot"_s, officerPassword, AuthFailure(u"المستخدم غير موجود"_s, u"auth_error"_s)},
        {"wrong password", u"officer@depot"_s, u"Officer#2025"_s,
         AuthFailure(u"كلمة المرور غير صحيحة"_s, u"auth_error"_s)},
        {"password with a leading space", u"officer@depot"_s, u" "_s + officerPassword,
         AuthFailure(u"كلمة المرور غير صحيحة"_s, u"auth_error"_s)},
        {"administrator without a password", AccountSettings::adminLogin(), u"anything6"_s,
         AuthFailure(u"كلمة المرور غير صحيحة"_s, u"auth_error"_s)},
        {"profile without a name", u"noname@depot"_s, officerPassword,
         ValidationFailure(u"بيانات المستخدم غير صحيحة"_s, u"invalid_user_data"_s)},
        {"representative without a college", u"rep@depot"_s, officerPassword,
         ValidationFailure(u"بيانات المستخدم غير صحيحة"_s, u"invalid_user_data"_s)},
        {"monitor with a college", u"monitor@depot"_s, officerPassword,
         ValidationFailure(u"بيانات المستخدم غير صحيحة"_s, u"invalid_user_data"_s)},
        {"an e-mail two profiles hold", u"twice@depot"_s, officerPassword,
         AuthFailure(u"لا يمكن تسجيل الدخول: يوجد في قاعدة البيانات أكثر من حساب بهذا البريد الإلكتروني. "
                     u"استعد نسخة احتياطية سليمة أو راجع مسؤول النظام"_s,
                     u"auth_error"_s)},
        {"unknown stored role", u"odd@depot"_s, officerPassword,
         UnknownFailure(userErrorText(std::invalid_argument("")), u"unknown_error"_s)},
    };
    // Whichever step refuses, the result must be a failed Result with no session stored and no
    // current user set.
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
    // Spaces around the e-mail and upper-case letters still find the profile stored in lower case.
    const Result<User> user = m_services.login->call({u"  Officer@DEPOT "_s, officerPassword});
    ASSERT_TRUE(user) << user.error().toString().toStdString();
    EXPECT_EQ(user->id, m_officerId);
    EXPECT_EQ(user->email.text(), u"officer@depot"_s);
    EXPECT_EQ(user->role, UserRole::ExamOfficer);
    // A successful sign-in both stores the session and sets the current user.
    EXPECT_EQ(m_services.sessions->validUserId(), m_officerId);
    EXPECT_EQ(m_services.auth->currentUser()->id, m_officerId);
}

TEST_F(SignInChainTest, aDatabaseErrorBecomesAServerFailure)
{
    // With the connection closed the lookup fails, and sign-in reports that as a Server failure.
    m_services.database->db().close();
    const Result<User> user = m_services.login->call({u"officer@depot"_s, officerPassword});
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error().kind(), Failure::Kind::Server);
    EXPECT_EQ(user.error().code(), u"server_error"_s);
    // The detailed message carries the database error text after a fixed prefix, while userMessage
    // gives only the generic server text.
    EXPECT_EQ(user.error().message(),
              u"حدث خطأ غير متوقع أثناء تسجيل الدخول: "_s + userErrorText(std::runtime_error("closed")));
    EXPECT_EQ(user.error().userMessage(), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s);
}

TEST_F(SignInChainTest, sessionIsRestoredAfterARestartAndEndsWithSignOut)
{
    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));

    // The second services read the stored session back without another sign-in.
    Services restarted = start();
    ASSERT_TRUE(restarted.auth->currentUser());
    EXPECT_EQ(restarted.auth->currentUser()->id, m_officerId);
    EXPECT_EQ(restarted.getCurrentUser->call()->id, m_officerId);
    EXPECT_TRUE(restarted.auth->hasActiveSession());

    // Signing out through the restarted repository clears both the current user and the stored
    // session, so a further start finds nobody.
    ASSERT_TRUE(LogoutUseCase(restarted.repository).call());
    EXPECT_FALSE(restarted.auth->currentUser());
    EXPECT_FALSE(start().auth->currentUser());
}

TEST_F(SignInChainTest, restoreDropsASessionWhoseProfileIsGoneOrExpired)
{
    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));
    // This uses the real clock rather than a fixed one, so by the time start() runs the session is
    // at least 24 h old and counts as expired.
    m_services.preferences->setInt(SessionStore::sessionTimeKey,
                                   QDateTime::currentDateTime().addSecs(-24 * 3600).toMSecsSinceEpoch());
    EXPECT_FALSE(start().auth->currentUser());
    EXPECT_FALSE(sessionStored());

    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));
    // The session is fresh here, so only the missing profile makes restore drop it.
    m_services.profiles().deleteById(m_officerId);
    EXPECT_FALSE(start().auth->currentUser());
    EXPECT_FALSE(sessionStored());
}

TEST_F(SignInChainTest, currentUserFailsWhenNobodyIsSignedIn)
{
    const Result<User> user = m_services.getCurrentUser->call();
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error(), AuthFailure(u"لا يوجد مستخدم مسجل دخول"_s, u"no_user"_s));
}

TEST_F(SignInChainTest, restoredUserThatIsNoLongerValidIsRefused)
{
    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));
    // Giving the exam officer a college makes the profile invalid for its role.
    LocalProfile profile = *m_services.profiles().getById(m_officerId);
    profile.collegeId = QString::fromLatin1(collegeId);
    m_services.profiles().update(profile);

    // The restored profile is checked again when it is read, so it is refused rather than
    // returned.
    const Result<User> user = start().getCurrentUser->call();
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error(), ValidationFailure(u"بيانات المستخدم غير صحيحة"_s, u"invalid_user_data"_s));
}

TEST_F(SignInChainTest, broadcastsTheSignedInProfileOnEveryChange)
{
    std::vector<std::optional<QString>> seen;
    // Records the id of each emitted user, or nullopt for a sign-out, in emission order.
    QObject::connect(
        m_services.auth.get(), &LocalAuthService::currentUserChanged,
        [&](const std::optional<UserModel>& user) { seen.push_back(user ? std::optional(user->id) : std::nullopt); });
    (void)m_services.auth->signIn(u"officer@depot"_s, officerPassword);
    m_services.auth->restoreSession();
    m_services.auth->signOut();
    // Restoring while already signed in emits again with the same id, so three emissions are
    // expected.
    EXPECT_EQ(seen, (std::vector<std::optional<QString>>{m_officerId, m_officerId, std::nullopt}));
}

TEST_F(SignInChainTest, changesTheSignedInUsersPassword)
{
    const ChangePasswordParams wrongCurrent{u"Officer#2025"_s, u"Newer#2026"_s};
    // With nobody signed in, the change is refused before the current password is looked at.
    EXPECT_EQ(m_services.changePassword->call(wrongCurrent).error(),
              AuthFailure(u"يرجى تسجيل الدخول أولاً"_s, u"auth_error"_s));

    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));
    EXPECT_EQ(m_services.changePassword->call(wrongCurrent).error(),
              AuthFailure(u"كلمة المرور الحالية غير صحيحة"_s, u"auth_error"_s));
    LocalProfile stored = *m_services.profiles().getById(m_officerId);
    // A refused change leaves the stored hash and salt as they were.
    EXPECT_TRUE(verifyPassword(officerPassword, stored.passwordHash, stored.passwordSalt));

    ASSERT_TRUE(m_services.changePassword->call({officerPassword, u"Newer#2026"_s}));
    stored = *m_services.profiles().getById(m_officerId);
    EXPECT_FALSE(verifyPassword(officerPassword, stored.passwordHash, stored.passwordSalt));
    EXPECT_TRUE(verifyPassword(u"Newer#2026"_s, stored.passwordHash, stored.passwordSalt));
    // A successful change stamps updatedAt and keeps the same user signed in.
    EXPECT_TRUE(stored.updatedAt.has_value());
    EXPECT_EQ(m_services.auth->currentUser()->id, m_officerId);
    EXPECT_TRUE(m_services.auth->hasActiveSession());
}

TEST_F(SignInChainTest, changingThePasswordOfAVanishedProfileFails)
{
    ASSERT_TRUE(m_services.login->call({u"officer@depot"_s, officerPassword}));
    m_services.profiles().deleteById(m_officerId);
    // The session outlives the deleted profile, so the change fails at the profile lookup.
    EXPECT_EQ(m_services.changePassword->call({officerPassword, u"Newer#2026"_s}).error(),
              AuthFailure(u"المستخدم غير موجود"_s, u"auth_error"_s));
}

TEST_F(SignInChainTest, setsTheAdministratorsFirstPasswordOnce)
{
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    EXPECT_TRUE(m_services.auth->setInitialAdminPassword(u"First#Pass1"_s));
    EXPECT_TRUE(m_services.auth->isAdminPasswordSet());
    // Setting the first password does not sign the administrator in.
    EXPECT_FALSE(m_services.auth->hasActiveSession());

    // Only the first call succeeds, and the sign-in below shows that the first password was kept.
    EXPECT_FALSE(m_services.auth->setInitialAdminPassword(u"Second#Pass2"_s));
    const Result<User> admin = m_services.login->call({AccountSettings::adminLogin(), u"First#Pass1"_s});
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->role, UserRole::Admin);
}

TEST_F(SignInChainTest, anotherSignedInAccountCannotSetTheAdministratorsFirstPassword)
{
    addProfile(u"second.officer@depot"_s, u"Officer#Pass1"_s);
    ASSERT_TRUE(m_services.login->call({u"second.officer@depot"_s, u"Officer#Pass1"_s}));
    // While another account is signed in, the first administrator password cannot be set; signing
    // out lifts that.
    EXPECT_FALSE(m_services.auth->canSetInitialAdminPassword());
    EXPECT_FALSE(m_services.auth->setInitialAdminPassword(u"Taken#Over1"_s));
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());

    m_services.auth->signOut();
    EXPECT_TRUE(m_services.auth->canSetInitialAdminPassword());
}

TEST_F(SignInChainTest, findsTheAdministratorByItsLoginInAnyLetterCase)
{
    // If this ASSERT fails it returns before anything is changed. The later checks are EXPECTs, so
    // unloadForTests is still reached when one of them fails.
    ASSERT_TRUE(AppConfig::loadFromText(u"ADMIN_LOGIN=Head@Depot"_s));
    // The stored e-mail is lower-case while the configured login is mixed-case, and with an empty
    // password isAdminPasswordSet reads false.
    addProfile(u"head@depot"_s, u""_s, u"admin"_s);
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    EXPECT_TRUE(m_services.auth->setInitialAdminPassword(u"First#Pass1"_s));
    EXPECT_TRUE(m_services.auth->isAdminPasswordSet());
    AppConfig::unloadForTests();
}

TEST_F(SignInChainTest, noAdministratorProfileMeansNoPasswordAndNothingStored)
{
    // The fixture's database already holds an administrator profile under the configured login.
    const LocalProfile admin = *m_services.profiles().getByEmail(AccountSettings::adminLogin());
    m_services.profiles().deleteById(admin.id);
    EXPECT_FALSE(m_services.auth->isAdminPasswordSet());
    // With no profile to write to, setting the first password is refused.
    EXPECT_FALSE(m_services.auth->setInitialAdminPassword(u"First#Pass1"_s));
}
