#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace wf {

/// Thrown by the use of an empty `Ref`. The world abandons the one handler that did it, notes a fault and plays on.
struct EmptyRef : std::logic_error {
  EmptyRef() : logic_error("used an instance that is gone") {}
};

/// The base of whatever a `Ref` can point at.
class Mortal {
 public:
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;

  bool alive() const { return *alive_; }

 protected:
  Mortal() = default;
  ~Mortal() { die(); }
  void die() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference to an instance, which turns empty when the instance goes: `if (truck) truck->honk();`
template <class T>
class Ref {
 public:
  Ref() = default;
  // Not explicit: it is passed around as freely as a pointer.
  Ref(T* target) : target_(target), alive_(target ? target->Mortal::alive_ : nullptr) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : target_(other.get()), alive_(other.alive_) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) throw EmptyRef();
    return target_;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  /// The same instance as a derived kind; empty when it is not of that kind.
  template <class Derived>
  Ref<Derived> as() const {
    return dynamic_cast<Derived*>(get());
  }

  /// Destroys the instance, if it is still there.
  void destroy() const {
    if (T* target = get()) target->destroy();
  }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// A function that dies with its owner: `{this, &obj_truck::drive_off}` or `{this, [this] { ... }}`.
/// Calling an empty or dead one does nothing.
template <class... Args>
class Handler {
 public:
  Handler() = default;

  template <class Owner, std::invocable<Args...> Function>
  Handler(Owner* owner, Function function) : owner_(owner), function_(std::move(function)) {}

  template <class Owner, class Base>
  Handler(Owner* owner, void (Base::*method)(Args...))
      : Handler(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return static_cast<bool>(owner_); }

  void operator()(Args... args) const {
    // Runs a copy: the function may replace the handler that holds it.
    if (owner_) std::function<void(Args...)>{function_}(args...);
  }

 private:
  Ref<Mortal> owner_;
  std::function<void(Args...)> function_;
};

using Callback = Handler<>;

}  // namespace wf
