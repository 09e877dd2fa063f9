#pragma once

#include <functional>
#include <string>
#include <vector>

// What only the operating system can tell.
namespace bench {

// Both of this process, in megabytes.
double ResidentMemory();
double PeakMemory();

// Measures in a process of its own, which starts with a clean slate. Call it before anything has started a thread.
double InChildProcess(const std::function<double()>& measure);

// From starting the real program to the first scene after start-up.
double StartUpSeconds();
// The share of one core that the real program takes on the home, or where real clicks on these buttons lead from there.
// Needs xdotool and the display.
double ScreenLoad(const std::vector<std::string>& taps);

}  // namespace bench
