#pragma once

#include <chrono>
#include <functional>
#include <string>

// How long a step in a child may take before it counts as waiting for good; a step that holds ends at once.
constexpr std::chrono::seconds STEP_BOUND{5};

// What `step` threw, or "" when it threw nothing: it runs in a child process, which is ended if it is still there after
// STEP_BOUND. An open that waits on a pipe with nobody at its other end can't be ended by any other means, so a step
// that would hang the game fails its test instead, with "still waiting after 5 s". Whatever the step changes in memory
// is lost with the child; what it writes to the disk stays.
std::string RefusalWithinBound(const std::function<void()>& step);
