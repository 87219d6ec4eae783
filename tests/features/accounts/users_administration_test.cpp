/*
 * Tests the user administration use cases (listing, adding, updating and deleting accounts, and
 * resetting passwords) against the local database that UsersFixture prepares with a college, the
 * main administrator's id and helpers such as newUser, added, storedProfile and signInAs. Most
 * tests call a use case, compare the returned Failure's kind, code and message, then read stored
 * profiles or count them to show that a refused call wrote nothing. Tests that load AppConfig
 * unload it right after the calls that need it.
 */
#include "users_fixture.h"

#include <stdexcept>

#include "core/app_config.h"
#include "core/elided_text.h"
#include "core/exceptions.h"

using namespace Qt::StringLiterals;

namespace {

class UsersAdministrationTest : public UsersFixture {
protected:
    // Compares the whole Failure, so kind, message and code must all match, and prints its text
    // form on mismatch; ASSERT_FALSE returns only from this helper, so the caller's loop goes on
    // to the next case.
    void expectFailure(const Result<UserManagement>& result, const Failure& expected, const char* what) const
    {
        ASSERT_FALSE(result) << what;
        EXPECT_EQ(result.error(), expected) << what << ": " << result.error().toString().toStdString();
    }

    // An exam created by the account, so the database refuses its deletion.
    void addExamCreatedBy(const QString& userId) const
    {
        // The row is written directly to the exams table without going through a use case;
        // createdBy is what ties it to the account.
        LocalDatabase& db = m_services.database->db();
        LocalExamsCompanion exam;
        exam.id = u"exam-1"_s;
        exam.subjectName = u"رياضيات"_s;
        exam.studentCount = 20;
        exam.examDate = QDateTime::currentDateTime();
        exam.startTime = u"09:00"_s;
        exam.endTime = u"10:00"_s;
        // The fixture's college id, so the row points at a college that exists.
        exam.collegeId = QString::fromLatin1(collegeId);
        exam.createdBy = userId;
        exam.studyGroup = u"الأولى"_s;
        db.insert(db.exams(), exam);
    }
};

} // namespace

TEST_F(UsersAdministrationTest, refusesAnAccountThatBreaksARuleAndWritesNothing)
{
    // An account with this email exists first so the last two cases reach the duplicate check; the
    // count is taken after it so only refused calls are measured.
    added(newUser(u"taken@depot"_s));
    const qint64 before = profileCount();
    const QString college = QString::fromLatin1(collegeId);
    struct Case {
        const char* what;
        UserManagement user;
        Failure expected;
    };
    // A blank email is required_field, but any other bad form is invalid_email, and the email is
    // not trimmed first: a leading space or trailing newline is refused. Names are trimmed before
    // the 2-to-100 length rule, so " س " counts as one letter. Passwords need eight characters, a
    // digit and a symbol, and "Abcdefg1-" fails the symbol rule, so '-' is not counted as one.
    // Duplicates are found whatever the letter case or role.
    const std::vector<Case> cases{
        {"blank e-mail", newUser(u"  "_s), ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s)},
        {"malformed e-mail", newUser(u"sara@depot@x"_s),
         ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s)},
        {"e-mail with a space around it", newUser(u" sara@depot"_s),
         ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s)},
        {"e-mail with a trailing line break", newUser(u"sara@depot\n"_s),
         ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s)},
        {"blank name", newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, u"   "_s),
         ValidationFailure(u"الاسم الكامل مطلوب"_s, u"required_field"_s)},
        {"one-letter name", newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, u" س "_s),
         ValidationFailure(u"الاسم الكامل يجب أن يكون حرفين على الأقل"_s, u"invalid_length"_s)},
        {"name of 101 letters", newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, QString(101, u'س')),
         ValidationFailure(u"الاسم الكامل يجب أن يكون أقل من 100 حرف"_s, u"invalid_length"_s)},
        {"representative without a college", newUser(u"sara@depot"_s, UserRole::CollegeRep),
         ValidationFailure(u"مندوب الكلية يجب أن يكون مرتبط بكلية"_s, u"college_required"_s)},
        {"representative with an empty college", newUser(u"sara@depot"_s, UserRole::CollegeRep, u""_s),
         ValidationFailure(u"مندوب الكلية يجب أن يكون مرتبط بكلية"_s, u"college_required"_s)},
        {"seven-character password",
         newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, u"سارة علي"_s, u"Abc#123"_s),
         ValidationFailure(u"كلمة المرور يجب أن تكون بطول 8 محارف على الأقل"_s, u"validation_error"_s)},
        {"password without a digit",
         newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, u"سارة علي"_s, u"Abcdefg#"_s),
         ValidationFailure(u"كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"_s, u"validation_error"_s)},
        {"password without a symbol",
         newUser(u"sara@depot"_s, UserRole::ExamOfficer, std::nullopt, u"سارة علي"_s, u"Abcdefg1-"_s),
         ValidationFailure(u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s, u"validation_error"_s)},
        {"taken e-mail in other letters", newUser(u"Taken@Depot"_s),
         ConflictFailure(u"البريد الإلكتروني مستخدم بالفعل لنظام آخر"_s, u"duplicate_user"_s)},
        {"taken e-mail for another role", newUser(u"taken@depot"_s, UserRole::CollegeRep, college),
         ConflictFailure(u"البريد الإلكتروني مستخدم بالفعل لنظام آخر"_s, u"duplicate_user"_s)},
    };
    for (const Case& c : cases)
        expectFailure(m_addUser->call(c.user), c.expected, c.what);
    // None of the refused calls left a profile behind.
    EXPECT_EQ(profileCount(), before);
}

TEST_F(UsersAdministrationTest, aTooShortEMailIsRefusedByTheDatabaseAsAServerError)
{
    const qint64 before = profileCount();
    // "a@b" passes the use case's own email check but is refused when stored, which comes back as
    // server_error with a fixed prefix followed by the underlying text, so only the start of the
    // message is compared.
    const Result<UserManagement> result = m_addUser->call(newUser(u"a@b"_s));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code(), u"server_error"_s);
    EXPECT_TRUE(result.error().message().startsWith(u"حدث خطأ أثناء إضافة مستخدم جديد: "_s));
    EXPECT_EQ(profileCount(), before);
}

TEST_F(UsersAdministrationTest, addsAnAccountWithItsEMailLowerCasedAndAHashedPassword)
{
    // Upper-case letters in the email and spaces around the name show which of the two inputs the
    // use case changes.
    UserManagement rep =
        newUser(u"Rep.One@Depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId), u"  ممثل الكلية "_s);
    rep.collegeName = u"كلية الهندسة"_s;
    const UserManagement created = added(rep);

    // 36 characters is the length of a hyphenated UUID string.
    EXPECT_EQ(created.id.size(), 36);
    EXPECT_EQ(created.email, u"rep.one@depot"_s);
    // The stored name keeps its spaces, so trimming is used only when checking the name's length.
    EXPECT_EQ(created.fullName, u"  ممثل الكلية "_s);
    EXPECT_EQ(created.role, UserRole::CollegeRep);
    EXPECT_EQ(created.collegeName, u"كلية الهندسة"_s);
    EXPECT_FALSE(created.lastLogin);
    const LocalProfile stored = storedProfile(created.id);
    EXPECT_EQ(stored.email, u"rep.one@depot"_s);
    // The stored hash verifies against the plain password with the stored salt, and a new account
    // has no update time.
    EXPECT_TRUE(verifyPassword(userPassword, stored.passwordHash, stored.passwordSalt));
    EXPECT_FALSE(stored.updatedAt);
}

TEST_F(UsersAdministrationTest, anAccountOfAnotherRoleIsStoredWithoutACollege)
{
    // Such an account could never sign in: only a representative belongs to a college.
    UserManagement officer = newUser(u"officer@depot"_s, UserRole::ExamOfficer, QString::fromLatin1(collegeId));
    officer.collegeName = u"كلية الهندسة"_s;
    // The college given for a non-representative role is dropped from both the returned account
    // and the stored row.
    const UserManagement created = added(officer);
    EXPECT_FALSE(created.collegeId);
    EXPECT_FALSE(storedProfile(created.id).collegeId);
    signInAs(u"officer@depot"_s, userPassword);
}

TEST_F(UsersAdministrationTest, everyRoleAddedSignsInWithItsRole)
{
    added(newUser(u"rep@depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId)));
    added(newUser(u"officer@depot"_s, UserRole::ExamOfficer));
    added(newUser(u"monitor@depot"_s, UserRole::ScheduleMonitor));
    struct Case {
        QString email;
        UserRole role;
    };
    // The representative's email is given in upper case, so sign-in matches emails regardless of
    // case.
    for (const Case& c : {Case{u"REP@depot"_s, UserRole::CollegeRep}, Case{u"officer@depot"_s, UserRole::ExamOfficer},
                          Case{u"monitor@depot"_s, UserRole::ScheduleMonitor}}) {
        const Result<User> user = m_services.login->call({c.email, userPassword});
        ASSERT_TRUE(user) << c.email.toStdString() << ": " << user.error().toString().toStdString();
        EXPECT_EQ(user->role, c.role);
    }
}

TEST_F(UsersAdministrationTest, listsEveryAccountWithItsCollegeName)
{
    UserManagement rep = newUser(u"rep@depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId));
    rep.collegeName = u"كلية الهندسة"_s;
    rep = added(rep);
    added(newUser(u"monitor@depot"_s, UserRole::ScheduleMonitor));
    // Written directly through the fixture, bypassing the add checks, so the list meets a profile
    // that has no name and no last login.
    addProfile(u"noname@depot"_s, userPassword, u"exam_officer"_s, std::nullopt, std::nullopt);

    const Result<std::vector<UserManagement>> users = m_getUsers->call();
    ASSERT_TRUE(users);
    // Three accounts added here plus the main administrator.
    ASSERT_EQ(users->size(), 4u);
    // listed dereferences the find result directly, so it is used only for emails that the size
    // check has shown to be present.
    auto listed = [&](const QString& email) { return *std::ranges::find(*users, email, &UserManagement::email); };
    EXPECT_EQ(listed(u"rep@depot"_s).collegeName, u"كلية الهندسة"_s);
    EXPECT_EQ(listed(u"rep@depot"_s), rep);
    // An account with no college is listed under a fixed placeholder college name, and a nameless
    // profile under a fixed placeholder name.
    EXPECT_EQ(listed(u"monitor@depot"_s).collegeName, u"مسؤول النظام"_s);
    EXPECT_EQ(listed(u"monitor@depot"_s).role, UserRole::ScheduleMonitor);
    EXPECT_EQ(listed(AccountSettings::adminLogin()).role, UserRole::Admin);
    EXPECT_EQ(listed(u"noname@depot"_s).fullName, u"غير معروف"_s);
    EXPECT_FALSE(listed(u"noname@depot"_s).lastLogin);
}

// Each account's college name is read as far as a cell shows it, so a college named with millions
// of characters costs the list what a long name does.
TEST_F(UsersAdministrationTest, listsAHugeCollegeNameAsFarAsACellShowsIt)
{
    // A raw UPDATE, outside any use case, so no length rule stops a five-million-character name.
    m_services.database->db().customStatement(u"UPDATE colleges SET name = ? WHERE id = ?"_s,
                                              {QString(5'000'000, u'م'), QString::fromLatin1(collegeId)});
    added(newUser(u"rep@depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId)));

    const Result<std::vector<UserManagement>> users = m_getUsers->call();

    ASSERT_TRUE(users);
    const UserManagement rep = *std::ranges::find(*users, u"rep@depot"_s, &UserManagement::email);
    // The list holds exactly shownCellLength + 1 characters of the name, not the whole stored
    // value.
    EXPECT_EQ(rep.collegeName, QString(shownCellLength + 1, u'م'));
}

TEST_F(UsersAdministrationTest, updatesTheNameRoleAndCollegeOfAnAccount)
{
    UserManagement user = added(newUser(u"officer@depot"_s));
    user.fullName = u"سارة محمود"_s;
    user.role = UserRole::CollegeRep;
    user.collegeId = QString::fromLatin1(collegeId);
    // Resetting the optional leaves the password out of the update, so the stored hash must still
    // verify against the original password.
    user.password.reset();

    const Result<UserManagement> updated = m_updateUser->call(user);
    ASSERT_TRUE(updated) << updated.error().toString().toStdString();
    EXPECT_EQ(updated->collegeName, u"كلية الهندسة"_s);
    // The update keeps the creation time and sets the update time.
    EXPECT_EQ(updated->createdAt, storedProfile(user.id).createdAt);
    const LocalProfile stored = storedProfile(user.id);
    EXPECT_EQ(stored.fullName, u"سارة محمود"_s);
    EXPECT_EQ(stored.role, u"college_rep"_s);
    EXPECT_EQ(stored.collegeId, QString::fromLatin1(collegeId));
    EXPECT_TRUE(stored.updatedAt);
    EXPECT_TRUE(verifyPassword(userPassword, stored.passwordHash, stored.passwordSalt));

    // Changing to a monitor clears the stored college; a repeated identical update still succeeds
    // and returns the placeholder college name.
    user.role = UserRole::ScheduleMonitor;
    ASSERT_TRUE(m_updateUser->call(user));
    EXPECT_FALSE(storedProfile(user.id).collegeId);
    EXPECT_EQ(m_updateUser->call(user)->collegeName, u"مسؤول النظام"_s);
}

TEST_F(UsersAdministrationTest, refusedUpdatesKeepTheAccountAsItWas)
{
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    added(newUser(u"other@depot"_s));
    // The main administrator is looked up by the configured admin login and turned into a
    // UserManagement with no college name.
    const LocalProfile admin = *m_services.profiles().getByEmail(AccountSettings::adminLogin());
    UserManagement mainAdmin = UserManagementModel::fromProfile(admin, std::nullopt);
    mainAdmin.role = UserRole::ExamOfficer;
    UserManagement unknown = officer;
    unknown.id = u"no-such-id"_s;
    UserManagement toMissingCollege = officer;
    toMissingCollege.email = u"officer.new@depot"_s;
    toMissingCollege.role = UserRole::CollegeRep;
    // The email is also changed to an unused one, so the duplicate check passes and the failure
    // comes from the missing college, whose error text reaches the message through userErrorText.
    toMissingCollege.collegeId = u"no-such-college"_s;
    UserManagement toTakenEmail = officer;
    // Upper-case letters show that the duplicate check on update ignores case.
    toTakenEmail.email = u"OTHER@depot"_s;

    struct Case {
        const char* what;
        UserManagement user;
        QString code;
        QString message; // empty: only the start is checked
    };
    const std::vector<Case> cases{
        {"main administrator's role", mainAdmin, u"permission_denied"_s,
         u"لا يمكن تغيير دور حساب المسؤول الرئيسي للنظام"_s},
        {"unknown account", unknown, u"user_not_found"_s, u"المستخدم غير موجود لتعديله"_s},
        {"e-mail of another account", toTakenEmail, u"duplicate_user"_s,
         u"البريد الإلكتروني الجديد مستخدم بالفعل من مستخدم آخر"_s},
        {"college that does not exist", toMissingCollege, u"server_error"_s,
         u"حدث خطأ أثناء تحديث بيانات المستخدم: "_s + userErrorText(std::runtime_error("no such college"))},
    };
    // Stored rows are compared only after every case has run, so a write by any of them would show
    // in the checks below.
    for (const Case& c : cases) {
        const Result<UserManagement> result = m_updateUser->call(c.user);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().code(), c.code) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(result.error().message().startsWith(u"حدث خطأ أثناء تحديث بيانات المستخدم: "_s)) << c.what;
        } else {
            EXPECT_EQ(result.error().message(), c.message) << c.what;
        }
    }
    // The officer's row is the same whether read by id or by its old email, keeps its role and has
    // no update time; the administrator's row equals the one read before.
    EXPECT_EQ(storedProfile(officer.id), *m_services.profiles().getByEmail(u"officer@depot"_s));
    EXPECT_EQ(storedProfile(officer.id).role, u"exam_officer"_s);
    EXPECT_FALSE(storedProfile(officer.id).updatedAt);
    EXPECT_EQ(storedProfile(admin.id), admin);
}

TEST_F(UsersAdministrationTest, theMainAdministratorKeepsItsRoleButChangesItsName)
{
    const LocalProfile admin = *m_services.profiles().getByEmail(AccountSettings::adminLogin());
    UserManagement mainAdmin = UserManagementModel::fromProfile(admin, std::nullopt);
    // Renaming the main administrator is allowed; only a change of its role is refused.
    mainAdmin.fullName = u"رئيس المركز"_s;
    ASSERT_TRUE(m_updateUser->call(mainAdmin));
    EXPECT_EQ(storedProfile(admin.id).fullName, u"رئيس المركز"_s);
    EXPECT_EQ(storedProfile(admin.id).role, u"admin"_s);
}

TEST_F(UsersAdministrationTest, deletesAnOrdinaryAccountAndRefusesTheProtectedOnes)
{
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    const UserManagement author = added(newUser(u"author@depot"_s));
    // The exam ties the author to an exam, so deleting the author fails with dependency_exists
    // instead of a server error.
    addExamCreatedBy(author.id);
    const qint64 before = profileCount();

    struct Case {
        const char* what;
        QString userId;
        Failure expected; // an empty message: only the start is checked
    };
    // Kinds differ as well as codes (an unknown id gives a ServerFailure, no id a
    // ValidationFailure), so kind is compared on its own as well as code and message.
    const std::vector<Case> cases{
        {"main administrator", m_adminId,
         PermissionFailure(u"لا يمكن حذف حساب المسؤول الرئيسي للنظام"_s, u"permission_denied"_s)},
        {"unknown account", u"no-such-id"_s, ServerFailure(u"المستخدم المراد حذفه غير موجود"_s, u"user_not_found"_s)},
        {"no id", u""_s, ValidationFailure(u"معرف المستخدم مطلوب"_s, u"required_field"_s)},
        {"account that created exams", author.id,
         BusinessLogicFailure(u"لا يمكن حذف المستخدم لوجود امتحانات مسجلة باسمه"_s, u"dependency_exists"_s)},
    };
    for (const Case& c : cases) {
        const Result<void> result = m_deleteUser->call({c.userId});
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().kind(), c.expected.kind()) << c.what;
        EXPECT_EQ(result.error().code(), c.expected.code()) << c.what;
        if (c.expected.message().isEmpty()) {
            EXPECT_TRUE(result.error().message().startsWith(u"حدث خطأ أثناء حذف حساب المستخدم: "_s)) << c.what;
        } else {
            EXPECT_EQ(result.error().message(), c.expected.message()) << c.what;
        }
    }
    EXPECT_EQ(profileCount(), before);

    // After the refusals, deleting an ordinary account succeeds and its profile is gone.
    ASSERT_TRUE(m_deleteUser->call({officer.id}));
    EXPECT_FALSE(m_services.profiles().getById(officer.id));
}

TEST_F(UsersAdministrationTest, anotherAdministratorCannotDeleteItselfButMayDeleteOthers)
{
    // A second admin-role account is used so that the refusal for deleting the signed-in account
    // is reached, not the one for the main administrator.
    const UserManagement second = added(newUser(u"second.admin@depot"_s, UserRole::Admin));
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    signInAs(u"second.admin@depot"_s, userPassword);

    const Result<void> own = m_deleteUser->call({second.id});
    ASSERT_FALSE(own);
    EXPECT_EQ(own.error(), PermissionFailure(u"لا يمكن حذف الحساب المسجل الدخول به حالياً"_s, u"permission_denied"_s));
    EXPECT_TRUE(m_services.profiles().getById(second.id));
    EXPECT_TRUE(m_deleteUser->call({officer.id}));
}

TEST_F(UsersAdministrationTest, onlyASignedInAdministratorAdministersUsers)
{
    added(newUser(u"officer@depot"_s));
    // Every use case gives this same failure, both for a signed-in non-admin and with nobody
    // signed in.
    const Failure denied = PermissionFailure(u"هذه العملية متاحة لمدير النظام فقط"_s, u"permission_denied"_s);
    auto expectAllDenied = [&](const char* who) {
        EXPECT_EQ(m_getUsers->call().error(), denied) << who;
        EXPECT_EQ(m_addUser->call(newUser(u"new@depot"_s)).error(), denied) << who;
        EXPECT_EQ(m_updateUser->call(newUser(u"officer@depot"_s)).error(), denied) << who;
        // Even deleting the main administrator yields this failure, so the role check runs before
        // the main-administrator check.
        EXPECT_EQ(m_deleteUser->call({m_adminId}).error(), denied) << who;
        EXPECT_EQ(m_resetPassword->call({AccountSettings::adminLogin()}).error(), denied) << who;
    };
    signInAs(u"officer@depot"_s, userPassword);
    expectAllDenied("exams officer");
    m_services.auth->signOut();
    expectAllDenied("nobody signed in");
    EXPECT_FALSE(m_services.profiles().getByEmail(u"new@depot"_s));
}

TEST_F(UsersAdministrationTest, aResetGivesTheConfiguredPasswordUnderANewSalt)
{
    // RESET_PASSWORD in the config is the password each reset sets; the mixed-case email shows
    // that reset finds the account regardless of case.
    ASSERT_TRUE(AppConfig::loadFromText(u"RESET_PASSWORD=Given#Again7"_s));
    const UserManagement officer = added(newUser(u"officer@depot"_s));

    ASSERT_TRUE(m_resetPassword->call({u"Officer@Depot"_s}));
    const LocalProfile first = storedProfile(officer.id);
    ASSERT_TRUE(m_resetPassword->call({u"officer@depot"_s}));
    const LocalProfile second = storedProfile(officer.id);
    AppConfig::unloadForTests();

    // Two resets to the same password draw different salts and so give different hashes, and the
    // old password no longer signs in.
    EXPECT_NE(first.passwordSalt, second.passwordSalt);
    EXPECT_NE(first.passwordHash, second.passwordHash);
    EXPECT_TRUE(verifyPassword(u"Given#Again7"_s, second.passwordHash, second.passwordSalt));
    EXPECT_FALSE(m_services.login->call({u"officer@depot"_s, userPassword}));
    EXPECT_TRUE(m_services.login->call({u"officer@depot"_s, u"Given#Again7"_s}));
}

TEST_F(UsersAdministrationTest, refusedResetsSayWhyAndChangeNothing)
{
    const UserManagement officer = added(newUser(u"officer@depot"_s));
    const LocalProfile before = storedProfile(officer.id);
    struct Case {
        const char* what;
        QString resetPassword; // empty: the default setting
        QString email;
        Failure expected;
    };
    // Missing and unknown emails are refused before any password rule; a configured password
    // lacking a digit or a symbol comes back as server_error, with the rule's text after the
    // local-reset prefix.
    const std::vector<Case> cases{
        {"no e-mail", {}, u""_s, ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s)},
        {"unknown e-mail",
         {},
         u"gone@depot"_s,
         ServerFailure(u"المستخدم غير موجود لإعادة تعيين كلمة المرور"_s, u"user_not_found"_s)},
        {"reset password without a digit", u"NoDigits#Here"_s, u"officer@depot"_s,
         ServerFailure(u"حدث خطأ أثناء إعادة تعيين كلمة المرور محلياً: "
                       u"كلمة المرور الجديدة يجب أن تحتوي على رقم واحد على الأقل"_s,
                       u"server_error"_s)},
        {"reset password without a symbol", u"NoSymbol123"_s, u"officer@depot"_s,
         ServerFailure(u"حدث خطأ أثناء إعادة تعيين كلمة المرور محلياً: "
                       u"كلمة المرور الجديدة يجب أن تحتوي على رمز واحد على الأقل"_s,
                       u"server_error"_s)},
    };
    for (const Case& c : cases) {
        // Only cases with a reset password load the config, and it is unloaded after each call, so
        // every case starts without a loaded setting.
        if (!c.resetPassword.isEmpty()) {
            ASSERT_TRUE(AppConfig::loadFromText(u"RESET_PASSWORD="_s + c.resetPassword));
        }
        const Result<void> result = m_resetPassword->call({c.email});
        AppConfig::unloadForTests();
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error(), c.expected) << c.what << ": " << result.error().toString().toStdString();
    }
    // No refused reset changed the officer's row.
    EXPECT_EQ(storedProfile(officer.id), before);
}

TEST_F(UsersAdministrationTest, theUsersModelReadsTheSameFromARowAsFromItsMap)
{
    const UserManagement rep = added(newUser(u"rep@depot"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId)));
    // fromProfile takes the college name from its caller, not from the row.
    const UserManagementModel fromRow = UserManagementModel::fromProfile(storedProfile(rep.id), u"كلية الهندسة"_s);
    EXPECT_EQ(UserManagementModel::fromJson(fromRow.toJson()), fromRow);

    QVariantMap map = fromRow.toJson();
    map.insert(u"role"_s, u"superuser"_s);
    // Unlike UserModel::toEntity, an unknown role text does not throw here; the role read is
    // CollegeRep.
    EXPECT_EQ(UserManagementModel::fromJson(map).role, UserRole::CollegeRep);
    // The text form shows the role by its display label and the college by its name.
    EXPECT_EQ(fromRow.toString(),
              u"UserManagement(id: "_s + rep.id + u", email: rep@depot, role: مندوب الكلية, college: كلية الهندسة)"_s);
}
