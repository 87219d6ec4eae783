/*
 * Tests the DAOs and the query layer on a fixture database. It covers profile lookups and partial
 * updates, replacing and deleting rows of colleges, halls, exam types and courses, and deletes
 * refused by references. For exams it covers deleting one together with its allocations in a
 * single transaction with rollback, and listing exams over a range of days with their allocations
 * and shortened college names, even when another connection writes between the two reads. Typed
 * selects with filters, ordering, limits and left outer joins follow. The last tests cover raw
 * statements: bound values, reading columns by name, and running the same SQL again inside its own
 * row loop.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include <QTest>

#include "core/elided_text.h"
#include "database_fixture.h"

namespace {

// Builds a profile that passes the insert check, with fixed hash, salt, name and the exam_officer
// role; the college stays null unless one is given.
LocalProfilesCompanion profile(const QString& id, const QString& email,
                               const std::optional<QString>& collegeId = std::nullopt)
{
    LocalProfilesCompanion p;
    p.id = id;
    p.email = email;
    p.passwordHash = QStringLiteral("hash");
    p.passwordSalt = QStringLiteral("salt");
    p.fullName = QStringLiteral("Full Name");
    p.role = QStringLiteral("exam_officer");
    p.collegeId = collegeId;
    return p;
}

TEST(ProfilesDao, readsByIdAndByExactEmail)
{
    DatabaseFixture f;
    ProfilesDao& dao = f.db->profilesDao();
    dao.insert(profile(QStringLiteral("p1"), QStringLiteral("one@x.yz")));
    EXPECT_EQ(dao.getById(QStringLiteral("p1"))->email, QStringLiteral("one@x.yz"));
    EXPECT_EQ(dao.getById(QStringLiteral("nope")), std::nullopt);
    EXPECT_TRUE(dao.getByEmail(QStringLiteral("one@x.yz")).has_value());
    // getByEmail matches letter case exactly.
    EXPECT_EQ(dao.getByEmail(QStringLiteral("ONE@x.yz")), std::nullopt) << "letter case counts";
    // The engine accepts a second profile with the same e-mail.
    dao.insert(profile(QStringLiteral("p2"), QStringLiteral("one@x.yz")));
    try {
        (void)dao.getByEmail(QStringLiteral("one@x.yz"));
        FAIL() << "no error";
    } catch (const TooManyElementsError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Too many elements"));
    }
}

TEST(ProfilesDao, updatePasswordChangesOnlyHashSaltAndUpdatedAt)
{
    DatabaseFixture f;
    ProfilesDao& dao = f.db->profilesDao();
    dao.insert(profile(QStringLiteral("p1"), QStringLiteral("one@x.yz")));
    const LocalProfile before = *dao.getById(QStringLiteral("p1"));
    // updatePassword returns how many rows it changed; an unknown id gives 0 and leaves the stored
    // row untouched.
    EXPECT_EQ(dao.updatePassword(QStringLiteral("nope"), QStringLiteral("h2"), QStringLiteral("s2")), 0);
    EXPECT_EQ(*dao.getById(QStringLiteral("p1")), before);
    EXPECT_EQ(dao.updatePassword(QStringLiteral("p1"), QStringLiteral("h2"), QStringLiteral("s2")), 1);
    const LocalProfile after = *dao.getById(QStringLiteral("p1"));
    EXPECT_EQ(after.passwordHash, QStringLiteral("h2"));
    EXPECT_EQ(after.passwordSalt, QStringLiteral("s2"));
    ASSERT_TRUE(after.updatedAt.has_value());
    // updatedAt is set to the current time, within five seconds.
    EXPECT_LE(qAbs(after.updatedAt->toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()), 5);
    EXPECT_EQ(after.email, before.email);
    EXPECT_EQ(after.fullName, before.fullName);
    EXPECT_EQ(after.role, before.role);
    // Only the hash, the salt and updatedAt change; every other column keeps its old value.
    EXPECT_EQ(after.createdAt, before.createdAt);
}

TEST(ProfilesDao, updateReplacesTheWholeRowAndDeleteCounts)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    ProfilesDao& dao = f.db->profilesDao();
    dao.insert(profile(QStringLiteral("p1"), QStringLiteral("one@x.yz"), QStringLiteral("c1")));
    LocalProfile row = *dao.getById(QStringLiteral("p1"));
    row = row.copyWith({.role = QStringLiteral("college_rep"),
                        .fullName = std::optional<QString>(),
                        .collegeId = std::optional<QString>()});
    // update writes the whole row, so the stored row must then equal the changed one member for
    // member.
    EXPECT_TRUE(dao.update(row));
    EXPECT_EQ(*dao.getById(QStringLiteral("p1")), row);
    LocalProfile gone = row;
    gone.id = QStringLiteral("gone");
    // Updating an id that is not stored gives false, and deleteById gives 0 for it.
    EXPECT_FALSE(dao.update(gone));
    EXPECT_EQ(dao.deleteById(QStringLiteral("gone")), 0);
    EXPECT_EQ(dao.deleteById(QStringLiteral("p1")), 1);
    EXPECT_TRUE(dao.getAll().empty());
}

TEST(ProfilesDao, aProfileNamedByAnExamCannotBeDeleted)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.db->profilesDao().insert(profile(QStringLiteral("p1"), QStringLiteral("one@x.yz")));
    // created_by is bound as a parameter, so the exam refers to p1 and the delete below is refused
    // by the engine.
    f.db->customStatement(QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, "
                                         "end_time, college_id, study_group, created_by) "
                                         "VALUES ('e', 'S', 1, 0, '09:00', '10:00', 'c1', 'g', ?)"),
                          {QStringLiteral("p1")});
    EXPECT_THROW(f.db->profilesDao().deleteById(QStringLiteral("p1")), SqliteError);
    EXPECT_EQ(f.count(QStringLiteral("profiles")), 1);
}

// The lists read a name as far as a table cell shows it, and one character more to tell it goes on.
TEST(CollegesHallsDao, listsReadAHugeNameOnlyAsFarAsACellShowsIt)
{
    DatabaseFixture f;
    // A five-million-character name shows that the lists read only part of a long name.
    f.addCollege(QStringLiteral("b"), QString(5'000'000, u'م'));
    f.addCollege(QStringLiteral("a"), QStringLiteral("أ"));
    CollegesHallsDao& dao = f.db->collegesHallsDao();

    const std::vector<LocalCollege> byName = dao.collegesByName();
    const std::vector<CollegeWithCounts> withCounts = dao.getCollegesWithCounts();

    ASSERT_EQ(byName.size(), 2u);
    ASSERT_EQ(withCounts.size(), 2u);
    // Ordering by name puts أ before م.
    EXPECT_EQ(byName[0].name, QStringLiteral("أ"));
    EXPECT_EQ(byName[1].name, QString(shownCellLength + 1, u'م'));
    // Both lists cut the name to shownCellLength + 1 characters and add no ellipsis, unlike the
    // college name given with an exam.
    EXPECT_EQ(withCounts[1].college.name, QString(shownCellLength + 1, u'م'));
}

TEST(CollegesHallsDao, updateCollegeKeepsCreatedAtAndUnknownIdsGiveFalse)
{
    DatabaseFixture f;
    CollegesHallsDao& dao = f.db->collegesHallsDao();
    LocalCollegesCompanion c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Old");
    c.createdAt = QDateTime::fromSecsSinceEpoch(1000);
    dao.insertCollege(c);
    const LocalCollege row = dao.collegesByName().front();
    EXPECT_TRUE(dao.updateCollege(row.copyWith({.name = QStringLiteral("New")})));
    const LocalCollege stored = dao.collegesByName().front();
    EXPECT_EQ(stored.name, QStringLiteral("New"));
    // A createdAt of 1000 set at insert survives updateCollege.
    EXPECT_EQ(stored.createdAt.toSecsSinceEpoch(), 1000);
    // An empty Filter() matches every row, so this deletes all colleges and the next update finds
    // nothing.
    f.db->deleteWhere(f.db->colleges(), Filter());
    EXPECT_FALSE(dao.updateCollege(stored));
}

TEST(CollegesHallsDao, aReferencedCollegeStays)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    LocalCoursesCompanion course;
    course.id = QStringLiteral("k");
    course.courseCode = QStringLiteral("C");
    course.name = QStringLiteral("N");
    course.levelName = QStringLiteral("L");
    course.programName = QStringLiteral("P");
    course.collegeId = QStringLiteral("c1");
    f.db->coursesDao().insert(course);
    // The course's reference blocks the delete; once the course is gone, the same delete removes
    // one row.
    EXPECT_THROW(f.db->collegesHallsDao().deleteCollege(QStringLiteral("c1")), SqliteError);
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 1);
    EXPECT_EQ(f.db->coursesDao().deleteById(QStringLiteral("k")), 1);
    EXPECT_EQ(f.db->collegesHallsDao().deleteCollege(QStringLiteral("c1")), 1);
}

TEST(CollegesHallsDao, hallsInsertUpdateAndDelete)
{
    DatabaseFixture f;
    CollegesHallsDao& dao = f.db->collegesHallsDao();
    LocalHallsCompanion h;
    h.id = QStringLiteral("h1");
    h.name = QStringLiteral("Hall");
    h.totalSeats = 30;
    dao.insertHall(h);
    LocalHall row = f.db->select(f.db->halls()).get().front();
    // priority was left out at insert and defaults to 0.
    EXPECT_EQ(row.priority, 0);
    // updateHall writes both changed columns, totalSeats and priority.
    EXPECT_TRUE(dao.updateHall(row.copyWith({.totalSeats = 45, .priority = 2})));
    row = f.db->select(f.db->halls()).get().front();
    EXPECT_EQ(row.totalSeats, 45);
    EXPECT_EQ(row.priority, 2);
    EXPECT_EQ(dao.deleteHall(QStringLiteral("h1")), 1);
}

TEST(ExamTypesDao, updateWritesANullCreationTime)
{
    DatabaseFixture f;
    ExamTypesDao& dao = f.db->examTypesDao();
    LocalExamTypesCompanion t;
    t.id = QStringLiteral("t");
    t.name = QStringLiteral("Type");
    dao.insert(t);
    LocalExamType row = dao.getAll().front();
    ASSERT_TRUE(row.createdAt.has_value());
    row.createdAt = std::nullopt;
    // update writes the null createdAt instead of keeping the stored value.
    EXPECT_TRUE(dao.update(row));
    EXPECT_EQ(dao.getAll().front().createdAt, std::nullopt);
    EXPECT_EQ(dao.deleteById(QStringLiteral("t")), 1);
}

TEST(CoursesDao, replacesACourseWhoseCollegeIsNull)
{
    DatabaseFixture f;
    LocalCoursesCompanion course;
    course.id = QStringLiteral("k");
    course.courseCode = QStringLiteral("C");
    course.name = QStringLiteral("N");
    course.levelName = QStringLiteral("L");
    course.programName = QStringLiteral("P");
    f.db->coursesDao().insert(course);
    // whereIdEquals gives the id filter that the DAO uses, and getSingleOrNull returns one row or
    // none.
    LocalCourse row = f.db->select(f.db->courses())
                          .where(f.db->coursesDao().whereIdEquals(QStringLiteral("k")))
                          .getSingleOrNull()
                          .value();
    EXPECT_EQ(row.collegeId, std::nullopt);
    // A row whose collegeId is null is still found and replaced by its id.
    EXPECT_TRUE(f.db->coursesDao().update(row.copyWith({.name = QStringLiteral("Renamed")})));
    EXPECT_EQ(f.db->select(f.db->courses()).get().front().name, QStringLiteral("Renamed"));
}

TEST(ExamsDao, deleteExamWithAllocationsRemovesBothInOneTransaction)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"));
    f.addExam(QStringLiteral("e1"), QStringLiteral("c1"));
    f.addExam(QStringLiteral("e2"), QStringLiteral("c1"));
    // e1 gets two allocations and e2 one, so the delete must leave exactly e2's allocation.
    for (const char* exam : {"e1", "e1", "e2"}) {
        f.addAllocation(QString::fromLatin1(exam), QStringLiteral("h1"), 1, 10);
    }
    QList<QSet<QString>> events;
    QObject::connect(f.db->changeHub().get(), &TableChangeHub::tablesChanged,
                     [&](const QSet<QString>& t) { events << t; });
    f.db->examsDao().deleteExamWithAllocations(QStringLiteral("e1"));
    EXPECT_EQ(f.count(QStringLiteral("exams")), 1);
    EXPECT_EQ(f.count(QStringLiteral("seat_allocations")), 1);
    // The deletion sends one tablesChanged signal that names both tables, not one signal per
    // table.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.front(), (QSet<QString>{QStringLiteral("exams"), QStringLiteral("seat_allocations")}));
    // The DAO's table accessors return the database's own table objects.
    EXPECT_EQ(&f.db->examsDao().exams(), &f.db->exams());
    EXPECT_EQ(&f.db->examsDao().hallSections(), &f.db->hallSections());
}

TEST(ExamsDao, aFailingDeleteRollsBothBack)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"));
    f.addExam(QStringLiteral("e1"), QStringLiteral("c1"));
    f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 1, 10);
    // The trigger aborts every exam delete, so the second step of the transaction fails.
    f.db->customStatement(
        QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON exams BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    EXPECT_THROW(f.db->examsDao().deleteExamWithAllocations(QStringLiteral("e1")), SqliteError);
    // The allocation is still stored, so its deletion earlier in the same transaction was rolled
    // back.
    EXPECT_EQ(f.count(QStringLiteral("seat_allocations")), 1);
    EXPECT_EQ(f.count(QStringLiteral("exams")), 1);
}

TEST(ExamsDao, anExamBookedByAnotherConnectionBetweenTheTwoReadsLendsNoAllocationToAListedOne)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"));
    f.addExam(QStringLiteral("e1"), QStringLiteral("c1"));
    // A second program on the same file books e2 after the exams were read and before their
    // allocations are.
    LocalDatabase other(openConnection(f.path));
    bool booked = false;
    f.db->setStatementObserver([&](const QString& sql) {
        // Fires once, on the statement that reads the exams; the booked flag keeps the later
        // allocation read from running the inserts again.
        if (booked || !sql.startsWith(QStringLiteral("SELECT \"exams\".\"rowid\"")))
            return;
        booked = true;
        // e2 and its allocation are committed together, between the read of the exams and the read
        // of the allocations.
        other.transaction([&] {
            other.customStatement(QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, "
                                                 "start_time, end_time, college_id, study_group) "
                                                 "VALUES ('e2', 'Physics', 5, ?, '11:00', '12:00', 'c1', 'G')"),
                                  {DatabaseFixture::examDay.startOfDay()});
            other.customStatement(QStringLiteral(
                "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('e2', 'h1', 1, 5)"));
        });
    });
    const QDateTime day = DatabaseFixture::examDay.startOfDay();
    const std::vector<ExamWithDetails> listed = f.db->examsDao().examsInRange(day, day);
    // Makes sure the hook actually ran, so that the checks below really cover the interleaving.
    ASSERT_TRUE(booked);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().exam.id, QStringLiteral("e1"));
    // e2's allocation, committed between the reads, is not attached to e1, and e2 itself is not
    // listed.
    EXPECT_TRUE(listed.front().allocations.empty());
}

// An exam's college name comes as far as a cell shows it, marked where it goes on, in a list and
// for one exam alike.
TEST(ExamsDao, anExamsCollegeNameIsReadAsFarAsACellShowsIt)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("huge"), QString(5'000'000, u'م'));
    f.addCollege(QStringLiteral("short"), QStringLiteral("العلوم"));
    f.addExam(QStringLiteral("e1"), QStringLiteral("huge"));
    f.addExam(QStringLiteral("e2"), QStringLiteral("short"));
    f.addExam(QStringLiteral("e3"), QStringLiteral("huge"));
    // With an exam, a long name is cut to shownCellLength characters followed by an ellipsis.
    const QString shownHuge = QString(shownCellLength, u'م') + QStringLiteral("…");
    const QDateTime day = DatabaseFixture::examDay.startOfDay();

    std::map<QString, std::optional<QString>> collegeOf;
    for (const ExamWithDetails& listed : f.db->examsDao().examsInRange(day, day))
        collegeOf[listed.exam.id] = listed.college ? std::optional(listed.college->name) : std::nullopt;
    const std::map<QString, std::optional<QString>> expected{{QStringLiteral("e1"), shownHuge},
                                                             {QStringLiteral("e2"), QStringLiteral("العلوم")},
                                                             {QStringLiteral("e3"), shownHuge}};
    EXPECT_EQ(collegeOf, expected);
    const std::optional<ExamWithDetails> one = f.db->examsDao().examWithDetails(QStringLiteral("e3"));
    ASSERT_TRUE(one && one->college);
    // Reading one exam shortens the name the same way, while the college id is kept whole.
    EXPECT_EQ(one->college->name, shownHuge);
    EXPECT_EQ(one->college->id, QStringLiteral("huge"));
}

TEST(ExamsDao, eachListedAllocationNamesItsOwnExam)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"), 200);
    f.addExam(QStringLiteral("e1"), QStringLiteral("c1"));
    // e1 and e10 share a prefix, so an allocation matched by prefix would end up with the wrong
    // exam.
    f.addExam(QStringLiteral("e10"), QStringLiteral("c1"));
    f.addExam(QStringLiteral("e2"), QStringLiteral("c1"));
    // Booked out of order, so the allocations of one exam do not all come together.
    f.addAllocation(QStringLiteral("e2"), QStringLiteral("h1"), 1, 10);
    f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 11, 20);
    f.addAllocation(QStringLiteral("e2"), QStringLiteral("h1"), 21, 30);
    f.addAllocation(QStringLiteral("e10"), QStringLiteral("h1"), 31, 40);
    f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 41, 50);
    const QDateTime day = DatabaseFixture::examDay.startOfDay();

    const std::vector<ExamWithDetails> listed = f.db->examsDao().examsInRange(day, day);
    ASSERT_EQ(listed.size(), 3u);
    for (const ExamWithDetails& details : listed) {
        // e10 has one allocation, while e1 and e2 each have two.
        ASSERT_EQ(details.allocations.size(), details.exam.id == QStringLiteral("e10") ? 1u : 2u)
            << details.exam.id.toStdString();
        for (const LocalSeatAllocation& allocation : details.allocations)
            EXPECT_EQ(allocation.examId, details.exam.id);
        // Within each exam the allocations are in ascending id order, which is the order they were
        // booked.
        EXPECT_TRUE(std::ranges::is_sorted(details.allocations, {}, &LocalSeatAllocation::id))
            << details.exam.id.toStdString();
    }
    const std::optional<ExamWithDetails> one = f.db->examsDao().examWithDetails(QStringLiteral("e1"));
    ASSERT_TRUE(one.has_value());
    ASSERT_EQ(one->allocations.size(), 2u);
    EXPECT_EQ(one->allocations.front().examId, QStringLiteral("e1"));
    // The last allocation of e1 is the one starting at seat 41, booked after the one at seat 11.
    EXPECT_EQ(one->allocations.back().startSeat, 41);
}

// Over several days, with exams stored out of their days' order and one without seats, each exam
// still gets exactly its own allocations, in their stored order.
TEST(ExamsDao, aListOfSeveralDaysGivesEachExamItsOwnAllocations)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"), 200);
    const QDate first = DatabaseFixture::examDay;
    const QDate second = first.addDays(1);
    // The exams are stored out of day order, and "unseated" gets no allocation.
    f.addExam(QStringLiteral("later"), QStringLiteral("c1"), second);
    f.addExam(QStringLiteral("earlier"), QStringLiteral("c1"), first);
    f.addExam(QStringLiteral("unseated"), QStringLiteral("c1"), first);
    f.addExam(QStringLiteral("last"), QStringLiteral("c1"), second);
    f.addAllocation(QStringLiteral("last"), QStringLiteral("h1"), 1, 10);
    f.addAllocation(QStringLiteral("earlier"), QStringLiteral("h1"), 11, 20);
    f.addAllocation(QStringLiteral("later"), QStringLiteral("h1"), 21, 30);
    f.addAllocation(QStringLiteral("earlier"), QStringLiteral("h1"), 31, 40);
    f.addAllocation(QStringLiteral("last"), QStringLiteral("h1"), 41, 50);

    std::vector<std::pair<QString, std::vector<qint64>>> seen;
    for (const ExamWithDetails& details : f.db->examsDao().examsInRange(first.startOfDay(), second.startOfDay())) {
        std::vector<qint64> starts;
        for (const LocalSeatAllocation& allocation : details.allocations) {
            EXPECT_EQ(allocation.examId, details.exam.id);
            starts.push_back(allocation.startSeat);
        }
        seen.emplace_back(details.exam.id, std::move(starts));
    }
    const std::vector<std::pair<QString, std::vector<qint64>>> expected{
        {QStringLiteral("earlier"), {11, 31}},
        {QStringLiteral("unseated"), {}},
        {QStringLiteral("later"), {21}},
        {QStringLiteral("last"), {1, 41}},
    };
    // The first day's exams come before the second day's, "unseated" appears with an empty list,
    // and each exam keeps its allocations in booking order.
    EXPECT_EQ(seen, expected);
}

TEST(TypedSelect, filtersOrdersAndLimits)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addCollege(QStringLiteral("c2"));
    // Inserts an exam through the typed insert; day * 86400 gives midnight of day N after the
    // epoch, and the end time of 23:00 is after every start used here.
    const auto exam = [&](const QString& id, const QString& college, qint64 day, const QString& start) {
        LocalExamsCompanion e;
        e.id = id;
        e.subjectName = QStringLiteral("S");
        e.studentCount = 10;
        e.examDate = QDateTime::fromSecsSinceEpoch(day * 86400);
        e.startTime = start;
        e.endTime = QStringLiteral("23:00");
        e.collegeId = college;
        e.studyGroup = QStringLiteral("g");
        f.db->insert(f.db->exams(), e);
    };
    exam(QStringLiteral("a"), QStringLiteral("c1"), 3, QStringLiteral("10:00"));
    exam(QStringLiteral("b"), QStringLiteral("c2"), 1, QStringLiteral("09:00"));
    exam(QStringLiteral("c"), QStringLiteral("c1"), 3, QStringLiteral("08:00"));
    exam(QStringLiteral("d"), QStringLiteral("c1"), 7, QStringLiteral("08:00"));
    const LocalExamsTable& exams = f.db->exams();
    const auto ids = [](const std::vector<LocalExam>& rows) {
        QStringList list;
        for (const LocalExam& r : rows)
            list << r.id;
        return list;
    };
    struct Case {
        const char* what;
        Filter filter;
        std::vector<OrderingTerm> order;
        QStringList expected;
    };
    // Expected orders, for example: c1 exams are c (day 3, 08:00), a (day 3, 10:00) and d (day 7);
    // days 1 to 3 inclusive give b, c, a; days strictly between 1 and 7 give a, c, ordered by
    // descending start time. An empty IN list matches nothing.
    const Case cases[] = {
        {"college equals, by date then start",
         equals(exams.collegeId(), QStringLiteral("c1")),
         {ascending(exams.examDate()), ascending(exams.startTime())},
         {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("d")}},
        {"college in list, date range",
         isIn(exams.collegeId(), {QStringLiteral("c1"), QStringLiteral("c2")}) &&
             greaterOrEqual(exams.examDate(), QDateTime::fromSecsSinceEpoch(86400)) &&
             lessOrEqual(exams.examDate(), QDateTime::fromSecsSinceEpoch(3 * 86400)),
         {ascending(exams.examDate()), ascending(exams.startTime())},
         {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}},
        {"strict comparisons",
         greaterThan(exams.examDate(), QDateTime::fromSecsSinceEpoch(86400)) &&
             lessThan(exams.examDate(), QDateTime::fromSecsSinceEpoch(7 * 86400)),
         {descending(exams.startTime())},
         {QStringLiteral("a"), QStringLiteral("c")}},
        {"empty IN list", isIn(exams.collegeId(), {}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ids(f.db->select(exams).where(c.filter).orderBy(c.order).get()), c.expected);
    }
    // Ordered by id, the rows are a, b, c, d; limit(2, 1) skips one row and keeps two, giving b
    // and c.
    EXPECT_EQ(ids(f.db->select(exams).orderBy({ascending(exams.id())}).limit(2, 1).get()),
              (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // Three c1 exams match, so getSingleOrNull throws instead of returning one of them.
    EXPECT_THROW((void)f.db->select(exams).where(equals(exams.collegeId(), QStringLiteral("c1"))).getSingleOrNull(),
                 TooManyElementsError);
}

TEST(TypedSelect, leftOuterJoinsGiveAbsentSidesForMissingRows)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"), QStringLiteral("Science"));
    f.db->profilesDao().insert(profile(QStringLiteral("p1"), QStringLiteral("one@x.yz"), QStringLiteral("c1")));
    f.db->profilesDao().insert(profile(QStringLiteral("p2"), QStringLiteral("two@x.yz")));
    const LocalProfilesTable& profiles = f.db->profiles();
    const LocalCollegesTable& colleges = f.db->colleges();
    const auto results = f.db->selectJoined(profiles)
                             .leftOuterJoin(colleges, colleges.id(), profiles.collegeId())
                             .orderBy({ascending(profiles.id())})
                             .get();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].readTable(profiles).id, QStringLiteral("p1"));
    EXPECT_EQ(results[0].readTableOrNull(colleges)->name, QStringLiteral("Science"));
    // The raw row data is keyed by "table.column".
    EXPECT_EQ(results[0].data().value(QStringLiteral("colleges.name")).toString(), QStringLiteral("Science"));
    EXPECT_EQ(results[1].readTable(profiles).id, QStringLiteral("p2"));
    // p2 has no college, so its college side is std::nullopt, and readTable on that side throws
    // RowReadError.
    EXPECT_EQ(results[1].readTableOrNull(colleges), std::nullopt);
    EXPECT_THROW((void)results[1].readTable(colleges), RowReadError);
    const auto filtered = f.db->selectJoined(profiles)
                              .leftOuterJoin(colleges, colleges.id(), profiles.collegeId())
                              .where(equals(colleges.name(), QStringLiteral("Science")))
                              .get();
    // A filter on the joined table's column keeps only p1.
    EXPECT_EQ(filtered.size(), 1u);
}

TEST(RawQueries, readByColumnNameWithBoundArguments)
{
    DatabaseFixture f;
    f.db->customStatement(QStringLiteral("INSERT INTO colleges (id, name, created_at) VALUES (?, ?, ?)"),
                          {QStringLiteral("c1"), QStringLiteral("it's \"quoted\""), qint64(1772988794)});
    const auto rows = f.db->customSelect(
        QStringLiteral("SELECT id, name, created_at, NULL AS empty_value, 2.5 AS ratio FROM colleges WHERE id = ?"),
        {QStringLiteral("c1")});
    ASSERT_EQ(rows.size(), 1u);
    const QueryRow& row = rows.front();
    EXPECT_EQ(row.readString(QStringLiteral("name")), QStringLiteral("it's \"quoted\""));
    EXPECT_EQ(row.readInt(QStringLiteral("created_at")), 1772988794);
    EXPECT_EQ(row.readDateTime(QStringLiteral("created_at")), QDateTime::fromSecsSinceEpoch(1772988794));
    EXPECT_EQ(row.readNullableString(QStringLiteral("empty_value")), std::nullopt);
    // readInt on the real value 2.5 gives 2.
    EXPECT_EQ(row.readInt(QStringLiteral("ratio")), 2);
    // readString throws RowReadError both for a null value and for a column the row does not have.
    EXPECT_THROW((void)row.readString(QStringLiteral("empty_value")), RowReadError);
    EXPECT_THROW((void)row.readString(QStringLiteral("unknown")), RowReadError);
    // readRow turns the raw column data into the table's typed row.
    EXPECT_EQ(f.db->colleges().readRow(row.data()).name, QStringLiteral("it's \"quoted\""));
    EXPECT_EQ(f.db->customSelect(QStringLiteral("SELECT 1 AS one")).front().readInt(QStringLiteral("one")), 1);
    EXPECT_EQ(f.db->customUpdate(QStringLiteral("UPDATE colleges SET name = ? WHERE id = ?"),
                                 {QStringLiteral("N"), QStringLiteral("none")}, {QStringLiteral("colleges")}),
              0);
    EXPECT_EQ(f.db->customUpdate(QStringLiteral("UPDATE colleges SET name = ? WHERE id = ?"),
                                 {QStringLiteral("N"), QStringLiteral("c1")}, {QStringLiteral("colleges")}),
              1);
    EXPECT_THROW(f.db->customSelect(QStringLiteral("SELECT * FROM nowhere")), SqliteError);
}

TEST(RawQueries, boolsBindAsOneAndZero)
{
    DatabaseFixture f;
    // true and false are bound as the integers 1 and 0.
    const auto rows = f.db->customSelect(QStringLiteral("SELECT ? AS t, ? AS f"), {true, false});
    EXPECT_EQ(rows.front().value(QStringLiteral("t")).toLongLong(), 1);
    EXPECT_EQ(rows.front().value(QStringLiteral("f")).toLongLong(), 0);
}

} // namespace

namespace {

TEST(RawQueries, aStatementRunAgainInsideItsOwnRowLoopGetsItsOwnCopy)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("a"));
    f.addCollege(QStringLiteral("b"));
    const QString sql = QStringLiteral("SELECT id FROM colleges ORDER BY id");
    QStringList outer;
    qsizetype inner = 0;
    // forEachRow calls the callback once per row while the statement is still stepping.
    f.db->forEachRow(sql, {}, [&](const SqliteStatement& row) {
        outer << row.text(0);
        // Running the same SQL from inside the loop must give a full result of two rows each time
        // without resetting the outer statement, so the total is 2 rows times 2 calls, which is 4.
        inner += qsizetype(f.db->customSelect(sql).size());
    });
    EXPECT_EQ(outer, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(inner, 4);
}

} // namespace
