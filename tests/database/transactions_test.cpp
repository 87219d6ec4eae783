/*
 * Exercises LocalDatabase's write path: transaction(), which opens with BEGIN IMMEDIATE and turns
 * nested calls into numbered savepoints, batch(), which checks every value set before running and
 * joins an enclosing transaction, and the TableChangeHub, which announces the set of changed
 * tables once per commit and stays silent on rollback or when no row changed. Watched queries
 * re-read on the event loop after their tables change, and DatabaseHandle carries watches and
 * announcements across a database swap. The last tests inject disk faults through
 * FailingFolderSync to check when a commit is reported as saved. Most tests use RecordingFixture,
 * which captures every statement and hub event once the database is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalSpy>

#include "database_fixture.h"
#include "support/failing_folder_sync.h"

namespace {

// Everything observed after the fixture is set up: executed SQL in order, and each table set the
// hub announced.
struct Recorder {
    QStringList statements;
    QList<QSet<QString>> events;
};

// A fixture whose database is open, with its statements and hub events recorded from now on.
struct RecordingFixture : DatabaseFixture {
    // Tests may reset this with {} to drop what their own setup wrote.
    Recorder record;
    RecordingFixture()
    {
        // The first read opens the database, so opening statements are never recorded and
        // control() shows only the test's own transactions.
        db->customSelect(QStringLiteral("SELECT 1"));
        db->setStatementObserver([this](const QString& sql) { record.statements << sql; });
        QObject::connect(db->changeHub().get(), &TableChangeHub::tablesChanged,
                         [this](const QSet<QString>& t) { record.events << t; });
    }
    // Filters the recorded SQL down to BEGIN, COMMIT, ROLLBACK, SAVEPOINT and RELEASE, the
    // statements that show transaction structure.
    QStringList control() const
    {
        QStringList result;
        for (const QString& s : record.statements) {
            if (s.startsWith(QLatin1String("BEGIN")) || s.startsWith(QLatin1String("COMMIT")) ||
                s.startsWith(QLatin1String("ROLLBACK")) || s.startsWith(QLatin1String("SAVEPOINT")) ||
                s.startsWith(QLatin1String("RELEASE")))
                result << s;
        }
        return result;
    }
};

// Sets only id and name; many rows share the default name "C" and still commit, so only the id has
// to be unique.
LocalCollegesCompanion college(const QString& id, const QString& name = QStringLiteral("C"))
{
    LocalCollegesCompanion c;
    c.id = id;
    c.name = name;
    return c;
}

TEST(Transactions, commitGivesTheBodysResultAndAnnouncesOnceAfterCommit)
{
    RecordingFixture f;
    // transaction() returns whatever the body returns, here 42.
    const int result = f.db->transaction([&] {
        f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
        f.db->insert(f.db->colleges(), college(QStringLiteral("b")));
        f.addHall(QStringLiteral("h"));
        // Writes inside the body are collected and held until COMMIT succeeds.
        EXPECT_TRUE(f.record.events.isEmpty()) << "nothing is announced before the commit";
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(f.control(), (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT TRANSACTION")}));
    ASSERT_EQ(f.record.events.size(), 1);
    // Both tables touched in the body arrive together in one event.
    EXPECT_EQ(f.record.events.front(), (QSet<QString>{QStringLiteral("colleges"), QStringLiteral("halls")}));
}

TEST(Transactions, aFailingStepRollsBackRethrowsTheSameErrorAndAnnouncesNothing)
{
    RecordingFixture f;
    // A local type, so the check can tell that the body's own exception is rethrown unchanged.
    struct StepFailed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    EXPECT_THROW(f.db->transaction([&] {
        f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
        throw StepFailed("second step");
    }),
                 StepFailed);
    EXPECT_EQ(f.control(), (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("ROLLBACK TRANSACTION")}));
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
    EXPECT_TRUE(f.record.events.isEmpty());
    // After the rollback the database is out of any transaction, so the next call starts a fresh
    // one.
    EXPECT_FALSE(f.db->inTransaction());
}

TEST(Transactions, anEngineErrorInsideRollsBackTheEarlierSteps)
{
    RecordingFixture f;
    EXPECT_THROW(f.db->transaction([&] {
        f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
        // Reusing id "a" violates uniqueness, so the engine throws SqliteError and the first
        // insert is rolled back too.
        f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
    }),
                 SqliteError);
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
    EXPECT_TRUE(f.record.events.isEmpty());
}

TEST(Transactions, nestedTransactionsBecomeSavepoints)
{
    RecordingFixture f;
    // Trace: the outer call begins; the first inner call takes savepoint s1 and releases it; the
    // next inner call takes s1 again, its own inner call takes s2 and releases it, then the throw
    // rolls back to s1 and releases it, undoing hall h and college c; the outer body then commits.
    f.db->transaction([&] {
        f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
        f.db->transaction([&] { f.db->insert(f.db->colleges(), college(QStringLiteral("b"))); });
        EXPECT_THROW(f.db->transaction([&] {
            f.addHall(QStringLiteral("h"));
            f.db->transaction([&] { f.db->insert(f.db->colleges(), college(QStringLiteral("c"))); });
            throw std::runtime_error("undo");
        }),
                     std::runtime_error);
    });
    EXPECT_EQ(f.control(),
              (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("SAVEPOINT s1"),
                           QStringLiteral("RELEASE s1"), QStringLiteral("SAVEPOINT s1"), QStringLiteral("SAVEPOINT s2"),
                           QStringLiteral("RELEASE s2"), QStringLiteral("ROLLBACK TO s1"), QStringLiteral("RELEASE s1"),
                           QStringLiteral("COMMIT TRANSACTION")}));
    // Colleges a and b survive; c and hall h were undone with s1.
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 2);
    EXPECT_EQ(f.count(QStringLiteral("halls")), 0);
    ASSERT_EQ(f.record.events.size(), 1);
    EXPECT_EQ(f.record.events.front(), QSet<QString>{QStringLiteral("colleges")})
        << "the undone savepoint's tables are not announced";
}

// One way the transaction can end under the body while it is still running.
struct EndedCase {
    const char* what;
    // Run inside the inner transaction before it fails.
    std::function<void(LocalDatabase&)> endInside;
};

// SQLite rolls a whole transaction back by itself on a full disk or an I/O error; then, or when a
// savepoint cannot be undone, the body must not go on writing as if nothing had happened.
TEST(Transactions, anEndedTransactionKeepsNoLaterWriteOfItsBody)
{
    // A raw ROLLBACK ends the whole transaction; a raw RELEASE s1 removes the savepoint, so it can
    // no longer be rolled back to.
    const EndedCase cases[] = {
        {"the engine rolled the transaction back",
         [](LocalDatabase& db) { db.customStatement(QStringLiteral("ROLLBACK")); }},
        {"the savepoint cannot be undone", [](LocalDatabase& db) { db.customStatement(QStringLiteral("RELEASE s1")); }},
    };
    for (const EndedCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFixture f;
        // The outer call rethrows TransactionEndedError raised by the body's later write, not the
        // caught runtime_error.
        EXPECT_THROW(f.db->transaction([&] {
            f.db->insert(f.db->colleges(), college(QStringLiteral("before")));
            try {
                f.db->transaction([&] {
                    f.db->insert(f.db->colleges(), college(QStringLiteral("inner")));
                    c.endInside(*f.db);
                    throw std::runtime_error("disk full");
                });
            } catch (const std::runtime_error&) {
                // A body that carries on after a failed step.
            }
            // Once the transaction has ended, every further write in the same body is refused
            // rather than run in autocommit.
            EXPECT_THROW(f.db->insert(f.db->colleges(), college(QStringLiteral("after"))), TransactionEndedError);
        }),
                     TransactionEndedError);
        // Even the "before" row is gone, since the whole transaction was rolled back.
        EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
        EXPECT_TRUE(f.record.events.isEmpty());
        EXPECT_FALSE(f.db->inTransaction());
        // The ended state does not linger: a new transaction starts and commits normally.
        f.db->transaction([&] { f.db->insert(f.db->colleges(), college(QStringLiteral("next"))); });
        EXPECT_EQ(f.count(QStringLiteral("colleges")), 1) << "the next transaction works as usual";
    }
}

TEST(Transactions, aFullDiskEndsTheWholeTransaction)
{
    RecordingFixture f;
    // Capping the page count at the current size stops the file from growing, so inserts that need
    // a new page fail.
    f.db->customStatement(
        QStringLiteral("PRAGMA max_page_count = %1").arg(f.scalar(QStringLiteral("PRAGMA page_count"))));
    // Fifty rows with 3000-character names, about 150000 bytes, cannot fit in the pages already
    // there.
    const QString name(3000, QLatin1Char('n'));
    EXPECT_ANY_THROW(f.db->transaction([&] {
        f.db->insert(f.db->colleges(), college(QStringLiteral("before")));
        try {
            f.db->batch([&](Batch& batch) {
                for (int i = 0; i < 50; ++i)
                    batch.insert(f.db->colleges(), college(QStringLiteral("c%1").arg(i), name));
            });
        } catch (const SqliteError& error) {
            EXPECT_EQ(error.code(), 13) << "SQLITE_FULL";
        }
        f.db->insert(f.db->colleges(), college(QStringLiteral("after")));
    }));
    // Neither "before" nor "after" is kept once the full disk has ended the transaction.
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
    EXPECT_TRUE(f.record.events.isEmpty());
}

TEST(ChangeHub, aWriteOutsideATransactionIsItsOwnCommit)
{
    RecordingFixture f;
    f.addCollege(QStringLiteral("a"));
    f.addHall(QStringLiteral("h"));
    // Outside a transaction each write commits on its own and so gets its own event.
    ASSERT_EQ(f.record.events.size(), 2);
    EXPECT_EQ(f.record.events[0], QSet<QString>{QStringLiteral("colleges")});
    EXPECT_EQ(f.record.events[1], QSet<QString>{QStringLiteral("halls")});
}

TEST(ChangeHub, writesThatChangeNoRowAnnounceNothing)
{
    RecordingFixture f;
    f.addCollege(QStringLiteral("a"));
    f.record.events.clear();
    // A delete, update or companion update that matches no row returns 0 or false and announces
    // nothing.
    EXPECT_EQ(f.db->collegesHallsDao().deleteCollege(QStringLiteral("missing")), 0);
    EXPECT_FALSE(f.db->collegesHallsDao().updateCollege(
        LocalCollege{QStringLiteral("missing"), QStringLiteral("N"), QDateTime::currentDateTime()}));
    // A companion with no field set makes an update that changes nothing, even though id "a"
    // exists.
    LocalCollegesCompanion nothing;
    EXPECT_EQ(f.db->update(f.db->colleges(), nothing, equals(f.db->colleges().id(), QStringLiteral("a"))), 0);
    EXPECT_TRUE(f.record.events.isEmpty());
    EXPECT_EQ(f.db->collegesHallsDao().deleteCollege(QStringLiteral("a")), 1);
    // A delete that removes a row is announced once.
    EXPECT_EQ(f.record.events.size(), 1);
}

TEST(Batches, checkEveryValueSetBeforeAnythingRuns)
{
    RecordingFixture f;
    // A value set with an id but no name fails validation.
    LocalCollegesCompanion bad;
    bad.id = QStringLiteral("bad");
    EXPECT_THROW(f.db->batch([&](Batch& b) {
        b.insert(f.db->colleges(), college(QStringLiteral("a")));
        b.insert(f.db->colleges(), bad);
    }),
                 InvalidDataError);
    // No statement at all, not even BEGIN, runs when any value set in the batch is invalid.
    EXPECT_TRUE(f.record.statements.isEmpty());
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
}

TEST(Batches, runInOneTransactionAndAnnounceOnceAfterCommit)
{
    RecordingFixture f;
    f.db->batch([&](Batch& b) {
        b.insertAll(f.db->colleges(),
                    {college(QStringLiteral("a")), college(QStringLiteral("b")), college(QStringLiteral("c"))});
    });
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 3);
    EXPECT_EQ(f.control(), (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT TRANSACTION")}));
    EXPECT_EQ(f.record.events.size(), 1);
}

TEST(Batches, aFailingInsertRollsTheWholeBatchBack)
{
    RecordingFixture f;
    EXPECT_THROW(f.db->batch([&](Batch& b) {
        // The duplicate id fails the second insert, and the first goes with it.
        b.insertAll(f.db->colleges(), {college(QStringLiteral("a")), college(QStringLiteral("a"))});
    }),
                 SqliteError);
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
    EXPECT_TRUE(f.record.events.isEmpty());
}

TEST(Batches, insideATransactionUseTheEnclosingOne)
{
    RecordingFixture f;
    f.db->transaction([&] {
        f.addHall(QStringLiteral("h"));
        f.db->batch([&](Batch& b) { b.insert(f.db->colleges(), college(QStringLiteral("a"))); });
    });
    // Inside a transaction the batch uses savepoint s1 instead of its own BEGIN, and its tables
    // join the enclosing commit's event.
    EXPECT_EQ(f.control(), (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("SAVEPOINT s1"),
                                        QStringLiteral("RELEASE s1"), QStringLiteral("COMMIT TRANSACTION")}));
    ASSERT_EQ(f.record.events.size(), 1);
    EXPECT_EQ(f.record.events.front(), (QSet<QString>{QStringLiteral("colleges"), QStringLiteral("halls")}));
}

// Watchers re-read from the event loop; this delivers what they queued, so a re-read that is due
// has happened and one that is not never comes later.
void deliverQueued()
{
    // Runs the events already posted to this thread, including queued re-reads, before the test
    // checks its counters.
    QCoreApplication::sendPostedEvents();
}

// Delivers queued work, then checks the condition once; there is no waiting or retrying.
bool deliveredSo(const std::function<bool()>& condition)
{
    deliverQueued();
    return condition();
}

TEST(WatchedQueries, deliverOnceAfterSubscribingThenAfterEachChangeOfTheirTables)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("b"), QStringLiteral("Beta"));
    std::vector<std::vector<LocalCollege>> lists;
    WatchSubscription subscription = f.db->watch(CollegesHallsDao::watchColleges(),
                                                 [&](const std::vector<LocalCollege>& rows) { lists.push_back(rows); });
    // watch() only queues the first read, so nothing is delivered yet.
    EXPECT_TRUE(lists.empty()) << "the first read is queued";
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 1; }));
    EXPECT_EQ(lists[0].size(), 1u);

    f.addCollege(QStringLiteral("a"), QStringLiteral("Alpha"));
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 2; }));
    ASSERT_EQ(lists[1].size(), 2u);
    EXPECT_EQ(lists[1][0].name, QStringLiteral("Alpha")) << "ordered by name";

    f.addHall(QStringLiteral("h"));
    // A hall insert touches another table and the delete removes no row, so neither queues a
    // re-read.
    EXPECT_EQ(f.db->collegesHallsDao().deleteCollege(QStringLiteral("missing")), 0);
    deliverQueued();
    EXPECT_EQ(lists.size(), 2u) << "other tables and no-op deletes are silent";

    f.db->transaction([&] {
        f.addCollege(QStringLiteral("c"), QStringLiteral("Gamma"));
        f.addCollege(QStringLiteral("d"), QStringLiteral("Delta"));
    });
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 3; }));
    // A second delivery round checks that no extra re-read was queued for the two inserts.
    deliverQueued();
    EXPECT_EQ(lists.size(), 3u) << "one transaction, one re-read";
    EXPECT_EQ(lists[2].size(), 4u);

    EXPECT_THROW(f.db->transaction([&] {
        f.addCollege(QStringLiteral("e"));
        throw std::runtime_error("undo");
    }),
                 std::runtime_error);
    deliverQueued();
    // The rolled-back insert of "e" queues nothing.
    EXPECT_EQ(lists.size(), 3u) << "a rollback is silent";

    // After cancel, later commits to the watched table deliver nothing.
    subscription.cancel();
    f.addCollege(QStringLiteral("f"));
    deliverQueued();
    EXPECT_EQ(lists.size(), 3u);
}

TEST(WatchedQueries, stopWhenTheSubscriptionIsDestroyed)
{
    DatabaseFixture f;
    int deliveries = 0;
    {
        WatchSubscription subscription =
            f.db->watch(CollegesHallsDao::watchColleges(), [&](const std::vector<LocalCollege>&) { ++deliveries; });
        ASSERT_TRUE(deliveredSo([&] { return deliveries == 1; }));
    }
    f.addCollege(QStringLiteral("a"));
    deliverQueued();
    EXPECT_EQ(deliveries, 1);
}

TEST(WatchedQueries, sendReadErrorsToOnError)
{
    DatabaseFixture f;
    // The read opens the database first, so close() shuts an open connection.
    f.db->customSelect(QStringLiteral("SELECT 1"));
    f.db->close();
    QString error;
    WatchSubscription subscription = f.db->watch(
        CollegesHallsDao::watchColleges(), [](const std::vector<LocalCollege>&) { FAIL(); },
        [&](const std::exception& e) { error = QString::fromUtf8(e.what()); });
    ASSERT_TRUE(deliveredSo([&] { return !error.isEmpty(); }));
    EXPECT_TRUE(error.contains(QStringLiteral("closed")));
}

TEST(DatabaseHandle, announcesCommitsThroughItsHubAndEveryTableAfterASwap)
{
    TempFolder folder;
    auto first = std::make_shared<LocalDatabase>(openConnection(folder.file(QStringLiteral("a.db"))));
    auto handle = std::make_shared<DatabaseHandle>(first);
    // The spy watches the handle's hub, which outlives the database it wraps.
    QSignalSpy spy(&handle->hub(), &TableChangeHub::tablesChanged);
    LocalCollegesCompanion c = college(QStringLiteral("a"), QStringLiteral("First"));
    handle->db().collegesHallsDao().insertCollege(c);
    ASSERT_EQ(spy.count(), 1);

    std::vector<std::vector<LocalCollege>> lists;
    WatchSubscription subscription = handle->watch(
        CollegesHallsDao::watchColleges(), [&](const std::vector<LocalCollege>& rows) { lists.push_back(rows); });
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 1; }));
    EXPECT_EQ(lists[0].front().name, QStringLiteral("First"));

    auto second = std::make_shared<LocalDatabase>(openConnection(folder.file(QStringLiteral("b.db"))));
    second->collegesHallsDao().insertCollege(college(QStringLiteral("b"), QStringLiteral("Second")));
    // The old database is closed before the swap, so any read still routed to it would fail.
    first->close();
    spy.clear();
    // A swap announces every table name once, so every watch through the handle re-reads from the
    // new database.
    handle->swap(second);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.front().front().value<QSet<QString>>(), allTableNames());
    EXPECT_EQ(&handle->db(), second.get());
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 2; }));
    EXPECT_EQ(lists[1].front().name, QStringLiteral("Second")) << "the watch reads through the handle";

    handle->db().collegesHallsDao().insertCollege(college(QStringLiteral("c"), QStringLiteral("Third")));
    // Writes to the new database reach the same hub and watch as before.
    ASSERT_TRUE(deliveredSo([&] { return lists.size() == 3; })) << "the new database announces to the same hub";
    EXPECT_EQ(spy.count(), 2);
}

TEST(DatabaseHandle, aWatchThroughTheHandleTakesAnyReader)
{
    DatabaseFixture f;
    auto handle = std::make_shared<DatabaseHandle>(f.db);
    std::vector<qint64> counts;
    // Any function of the database can be watched, given the tables whose changes should rerun it.
    WatchSubscription subscription = handle->watch<qint64>(
        {QStringLiteral("halls")},
        [](LocalDatabase& db) {
            return db.customSelect(QStringLiteral("SELECT COUNT(*) AS n FROM halls"))
                .front()
                .readInt(QStringLiteral("n"));
        },
        [&](const qint64& n) { counts.push_back(n); });
    ASSERT_TRUE(deliveredSo([&] { return counts.size() == 1; }));
    // A hall needs a seat count as well as an id and name.
    handle->db().collegesHallsDao().insertHall([] {
        LocalHallsCompanion h;
        h.id = QStringLiteral("h");
        h.name = QStringLiteral("H");
        h.totalSeats = 3;
        return h;
    }());
    ASSERT_TRUE(deliveredSo([&] { return counts.size() == 2; }));
    // The first read sees no halls; the insert into halls reruns the count.
    EXPECT_EQ(counts, (std::vector<qint64>{0, 1}));
}

} // namespace

namespace {

TEST(WatchedQueries, severalCommitsBeforeTheReReadGiveOneReRead)
{
    DatabaseFixture f;
    int deliveries = 0;
    WatchSubscription subscription =
        f.db->watch(CollegesHallsDao::watchColleges(), [&](const std::vector<LocalCollege>&) { ++deliveries; });
    ASSERT_TRUE(deliveredSo([&] { return deliveries == 1; }));
    // Three separate commits before any delivery queue a single re-read.
    f.addCollege(QStringLiteral("a"));
    f.addCollege(QStringLiteral("b"));
    f.addCollege(QStringLiteral("c"));
    ASSERT_TRUE(deliveredSo([&] { return deliveries == 2; }));
    deliverQueued();
    EXPECT_EQ(deliveries, 2);
}

TEST(WatchedQueries, mayBeCancelledFromInsideTheirOwnDelivery)
{
    DatabaseFixture f;
    int deliveries = 0;
    // Created empty first, so the callback can capture it by reference before the real watch is
    // assigned.
    WatchSubscription subscription;
    subscription = f.db->watch(CollegesHallsDao::watchColleges(), [&](const std::vector<LocalCollege>&) {
        ++deliveries;
        // Cancelling from inside its own delivery is allowed and stops later re-reads.
        subscription.cancel();
    });
    ASSERT_TRUE(deliveredSo([&] { return deliveries == 1; }));
    EXPECT_FALSE(subscription.isActive());
    f.addCollege(QStringLiteral("a"));
    deliverQueued();
    EXPECT_EQ(deliveries, 1);
}

} // namespace

TEST(Transactions, aCommitIsToldAsSavedExactlyWhenItsChangeReachedTheDisk)
{
    struct Case {
        // Which step of the commit's disk work the fake fails.
        FailingFolderSync::Fault fault;
        // Whether the change is expected to survive, both in this connection and after reopening.
        bool stored;
    };
    const Case cases[] = {{FailingFolderSync::Fault::FolderSync, true}, {FailingFolderSync::Fault::Deletion, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? "the folder sync after the journal's deletion" : "the journal's deletion");
        // Declared before the fixture, so it is destroyed after the database.
        FailingFolderSync disk;
        RecordingFixture f;
        disk.failNext(c.fault);
        std::optional<DiskFault> told;
        // A stored change must be reported as SavedWithDiskError; a lost one as SqliteError with
        // SQLITE_IOERR_DELETE; returning normally is a failure.
        try {
            f.db->transaction([&] {
                f.db->insert(f.db->colleges(), college(QStringLiteral("a")));
                f.addHall(QStringLiteral("h"));
            });
            ADD_FAILURE() << "the commit reported nothing";
        } catch (const SavedWithDiskError& error) {
            told = error.diskFault();
        } catch (const SqliteError& error) {
            EXPECT_EQ(error.extendedCode(), SQLITE_IOERR_DELETE);
        }
        EXPECT_TRUE(disk.failed());
        // Either way the transaction has ended and the connection is usable again.
        EXPECT_FALSE(f.db->inTransaction());
        if (c.stored) {
            ASSERT_TRUE(told.has_value());
            EXPECT_EQ(told->kind, DiskFaultKind::InputOutput);
            EXPECT_TRUE(told->saved);
            // SQLite names the file in the system's own form (backslashes on Windows).
            EXPECT_TRUE(QFileInfo(told->path) == QFileInfo(f.path)) << told->path.toStdString();
        } else {
            EXPECT_EQ(told, std::nullopt);
        }
        EXPECT_EQ(f.count(QStringLiteral("colleges")), c.stored ? 1 : 0);
        EXPECT_EQ(f.record.events.size(), c.stored ? 1 : 0) << "a stored change is announced like any other";
        f.db->close();
        // Reopening from the file shows whether the hall was really written to disk.
        EXPECT_EQ(LocalDatabase(openConnection(f.path))
                      .customSelect(QStringLiteral("SELECT COUNT(*) FROM halls"))
                      .front()
                      .value(0)
                      .toLongLong(),
                  c.stored ? 1 : 0)
            << "what a new start finds";
    }
}

// Outside a transaction a write is its own transaction: a failed folder sync after its commit is
// told as saved, as for any commit.
TEST(Transactions, aSingleWriteOutsideATransactionIsToldAsSavedWhenItReachedTheDisk)
{
    struct Case {
        const char* what;
        std::function<void(DatabaseFixture&)> write;
        // Colleges a fresh connection finds after the write.
        qint64 collegesAfter;
        // Name of the first stored college; every case that keeps "a" or inserts "b" uses "C" or
        // "N" for all rows, so row order does not matter.
        QString nameAfter;
    };
    // Each case starts from one college "a" named "C".
    const auto seeded = [](DatabaseFixture& f) { f.db->insert(f.db->colleges(), college(QStringLiteral("a"))); };
    const Case cases[] = {
        {"an insert", [](DatabaseFixture& f) { f.db->insert(f.db->colleges(), college(QStringLiteral("b"))); }, 2,
         QStringLiteral("C")},
        {"a replace",
         [](DatabaseFixture& f) {
             LocalCollege row = f.db->select(f.db->colleges()).get().front();
             row.name = QStringLiteral("N");
             f.db->replace(f.db->colleges(), row);
         },
         1, QStringLiteral("N")},
        {"an update",
         [](DatabaseFixture& f) {
             LocalCollegesCompanion changes;
             changes.name = QStringLiteral("N");
             f.db->update(f.db->colleges(), changes, equals(f.db->colleges().id(), QStringLiteral("a")));
         },
         1, QStringLiteral("N")},
        {"a delete",
         [](DatabaseFixture& f) {
             f.db->deleteWhere(f.db->colleges(), equals(f.db->colleges().id(), QStringLiteral("a")));
         },
         0, QString()},
        {"a raw write",
         [](DatabaseFixture& f) {
             f.db->customUpdate(QStringLiteral("UPDATE colleges SET name = ?"), {QStringLiteral("N")},
                                {QStringLiteral("colleges")});
         },
         1, QStringLiteral("N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FailingFolderSync disk;
        RecordingFixture f;
        seeded(f);
        // Drops the seed insert's statements and event, so only the write under test is compared.
        f.record = {};
        // Fails the next folder sync with the default fault, after the write's commit.
        disk.failNext();

        EXPECT_THROW(c.write(f), SavedWithDiskError);

        EXPECT_TRUE(disk.failed());
        EXPECT_FALSE(f.db->inTransaction());
        // Even a single write runs inside its own BEGIN IMMEDIATE and COMMIT.
        EXPECT_EQ(f.control(), (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT TRANSACTION")}));
        // The saved write is announced once, like a commit that had no error.
        EXPECT_EQ(f.record.events, (QList<QSet<QString>>{{QStringLiteral("colleges")}}));
        f.db->close();
        LocalDatabase reopened(openConnection(f.path));
        const std::vector<LocalCollege> stored = reopened.select(reopened.colleges()).get();
        EXPECT_EQ(static_cast<qint64>(stored.size()), c.collegesAfter) << "what a new start finds";
        if (!stored.empty()) {
            EXPECT_EQ(stored.front().name, c.nameAfter);
        }
    }
}
