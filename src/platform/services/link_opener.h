#pragma once

#include <functional>
#include <string>

#include "platform/core/singleton.h"
#include "platform/core/task.h"

namespace platform {

class LinkOpener : public Singleton<LinkOpener> {
public:
    virtual ~LinkOpener() = default;

    // Opens an http, https or mailto address outside the game. A failure is only logged.
    virtual void OpenURL(const std::string& url) = 0;
};

// Hands the address to the desktop's opener as its one argument; no shell sees it.
class SystemLinkOpener : public LinkOpener, public TaskOwner {
public:
    explicit SystemLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void OpenURL(const std::string& url) override;

    // If set, it gets the address and no program is started.
    std::function<void(const std::string& url)> interceptor;

private:
    Task<> Reap(int process);

    std::string _program;
};

}  // namespace platform
