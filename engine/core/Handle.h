#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// A weak reference to a scene object or component. It reads as unset once its target has been
/// destroyed (not while the target is merely disabled or waiting in a pool). Using `->` on an
/// unset handle throws, which the engine logs and contains like any callback error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: reads like assigning none
    Handle(T* target) {        // NOLINT: a live object converts implicitly
        if (target != nullptr) {
            weak = std::static_pointer_cast<T>(target->shared_from_this());
            raw = target;
        }
    }
    Handle(const std::shared_ptr<T>& target) : weak(target), raw(target.get()) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(std::static_pointer_cast<T>(other.Shared())) {}  // NOLINT

    /// The target, or null once it has been destroyed.
    T* Get() const {
        // While the count says the target's memory is there, the plain pointer reads it: no lock.
        if (weak.expired() || raw->IsDestroyed()) {
            return nullptr;
        }
        return raw;
    }
    std::shared_ptr<T> Shared() const {
        std::shared_ptr<T> target = weak.lock();
        if (!target || target->IsDestroyed()) {
            return nullptr;
        }
        return target;
    }
    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            throw std::runtime_error("the referenced object has been destroyed or was never set");
        }
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        weak.reset();
        raw = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<T> weak;
    T* raw = nullptr;
};

/// A strong reference: the target's memory (and, for a component, its object's) stays readable
/// after it has been destroyed and its scene unloaded. Only the static `instance` fields use it.
template <class T>
class StrongHandle {
public:
    StrongHandle() = default;
    StrongHandle(std::nullptr_t) {}  // NOLINT
    StrongHandle(T* target) {        // NOLINT
        if (target != nullptr) {
            strong = std::static_pointer_cast<T>(target->shared_from_this());
            keepAlive = target->KeepAliveToken();
        }
    }

    /// The target whether or not it has been destroyed; null only when never set.
    T* Get() const { return strong.get(); }
    T* operator->() const {
        if (!strong) {
            throw std::runtime_error("the instance has not been set");
        }
        return strong.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return static_cast<bool>(strong); }
    /// True while the target has not been destroyed.
    bool IsAlive() const { return strong && !strong->IsDestroyed(); }
    void Reset() {
        strong.reset();
        keepAlive.reset();
    }

    friend bool operator==(const StrongHandle& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<T> strong;
    std::shared_ptr<const void> keepAlive;
};

}  // namespace engine
