#pragma once

#include <cstdint>
#include <memory>

namespace wf {

/// A running total of things that may outlive whoever counts them.
class Tally {
 public:
  /// Counts for as long as it lives.
  using Share = std::shared_ptr<void>;

  Share add(std::int64_t amount = 1) {
    *total_ += amount;
    return {nullptr, [total = total_, amount](void*) { *total -= amount; }};
  }
  std::int64_t total() const { return *total_; }

 private:
  std::shared_ptr<std::int64_t> total_ = std::make_shared<std::int64_t>();
};

}  // namespace wf
