#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>

// What only the operating system can tell.
namespace bench {

// A field of what the system tells of a process's memory, such as "VmRSS:" (resident) or "VmHWM:" (its peak), in
// megabytes. Throws std::runtime_error when there is no such process or field.
double MemoryOf(pid_t process, std::string_view field);
// Of this process.
double ResidentMemory();

// Measures in a process of its own, which starts with a clean slate. Call it before anything has started a thread.
double InChildProcess(const std::function<double()>& measure);

}  // namespace bench
