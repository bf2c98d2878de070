#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/services/service_ground.hpp"

namespace wf {

enum class UpdatePrompt { immediate, flexible };
enum class UpdateAnswer { immediate_close, flexible_close, last_ver };

/// The pages outside the game that it can lead a grown-up to.
enum class Page { privacy, terms, store, developer, feedback };

/// Whether an address is an https page or an entry of a store, and nothing else.
bool is_safe_link(std::string_view address);

/// The store's prompts, its promotion of other games, and outward links. It offers only what the settings give it.
class StoreService {
 public:
  explicit StoreService(const ServiceGround& ground) : ground_(ground) {}

  void prompt_for_rating();
  /// A store that knows nothing of versions never answers.
  void prompt_for_update(UpdatePrompt prompt, std::function<void(UpdateAnswer)> on_answer);

  /// `on_ready` never comes when there is nothing to promote.
  void initialise_promotion(std::function<void()> on_ready);
  const std::optional<ServiceSettings::Promotion>& promotion() const { return ground_.settings.promotion; }

  /// Opens the page at the settings' address for this build. Without one, the privacy page that ships with the game
  /// opens, and for any other a toast says so. True when a page opened.
  bool open_page(Page page);
  /// Refuses an address that is not safe.
  bool open_link(std::string_view address);

 private:
  ServiceGround ground_;
};

}  // namespace wf
