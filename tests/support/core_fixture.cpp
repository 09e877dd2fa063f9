/*
 * Moves the clock and the scheduler on a frame at a time, for a duration or until a condition
 * holds, and fails the test for errors left over.
 */
#include "support/core_fixture.h"

#include <cmath>
#include <thread>

void CoreFixture::TearDown() {
    for (const std::string& message : errors.Take()) ADD_FAILURE() << "uncaught: " << message;
}

void CoreFixture::Step() {
    clock.BeginFrame(FRAME_TIME);
    scheduler.Step();
}

void CoreFixture::StepFor(Seconds duration) {
    // 1 s gives 60 steps; rounding keeps float error from dropping one.
    for (long frames = std::lround(duration.count() / FRAME_TIME); frames > 0; --frames) Step();
}

bool CoreFixture::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(200us);
    }
    return true;
}
