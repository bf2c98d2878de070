#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "drive/driver.hpp"

namespace wf {

/// The words of one command, taken from the front. A word that is absent or of the wrong sort throws `DriveError`.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return left_.empty(); }
  std::string_view word();
  /// A whole number from 0 up.
  int count();
  int count_or(int otherwise) { return empty() ? otherwise : count(); }
  Vec2 point();
  /// All that is left, as it was written.
  std::string_view rest();

 private:
  double real();

  std::string_view left_;
};

/// Carries one command out, and adds what it found to the answer.
void run_command(Driver& game, Words& words, nlohmann::ordered_json& answer);

}  // namespace wf
