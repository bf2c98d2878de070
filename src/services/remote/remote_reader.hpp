#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/game_object.hpp"
#include "services/remote/remote_values.hpp"

namespace wf {

/// Fetches the remote configuration, takes its valid values into `RemoteValues`, and reports what is in effect.
class RemoteReader {
 public:
  explicit RemoteReader(GameObject* owner);

  void start();

 private:
  struct Variable {
    std::string_view name;
    double RemoteValues::*value;
    std::vector<double> valid;  ///< the first is the default; with only one, any value is valid
  };

  void hear_fetch(bool fetched);
  void read_values();
  void report_defaults();
  /// False when the service has no value for it.
  bool take(const Variable& variable);
  void report(const Variable& variable, std::string_view prefix, bool present, bool also_as_first_launch);

  GameObject& owner_;
  std::vector<Variable> remote_vars_;
  bool fetch_failed_ = false;
  Timer reading_;
  Timer default_report_;
};

}  // namespace wf
