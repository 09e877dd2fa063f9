#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace platform {

// Tells whether the Lifetime that it came from still runs. Main thread only.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : _shared(other._shared) {
        if (_shared) ++_shared->holders;
    }
    LifeToken(LifeToken&& other) noexcept : _shared(std::exchange(other._shared, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(_shared, other._shared);
        return *this;
    }
    ~LifeToken();

    bool IsAlive() const { return _shared && _shared->alive; }

private:
    friend class Lifetime;
    struct Shared {
        int holders = 1;
        bool alive = true;
    };
    Shared* _shared = nullptr;
};

// A span of time that ends with this object, or earlier by Restart().
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Restart(); }

    LifeToken Token() const;
    // Ends every token handed out so far.
    void Restart();

private:
    mutable LifeToken _token;
};

// The base of whatever a Ref can point to.
class Referable {
public:
    LifeToken ExistenceToken() const { return _existence.Token(); }

private:
    Lifetime _existence;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

// A handle that knows when its target is gone. It owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _token(target ? target->ExistenceToken() : LifeToken()) {}
    Ref(T& target) : Ref(&target) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    // Null when unset or gone.
    T* Get() const { return _token.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _token.IsAlive(); }

    // Both throw std::logic_error when unset or gone.
    T& operator*() const {
        if (!_token.IsAlive()) ThrowDeadRef(typeid(T*));
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    LifeToken _token;
};

// Wraps a callback so that it does nothing once the target is gone: for ads, purchases and whatever else may answer
// after the asker has left.
template <class Callback>
auto WhileAlive(const Referable* target, Callback callback) {
    return [token = target->ExistenceToken(), callback = std::move(callback)](auto&&... arguments) {
        if (token.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace platform
