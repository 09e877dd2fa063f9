/*
 * Sends log lines to one shared spdlog logger, and turns uncaught exceptions into a logged message
 * that UncaughtErrors also keeps while it exists.
 */
#include "platform/core/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

spdlog::logger& Logger() {
    static const auto logger = [] {
        // Loaded before the logger is made, so that the level set in the environment applies from
        // its first line.
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_logger_mt("pawline");
        created->set_pattern("%T.%e %l: %v");
        return created;
    }();
    return *logger;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Debug: return Logger().debug(line);
        case LogLevel::Info: return Logger().info(line);
        case LogLevel::Warning: return Logger().warn(line);
        case LogLevel::Error: return Logger().error(line);
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        // Rethrowing gives access to the exception behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportUncaught(const std::exception_ptr& error) {
    std::string message = MessageOf(error);
    // Logged first, since the message is moved away below.
    LogError("a flow ended early: {}", message);
    if (UncaughtErrors::HasInstance()) UncaughtErrors::Instance().Add(std::move(message));
}

}  // namespace platform
