/*
 * Tests BackgroundWork, which runs one body at a time off the calling thread and delivers its
 * progress and its end back on the thread that started it, and progressPart, which rescales a
 * part's progress into the whole's. Seen and startRecording collect what the callbacks receive and
 * whether each arrived on the starting thread.
 */
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include <QThread>

#include "core/background_work.h"
#include "support/wait_until.h"

namespace {

struct Seen {
    std::vector<double> progress;
    // Empty until the end arrives; then nullptr for success or the body's exception.
    std::optional<std::exception_ptr> end;
    bool allOnTheOwnersThread = true;
};

// Starts the work and records what comes back, each on the thread it arrives on.
void startRecording(BackgroundWork& work, Seen& seen, std::function<void(const ProgressReport&)> body)
{
    QThread* owner = QThread::currentThread();
    work.start(
        std::move(body),
        [&seen, owner](double share) {
            // The &= keeps the flag false once any callback arrives on another thread.
            seen.allOnTheOwnersThread &= QThread::currentThread() == owner;
            seen.progress.push_back(share);
        },
        [&seen, owner](std::exception_ptr failure) {
            seen.allOnTheOwnersThread &= QThread::currentThread() == owner;
            seen.end = failure;
        });
}

} // namespace

TEST(BackgroundWork, ProgressThenTheEndComeBackToTheOwnersThreadInOrder)
{
    BackgroundWork work;
    Seen seen;
    std::thread::id workedOn;
    startRecording(work, seen, [&workedOn](const ProgressReport& report) {
        workedOn = std::this_thread::get_id();
        for (int step = 0; step <= 1000; ++step)
            report(step / 1000.0); // a thousand reports, a hundred and one whole percents
        report(0.999);
    });
    EXPECT_TRUE(work.isRunning());

    ASSERT_TRUE(waitUntil([&seen] { return seen.end.has_value(); }));

    EXPECT_FALSE(work.isRunning());
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(*seen.end, nullptr);
    // Reports pass on only when the whole percent changes, cut down to it: 0 to 100 percent give
    // 101, and the final 0.999 drops back to 99 percent for one more, 102 in all, ending at 0.99.
    ASSERT_EQ(seen.progress.size(), 102u) << "one report per change of the whole percent";
    EXPECT_EQ(seen.progress.front(), 0.0);
    EXPECT_EQ(seen.progress[100], 1.0);
    EXPECT_EQ(seen.progress.back(), 0.99);
    EXPECT_TRUE(seen.allOnTheOwnersThread);
}

TEST(BackgroundWork, AFailureArrivesAsTheEndsErrorAndTheNextPieceMayStart)
{
    BackgroundWork work;
    Seen failed;
    startRecording(work, failed, [](const ProgressReport&) { throw std::runtime_error("the disk went away"); });
    // A second start while the first body still runs throws std::logic_error.
    EXPECT_THROW(work.start([](const ProgressReport&) {}, {}, [](std::exception_ptr) {}), std::logic_error)
        << "one piece at a time";
    ASSERT_TRUE(waitUntil([&failed] { return failed.end.has_value(); }));
    ASSERT_NE(*failed.end, nullptr);
    EXPECT_THROW(std::rethrow_exception(*failed.end), std::runtime_error);

    Seen next;
    startRecording(work, next, [](const ProgressReport&) {});
    ASSERT_TRUE(waitUntil([&next] { return next.end.has_value(); }));
    EXPECT_EQ(*next.end, nullptr);
}

TEST(BackgroundWork, PartsMapOntoTheirShareOfTheWhole)
{
    std::vector<double> whole;
    // progressPart maps 0..1 linearly onto 0.6..1.0: 0.5 becomes 0.6 + 0.5 × 0.4 = 0.8.
    const ProgressReport second = progressPart([&whole](double share) { whole.push_back(share); }, 0.6, 1.0);
    second(0);
    second(0.5);
    second(1);
    EXPECT_EQ(whole, (std::vector<double>{0.6, 0.8, 1.0}));
}
