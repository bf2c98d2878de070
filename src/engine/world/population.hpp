#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/world/instance.hpp"

namespace wf {

/// The instances of a kind at one moment, in the order of their making. Walking it is safe against creation and
/// destruction on the way: the new are not met and the destroyed are skipped. Do not keep it beyond the frame.
template <class T>
class Each {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(Instance* const* at, Instance* const* end) : at_(at), end_(end) { skip_dead(); }

    bool operator==(const Iterator&) const = default;
    T& operator*() const { return static_cast<T&>(**at_); }
    Iterator& operator++() {
      ++at_;
      skip_dead();
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

   private:
    void skip_dead() {
      while (at_ != end_ && !(*at_)->alive()) ++at_;
    }

    Instance* const* at_ = nullptr;
    Instance* const* end_ = nullptr;
  };

  explicit Each(std::vector<Instance*> instances) : instances_(std::move(instances)) {}

  Iterator begin() const { return {instances_.data(), instances_.data() + instances_.size()}; }
  Iterator end() const { return {instances_.data() + instances_.size(), instances_.data() + instances_.size()}; }

 private:
  std::vector<Instance*> instances_;
};

/// Owns the instances of the running room, in the order of their making, and finds them by kind.
class Population {
 public:
  using Owned = std::vector<std::unique_ptr<Instance>>;

  void add(std::unique_ptr<Instance> instance);
  /// Frees the instances that have been destroyed. No handler may be running.
  void sweep();
  /// Gives up every instance that is not persistent.
  Owned take_residents();
  /// Gives up every instance.
  Owned take_everyone();
  void bring_back(Owned residents);

  /// Ends them all, with no handler: every `Ref` to them is empty before the first is freed, and they are freed from
  /// the last made to the first, so that what one made earlier owns outlives whatever came to depend on it.
  static void free(Owned instances);

  /// Everyone, the destroyed included until the next sweep.
  const Owned& everyone() const { return everyone_; }

  /// Those of one kind or a derived one, likewise.
  template <class T>
  const std::vector<Instance*>& of_kind() {
    return of_kind(&is_kind<T>);
  }

 private:
  using KindTest = bool (*)(const Instance&);

  template <class T>
  static bool is_kind(const Instance& instance) {
    return std::is_same_v<T, Instance> || dynamic_cast<const T*>(&instance) != nullptr;
  }

  const std::vector<Instance*>& of_kind(KindTest test);

  Owned everyone_;
  std::unordered_map<KindTest, std::vector<Instance*>> kinds_;  // each made when it is first asked for
};

}  // namespace wf
