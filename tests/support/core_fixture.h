#pragma once

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/task.h"

using namespace platform;

// A clock, a scheduler and random numbers. The test fails on any uncaught error that it has not taken from `errors`.
class CoreFixture : public testing::Test {
protected:
    static constexpr float FRAME_TIME = 1.0f / 60;

    void TearDown() override;

    virtual void Step();
    void StepFor(Seconds duration);
    // Gives threads and sockets real time to answer. Returns false after ten real seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);
    // Steps until the task has finished; gives its result or throws its error.
    template <class T>
    T Finish(Task<T> task) {
        if (!StepUntil([&] { return task.IsFinished(); })) throw std::runtime_error("the task did not finish");
        return task.await_resume();
    }

    // A Wednesday. It stands still unless the test moves it.
    UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + 15h;
    UncaughtErrors errors;
    Clock clock{[this] { return now; }};
    Random random{1};
    Scheduler scheduler;
};
