/*
 * Drives coroutines from one list of waiters. A co_await on a Wait puts the flow and its condition
 * on the Scheduler's list; Step() tests the conditions and resumes the flows whose wait is over,
 * and a flow that ends resumes the one that awaits it. Cancelling climbs the same chain of
 * callers, but destroys frames instead of running them.
 */
#include "platform/core/task.h"

#include <future>

#include "platform/core/log.h"

namespace platform {
namespace {

// Frame times are floats, so fifteen sixtieths of a second may fall a hair short of 250 ms.
constexpr double TIME_TOLERANCE = 1e-6;

Wait DelayOn(double (*now)(), Seconds duration) {
    // The frame test makes even a delay of zero last until a later frame.
    return Wait([now, end = now() + duration.count() - TIME_TOLERANCE, frame = Clock::Frame()] {
        return Clock::Frame() > frame && now() >= end;
    });
}

}  // namespace

Flow::~Flow() {
    // RethrowError() clears the error as it hands it on, so only one that no awaiting flow took is
    // left here.
    if (error) ReportUncaught(error);
}

bool Flow::IsOrphaned() const {
    if (owner) return !owner->IsAlive();
    return caller && caller->IsOrphaned();
}

void Flow::Resume() {
    if (IsOrphaned()) return Cancel();
    frame.resume();
    if (!isFinished) return;
    if (const std::shared_ptr<Flow> waiting = std::move(caller)) waiting->Resume();
}

void Flow::Cancel() {
    // Destroying the frame runs the promise's destructor, which nulls `frame`; with isFinished
    // still false, the flow now counts as cancelled.
    if (frame) frame.destroy();
    if (const std::shared_ptr<Flow> waiting = std::move(caller)) waiting->Cancel();
}

void Flow::RethrowError() {
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void Flow::Abandon(const std::shared_ptr<Flow>& flow) {
    // An empty token is never alive, so Step() finds the flow orphaned and Resume() cancels it.
    flow->owner = LifeToken();
    Scheduler::Instance()._waiters.push_back({flow, [] { return true; }});
}

void Wait::Schedule(std::shared_ptr<Flow> flow) {
    // This object lives in the waiting coroutine's frame.
    const auto isOver = [this] {
        try {
            return _isOver();
        } catch (...) {
            // Counts as over, so that await_resume() rethrows the error inside the waiting
            // coroutine.
            _error = std::current_exception();
            return true;
        }
    };
    Scheduler::Instance()._waiters.push_back({std::move(flow), isOver});
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
    return Wait([end = Clock::Frame() + count] { return Clock::Frame() >= end; });
}

Wait Delay(Seconds duration) { return DelayOn(Clock::Time, duration); }

Wait UnscaledDelay(Seconds duration) { return DelayOn(Clock::UnscaledTime, duration); }

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition), true); }

Scheduler::~Scheduler() {
    for (const Waiter& waiter : std::exchange(_waiters, {})) waiter.flow->Cancel();
}

void Scheduler::Step() {
    // By index, since resumed flows append their next waits.
    const size_t count = _waiters.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_waiters[i].flow->IsOrphaned() && !_waiters[i].isOver()) continue;
        // Taking the flow out first marks the entry for removal and keeps the flow alive, while
        // Resume() may make the list grow and move.
        std::exchange(_waiters[i].flow, nullptr)->Resume();
    }
    std::erase_if(_waiters, [](const Waiter& waiter) { return !waiter.flow; });
}

Task<> RunOnWorker(std::function<void()> job) {
    if (Scheduler::Instance().runsWorkersInline) {
        job();
        co_await NextFrame();
        co_return;
    }
    std::future<void> done = std::async(std::launch::async, std::move(job));
    // If the flow is cancelled here, the destructor of `done` blocks until the job has ended.
    co_await Wait([&done] { return done.wait_for(0s) == std::future_status::ready; });
    done.get();
}

}  // namespace platform
