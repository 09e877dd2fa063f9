#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/ref.h"

namespace platform {

// Owns every coroutine that is one of its member functions, or that takes it as first argument.
class TaskOwner {
public:
    LifeToken TaskToken() const { return _tasks.Token(); }
    // Each of its flows ends at the wait that it is in, or at its next one. Destruction does the same.
    void EndTasks() { _tasks.Restart(); }

private:
    Lifetime _tasks;
};

// What the scheduler knows of one running coroutine.
class Flow {
public:
    virtual ~Flow();

    // Set while the coroutine's frame exists.
    std::coroutine_handle<> frame;
    std::optional<LifeToken> owner;
    // The flow that waits for this one.
    std::shared_ptr<Flow> caller;
    std::exception_ptr error;
    bool isFinished = false;

    // Its owner is gone or, if it never had one, that of the flow that awaits it.
    bool IsOrphaned() const;
    bool IsCancelled() const { return !frame && !isFinished; }
    void Resume();
    void Cancel();
    void RethrowError();
    // Has a suspended flow cancelled at the scheduler's next step.
    static void Abandon(const std::shared_ptr<Flow>& flow);
};

// Suspends a flow until a condition, tested once a frame, holds. Made by the functions below.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool mayBeOverAlready = false)
        : _isOver(std::move(isOver)), _mayBeOverAlready(mayBeOverAlready) {}

    bool await_ready() const { return _mayBeOverAlready && _isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(waiter.promise().flow);
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    void Schedule(std::shared_ptr<Flow> flow);

    std::function<bool()> _isOver;
    bool _mayBeOverAlready;
    std::exception_ptr _error;
};

Wait NextFrame();
Wait Frames(int count);
// In scaled time: a pause holds it and the boost hurries it.
Wait Delay(Seconds duration);
Wait UnscaledDelay(Seconds duration);
// Goes on at once if the condition already holds.
Wait Until(std::function<bool()> condition);

template <class T>
class Task;

namespace detail {

template <class T>
struct FlowWithResult : Flow {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct PromiseBase {
    std::shared_ptr<FlowWithResult<T>> flow = std::make_shared<FlowWithResult<T>>();

    void return_value(T value) { flow->result = std::move(value); }
};

template <>
struct PromiseBase<void> {
    std::shared_ptr<FlowWithResult<void>> flow = std::make_shared<FlowWithResult<void>>();

    void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
    Promise() = default;
    template <class Owner, class... Rest>
        requires std::is_base_of_v<TaskOwner, Owner>
    explicit Promise(const Owner& owner, const Rest&...) {
        this->flow->owner = owner.TaskToken();
    }
    ~Promise() { this->flow->frame = nullptr; }

    Task<T> get_return_object() {
        this->flow->frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(this->flow);
    }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept {
        this->flow->isFinished = true;
        return {};
    }
    void unhandled_exception() { this->flow->error = std::current_exception(); }
};

}  // namespace detail

// A coroutine that runs at once, up to its first wait. Call it to let it run on its own, or co_await it.
//
// It ends with its TaskOwner; without one it ends with the flow that awaits it, or with the app. A flow that awaits a
// cancelled one is cancelled too. An exception goes to the awaiting flow, or else to ReportUncaught.
// Take arguments by value, and never make a capturing lambda a coroutine: neither outlives the first wait.
template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::FlowWithResult<T>> flow) : _flow(std::move(flow)) {}

    bool IsFinished() const { return _flow->isFinished; }

    bool await_ready() const { return IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        if (_flow->IsCancelled()) return Flow::Abandon(caller.promise().flow);
        _flow->caller = caller.promise().flow;
    }
    T await_resume() {
        _flow->RethrowError();
        if constexpr (!std::is_void_v<T>) return std::move(*_flow->result);
    }

private:
    std::shared_ptr<detail::FlowWithResult<T>> _flow;
};

// Steps the waiting flows. Those still waiting when it is destroyed are cancelled.
class Scheduler : public Singleton<Scheduler> {
public:
    ~Scheduler();

    // Resumes, in the order in which they began to wait, the flows whose wait is over.
    void Step();
    // While set, a worker's job runs at once on the main thread, so that a replay never depends on thread timing.
    bool runsWorkersInline = false;

private:
    friend class Flow;
    friend class Wait;
    struct Waiter {
        std::shared_ptr<Flow> flow;
        std::function<bool()> isOver;
    };
    std::vector<Waiter> _waiters;
};

// Runs a job on a worker thread and goes on, on the main thread, when it has ended; its exception is rethrown here.
// Cancelling waits for the job, so it may use the locals of the awaiting flow.
Task<> RunOnWorker(std::function<void()> job);

}  // namespace platform
