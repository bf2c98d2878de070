#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

namespace wf {

class World;

/// The values that last for a whole run: one object of each type, made when it is first asked for.
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  /// The last made goes first, since it may have been built on an earlier one.
  ~RunState() {
    while (!made_.empty()) made_.pop_back();
  }

  template <class T>
  T& get(World& world) {
    if (const auto found = by_type_.find(&key<T>); found != by_type_.end()) return *static_cast<T*>(found->second);
    if constexpr (!std::is_aggregate_v<T> && std::constructible_from<T, World&>) {
      made_.push_back(std::make_shared<T>(world));
    } else {
      made_.push_back(std::make_shared<T>());
    }
    return *static_cast<T*>(by_type_[&key<T>] = made_.back().get());
  }

 private:
  /// Its address stands for the type.
  template <class T>
  static constexpr char key = 0;

  std::vector<std::shared_ptr<void>> made_;
  std::unordered_map<const void*, void*> by_type_;
};

}  // namespace wf
