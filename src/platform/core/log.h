#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/singleton.h"

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes a line to standard error. Debug lines show only when the environment has SPDLOG_LEVEL=debug.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

// What the game met and put right, with no fault of its own or of the player's files to tell.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

std::string MessageOf(const std::exception_ptr& error);

// Logs an exception that ended a flow with nobody to catch it.
void ReportUncaught(const std::exception_ptr& error);

// Runs one step of the game; an exception ends that step alone.
template <class Step>
void RunGuarded(Step&& step) {
    try {
        step();
    } catch (...) {
        ReportUncaught(std::current_exception());
    }
}

// While one exists, it keeps the message of everything given to ReportUncaught, so that a test can fail on it.
class UncaughtErrors : public Singleton<UncaughtErrors> {
public:
    void Add(std::string message) { _messages.push_back(std::move(message)); }
    std::vector<std::string> Take() { return std::exchange(_messages, {}); }

private:
    std::vector<std::string> _messages;
};

}  // namespace platform
