#pragma once

#include <typeinfo>

namespace platform {

[[noreturn]] void ThrowNoInstance(const std::type_info& type);

// Makes an object reachable through Instance() while it lives. Whoever creates it owns it: the running app, a scene or
// a test. The first living object of a type is the instance; a later one can tell by IsInstance().
template <class T>
class Singleton {
public:
    // Throws std::logic_error when there is none.
    static T& Instance() {
        if (!_instance) ThrowNoInstance(typeid(T));
        return static_cast<T&>(*_instance);
    }
    static bool HasInstance() { return _instance != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (!_instance) _instance = this;
    }
    ~Singleton() {
        if (IsInstance()) _instance = nullptr;
    }
    bool IsInstance() const { return _instance == this; }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace platform
