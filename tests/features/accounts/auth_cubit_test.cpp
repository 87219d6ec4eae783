/*
 * Drives the accounts cubit through sign-in, restart, sign-out, failed sign-ins, password changes
 * and the administrator's first-password questions, over the fixture's database and preferences
 * files. A recorder connected to the cubit's stateChanged signal collects each emitted state in
 * order. Each test can then compare the whole emitted sequence against an expected list, usually a
 * loading state followed by one outcome. A restart is played by start(), which wires a second set
 * of services over the same files, so a session written by one set must be found by the other.
 */
#include "auth_fixture.h"

#include <ostream>
#include <typeinfo>

#include <QDir>
#include <QFile>

#include "core/account_settings.h"
#include "core/disk_fault.h"

using namespace Qt::StringLiterals;

// Readable states in failure output; found by argument-dependent look-up on the variant.
void PrintTo(const AuthState& state, std::ostream* out)
{
    // Each alternative becomes text: Authenticated shows its user, AuthError shows its message and
    // code, and any other state falls back to typeid's implementation-defined name, which is
    // enough to tell the payload-free states apart.
    const QString text = std::visit(
        [](const auto& s) -> QString {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Authenticated>)
                return u"Authenticated("_s + s.user.toString() + u")"_s;
            else if constexpr (std::is_same_v<S, AuthError>)
                return u"AuthError("_s + s.message + u", "_s + s.code + u")"_s;
            else
                return QString::fromLatin1(typeid(S).name());
        },
        state);
    *out << text.toStdString();
}

namespace {

// Each test starts with one profile stored under officer@depot with officerPassword, in the
// addProfile default exam-officer role, next to the college the base fixture inserts.
class AuthCubitTest : public AuthFixture {
protected:
    AuthCubitTest() { addProfile(u"officer@depot"_s, officerPassword); }

    // Records every state the cubit emits from now on.
    void record(AuthCubit& cubit)
    {
        m_states.clear();
        // Dropping the previous connection matters when record() moves to another cubit, as after
        // start(): without it the old cubit would keep appending to the same list.
        QObject::disconnect(m_recording);
        // The lambda reads the cubit's state when the signal fires, so each entry is the state
        // after that change; Qt drops the connection when the cubit is destroyed.
        m_recording =
            QObject::connect(&cubit, &AuthCubit::stateChanged, [this, &cubit] { m_states.push_back(cubit.state()); });
    }

    // Converts the user the auth service now holds into the entity an Authenticated state carries;
    // the result is dereferenced directly, so call this only after a successful sign-in.
    [[nodiscard]] static User signedIn(const Services& services) { return services.auth->currentUser()->toEntity(); }

    // States emitted since the last record() call, oldest first.
    std::vector<AuthState> m_states;
    // The live stateChanged connection, kept so the next record() can drop it.
    QMetaObject::Connection m_recording;
};

} // namespace

TEST_F(AuthCubitTest, startsInitialAndFindsNobodyWithoutASession)
{
    // A fresh cubit holds AuthInitial before anything is asked; with no stored session,
    // checkAuthStatus then emits loading followed by Unauthenticated.
    EXPECT_EQ(m_services.cubit->state(), AuthState(AuthInitial{}));
    record(*m_services.cubit);
    m_services.cubit->checkAuthStatus();
    EXPECT_EQ(m_states, (std::vector<AuthState>{AuthLoading{}, Unauthenticated{}}));
}

TEST_F(AuthCubitTest, signsInRestoresAfterRestartAndSignsOut)
{
    record(*m_services.cubit);
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    // The expected Authenticated value comes from the service itself, so the comparison does not
    // depend on how profile columns map onto the user entity.
    const User user = signedIn(m_services);
    EXPECT_EQ(m_states, (std::vector<AuthState>{AuthLoading{}, Authenticated{user}}));

    // The restarted set can report the user only if the sign-in wrote the session to the
    // preferences file.
    Services restarted = start();
    record(*restarted.cubit);
    restarted.cubit->checkAuthStatus();
    EXPECT_EQ(m_states, (std::vector<AuthState>{AuthLoading{}, Authenticated{user}}));

    record(*restarted.cubit);
    restarted.cubit->logout();
    EXPECT_EQ(m_states, (std::vector<AuthState>{AuthLoading{}, Unauthenticated{}}));

    // A third set after sign-out shows the session was removed from the file, not only from the
    // running cubit.
    Services afterSignOut = start();
    afterSignOut.cubit->checkAuthStatus();
    EXPECT_EQ(afterSignOut.cubit->state(), AuthState(Unauthenticated{}));
}

TEST_F(AuthCubitTest, failedSignInShowsTheUserMessageAndCode)
{
    struct Case {
        QString email;
        QString password;
        AuthError expected;
    };
    // A wrong password for a known profile, a three-character password, and an empty e-mail; each
    // expects its own Arabic message and code after the loading state, and the short-password
    // message names a sign-in minimum of 6 characters.
    const std::vector<Case> cases{
        {u"officer@depot"_s, u"Wrong#2024"_s, {u"كلمة المرور غير صحيحة"_s, u"auth_error"_s}},
        {u"officer@depot"_s, u"123"_s, {u"كلمة المرور يجب أن تكون 6 أحرف على الأقل."_s, u"invalid_password"_s}},
        {u""_s, officerPassword, {u"هذا الحقل مطلوب."_s, u"required_field"_s}},
    };
    for (const Case& c : cases) {
        record(*m_services.cubit);
        m_services.cubit->login(c.email, c.password);
        // The e-mail is streamed on failure to tell the cases apart.
        EXPECT_EQ(m_states, (std::vector<AuthState>{AuthLoading{}, c.expected})) << c.email.toStdString();
    }
}

TEST_F(AuthCubitTest, passwordChangeAnswersWithoutChangingTheState)
{
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    // changePassword answers with a bool rather than a state; the state after sign-in is kept to
    // show that neither the refused nor the accepted change alters it.
    const AuthState before = m_services.cubit->state();
    record(*m_services.cubit);
    // Refused because the current password is wrong; the accepted change that follows gives the
    // real one.
    EXPECT_FALSE(m_services.cubit->changePassword(u"Wrong#2024"_s, u"Newer#2026"_s));
    EXPECT_TRUE(m_services.cubit->changePassword(officerPassword, u"Newer#2026"_s));
    EXPECT_TRUE(m_states.empty());
    EXPECT_EQ(m_services.cubit->state(), before);
}

TEST_F(AuthCubitTest, failedSignOutShowsAnError)
{
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    // A folder in place of the preferences file makes clearing the session fail.
    const QString preferencesFile = m_services.preferences->filePath();
    // The file is removed before the folder is made because mkdir fails on a path that already
    // exists; either failed step stops the test.
    ASSERT_TRUE(QFile::remove(preferencesFile));
    ASSERT_TRUE(QDir().mkdir(preferencesFile));
    record(*m_services.cubit);
    m_services.cubit->logout();
    // The expected message joins the sign-out prefix to the text DiskFault gives for something in
    // the way at that path, so the test follows that wording instead of copying it.
    const QString inTheWay = DiskFault{DiskFaultKind::InTheWay, preferencesFile}.userText();
    EXPECT_EQ(m_states, (std::vector<AuthState>{
                            AuthLoading{}, AuthError{u"حدث خطأ أثناء تسجيل الخروج: "_s + inTheWay, u"disk_error"_s}}));
}

TEST_F(AuthCubitTest, answersTheFirstPasswordQuestionsWithoutEmittingAState)
{
    AuthCubit& cubit = *m_services.cubit;
    record(cubit);
    // The administrator's account starts without a password, so setting the first one is allowed.
    EXPECT_FALSE(cubit.isAdminPasswordSet());
    EXPECT_EQ(cubit.adminAccount(), AuthCubit::AdminAccount::WithoutPassword);
    EXPECT_TRUE(cubit.canSetInitialAdminPassword());

    EXPECT_TRUE(cubit.setInitialAdminPassword(u"Admin#2024"_s));
    EXPECT_TRUE(cubit.isAdminPasswordSet());
    EXPECT_EQ(cubit.adminAccount(), AuthCubit::AdminAccount::WithPassword);
    EXPECT_FALSE(cubit.canSetInitialAdminPassword());
    // A second first-password call is refused; the later sign-in with the first password shows the
    // refusal left it in place.
    EXPECT_FALSE(cubit.setInitialAdminPassword(u"Other#2024"_s)) << "the first password is set once";
    // Neither the questions nor setting the first password emit any state.
    EXPECT_TRUE(m_states.empty());

    cubit.login(u"chief@depot"_s, u"Admin#2024"_s);
    EXPECT_TRUE(std::holds_alternative<Authenticated>(cubit.state())) << "the first password stayed";
}

TEST_F(AuthCubitTest, aSignedInOfficerMayNotSetTheAdministratorsFirstPassword)
{
    AuthCubit& cubit = *m_services.cubit;
    cubit.login(u"officer@depot"_s, officerPassword);
    // A signed-in officer is refused although the administrator still has no password, and the
    // refused call leaves it unset.
    EXPECT_FALSE(cubit.canSetInitialAdminPassword());
    EXPECT_FALSE(cubit.setInitialAdminPassword(u"Admin#2024"_s));
    EXPECT_FALSE(cubit.isAdminPasswordSet());
}

TEST_F(AuthCubitTest, onlyTheMainAdministratorOnTheDefaultPasswordIsWarned)
{
    AuthCubit& cubit = *m_services.cubit;
    // The administrator gets the default password so that the warning can apply at all.
    ASSERT_TRUE(cubit.setInitialAdminPassword(AccountSettings::defaultAdminPassword()));
    EXPECT_FALSE(cubit.signedInWithDefaultAdminPassword()) << "nobody is signed in";

    cubit.login(u"officer@depot"_s, officerPassword);
    EXPECT_FALSE(cubit.signedInWithDefaultAdminPassword());

    // The administrator login, upper-cased, still signs in and still counts as the administrator
    // for the warning.
    cubit.login(AccountSettings::adminLogin().toUpper(), AccountSettings::defaultAdminPassword());
    EXPECT_TRUE(cubit.signedInWithDefaultAdminPassword());

    // Once the password leaves the default the answer is false, and asking a second time gives
    // false again.
    ASSERT_TRUE(cubit.changePassword(AccountSettings::defaultAdminPassword(), u"Fresh#2025"_s));
    EXPECT_FALSE(cubit.signedInWithDefaultAdminPassword());
    EXPECT_FALSE(cubit.signedInWithDefaultAdminPassword()) << "asked again, the answer stays";

    // Changing back to the default is accepted and the warning returns, so the answer follows the
    // current password rather than a flag set at sign-in.
    ASSERT_TRUE(cubit.changePassword(u"Fresh#2025"_s, AccountSettings::defaultAdminPassword()));
    EXPECT_TRUE(cubit.signedInWithDefaultAdminPassword()) << "back on the default password";
}

TEST_F(AuthCubitTest, aFailedPasswordQuestionReadsAsTheSafeAnswer)
{
    AuthCubit& cubit = *m_services.cubit;
    ASSERT_TRUE(cubit.setInitialAdminPassword(AccountSettings::defaultAdminPassword()));
    cubit.login(AccountSettings::adminLogin(), AccountSettings::defaultAdminPassword());
    ASSERT_TRUE(cubit.signedInWithDefaultAdminPassword());

    // With the profiles table gone every profile lookup fails; each question must then answer the
    // way that grants nothing: no password set, no first password allowed, and no default-password
    // warning.
    m_services.database->db().customStatement(u"DROP TABLE profiles"_s);
    EXPECT_FALSE(cubit.isAdminPasswordSet());
    EXPECT_EQ(cubit.adminAccount(), AuthCubit::AdminAccount::WithoutPassword);
    EXPECT_FALSE(cubit.canSetInitialAdminPassword());
    EXPECT_FALSE(cubit.setInitialAdminPassword(u"Admin#2024"_s));
    EXPECT_FALSE(cubit.signedInWithDefaultAdminPassword());
}
