/*
 * Steps coroutine tasks through frames to check when they run, what ends them and where their
 * results and errors go. Actor's coroutines end with their actor, while Hold is a free function
 * and ends with whoever awaits it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/core_fixture.h"

namespace {

using testing::ElementsAre;

struct Actor : TaskOwner {
    Task<> CountEvery(Seconds period, int* count) {
        for (;;) {
            // Counts before the first wait, so the call itself makes 1 and four waits of 250 ms in
            // a second make 5.
            ++*count;
            co_await Delay(period);
        }
    }
    Task<int> Answer(int frames) {
        co_await Frames(frames);
        co_return 42;
    }
    Task<> Store(Task<int> source, int* result) { *result = co_await source; }
    Task<> Await(Task<> other) { co_await other; }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("spilt milk");
    }
};

// The coroutine's frame keeps the pointer, so its use count tells whether the frame still exists.
Task<> Hold(std::shared_ptr<int>) { co_await Delay(1h); }

using Tasks = CoreFixture;

TEST_F(Tasks, RunAtOnceThenFollowScaledTimeUntilTheirOwnerEnds) {
    auto actor = std::make_unique<Actor>();
    int count = 0;
    actor->CountEvery(250ms, &count);
    EXPECT_EQ(count, 1);
    StepFor(1s);
    EXPECT_EQ(count, 5);

    Clock::SetTimeScale(0);
    StepFor(1s);
    EXPECT_EQ(count, 5);

    Clock::SetTimeScale(1);
    actor.reset();
    StepFor(1s);
    EXPECT_EQ(count, 5);
}

TEST_F(Tasks, AResultReachesOnlyACallerThatStillHasItsOwner) {
    Actor source, staying, leaving;
    int kept = 0, lost = 0;
    staying.Store(source.Answer(2), &kept);
    leaving.Store(source.Answer(2), &lost);
    // The source goes on and its answer is still produced. Only the waiting Store is gone, so
    // nothing is written to lost.
    leaving.EndTasks();
    StepFor(100ms);
    EXPECT_EQ(kept, 42);
    EXPECT_EQ(lost, 0);
}

TEST_F(Tasks, CancellingFreesTheWholeChainOfFrames) {
    const auto held = std::make_shared<int>();
    Actor actor;
    actor.Await(Hold(held));
    EXPECT_GT(held.use_count(), 1);
    actor.EndTasks();
    // The frames have until the end of this step to be freed.
    Step();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Tasks, AnErrorIsReportedOnceByTheOutermostFlow) {
    Actor actor;
    actor.Await(actor.Fail());
    StepFor(100ms);
    EXPECT_THAT(errors.Take(), ElementsAre("spilt milk"));
}

TEST_F(Tasks, AWorkerRunsOffTheMainThreadAndHandsBackItsError) {
    // Starts as the main thread's id, so the check also fails if the worker never ran.
    std::thread::id worker = std::this_thread::get_id();
    Finish(RunOnWorker([&] { worker = std::this_thread::get_id(); }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_THROW(Finish(RunOnWorker([] { throw std::range_error("far"); })), std::range_error);
}

}  // namespace
