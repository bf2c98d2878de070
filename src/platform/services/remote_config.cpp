/*
 * The defaults can be read as soon as initialise returns; the settings' values replace them in the
 * posted answer, before on_answer hears of it.
 */
#include "platform/services/remote_config.hpp"

#include "platform/number_text.hpp"

namespace wf {

void RemoteConfig::initialise(Numbers defaults, std::function<void(bool)> on_answer) {
  values_ = std::move(defaults);
  ground_.answers.post([this, on_answer = std::move(on_answer)] {
    const bool fetched = ground_.device.online();
    if (fetched) take_fetched_values();
    on_answer(fetched);
  });
}

std::optional<double> RemoteConfig::number(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void RemoteConfig::take_fetched_values() {
  for (const auto& [key, text] : ground_.settings.remote) {
    // A key that the defaults lack is added, so number finds it too.
    if (const auto value = number_in<double>(text)) values_[key] = *value;
  }
}

}  // namespace wf
