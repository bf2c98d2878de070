#pragma once

#include "core/touch/touchable.hpp"

namespace wf::railway_puzzle {

/// Hears every finger that comes up, wherever it is, and is never touched itself.
class ReleaseWatch final : public mtObj {
 public:
  explicit ReleaseWatch(Callback heard) : heard(std::move(heard)) {}

 private:
  void on_create() override { mt_global = true; }
  void on_release() override { heard(); }

  Callback heard;
};

}  // namespace wf::railway_puzzle
