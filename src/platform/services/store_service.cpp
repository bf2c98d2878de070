/*
 * Shows the store's prompts as toasts and opens pages outside the game, as far as the settings
 * provide them. Addresses from the settings pass through open_link, which checks scheme and
 * characters before the device sees them. Answers to the update prompt and the promotion's
 * readiness are posted to the answers queue.
 */
#include "platform/services/store_service.hpp"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include "platform/owned.hpp"

namespace wf {
namespace {

constexpr std::array<std::string_view, 3> safe_schemes{"https://", "market://", "itms-apps://"};
/// The keys of the settings' links, in the order of `Page`.
constexpr std::array<std::string_view, 5> page_names{"privacy", "terms", "store", "developer", "feedback"};
constexpr std::string_view shipped_privacy_page = "text/privacy.html";

std::string address_of(const std::filesystem::path& file) {
  // GLib accepts absolute paths only and gives null when it cannot convert one, which becomes an
  // empty address.
  const Owned<gchar, g_free> address(g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, nullptr));
  return address ? address.get() : "";
}

}  // namespace

bool is_safe_link(std::string_view address) {
  const auto begins = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
  const auto plain = [](char c) {
    return g_ascii_isalnum(c) || std::string_view("-._~:/?#@!&+,=%").find(c) != std::string_view::npos;
  };
  return std::ranges::any_of(safe_schemes, begins) && std::ranges::all_of(address, plain);
}

void StoreService::prompt_for_rating() {
  if (ground_.settings.rating_prompt) ground_.device.toast("Enjoying Wheelford? You can rate it in the parents' area.");
}

void StoreService::prompt_for_update(UpdatePrompt prompt, std::function<void(UpdateAnswer)> on_answer) {
  using enum ServiceSettings::Update;
  if (ground_.settings.update == unknown || !ground_.device.online()) return;
  // Stands when the settings say latest; without a network, or with unknown, on_answer is never
  // called.
  UpdateAnswer answer = UpdateAnswer::last_ver;
  if (ground_.settings.update == available) {
    ground_.device.toast("A newer Wheelford is waiting in the store.");
    answer = prompt == UpdatePrompt::immediate ? UpdateAnswer::immediate_close : UpdateAnswer::flexible_close;
  }
  ground_.answers.post([answer, on_answer = std::move(on_answer)] { on_answer(answer); });
}

void StoreService::initialise_promotion(std::function<void()> on_ready) {
  if (promotion()) ground_.answers.post(std::move(on_ready));
}

bool StoreService::open_page(Page page) {
  const auto& links = ground_.settings.links;
  const std::string_view name = page_names.at(static_cast<std::size_t>(page));
  // On iOS "store_ios" is tried before "store"; other builds go straight to the plain name.
  auto found = ground_.build == Build::ios ? links.find(fmt::format("{}_ios", name)) : links.end();
  if (found == links.end()) found = links.find(name);

  bool opened = false;
  if (found != links.end()) {
    // An address that is refused ends in the toast; the shipped privacy page is not tried in its
    // place.
    opened = open_link(found->second);
  } else if (page == Page::privacy && ground_.assets.exists(shipped_privacy_page)) {
    // Goes to the device directly, because this is a file address and open_link would refuse its
    // scheme.
    opened = ground_.device.open_link(address_of(*ground_.assets.locate(shipped_privacy_page)));
  }
  if (!opened) ground_.device.toast("This page is not available.");
  return opened;
}

bool StoreService::open_link(std::string_view address) {
  if (is_safe_link(address)) return ground_.device.open_link(address);
  ground_.journal.log("a link that is neither https nor a store's was not opened");
  return false;
}

}  // namespace wf
