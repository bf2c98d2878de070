#pragma once

#include <deque>
#include <utility>

#include "platform/device/device.hpp"
#include "platform/device/journal.hpp"
#include "platform/launch.hpp"

namespace wf {

/// A device whose every answer is set by whoever runs the game. Toasts and links only go to the journal.
class SimulatedDevice final : public Device {
 public:
  SimulatedDevice(const Launch& launch, Journal journal)
      : size(launch.size),
        language_code(launch.language),
        connected(launch.services.online),
        journal_(std::move(journal)) {}

  PixelSize window_size() const override { return size; }
  double dpi() const override { return 96; }
  double display_scale() const override { return scale; }
  std::string language() const override { return language_code; }
  bool online() const override { return connected; }
  std::chrono::system_clock::time_point now() const override { return clock; }

  void keep_awake() override {}
  void toast(std::string_view message) override { journal_.note(Happening::Type::toast, message); }
  bool open_link(std::string_view address) override {
    journal_.note(Happening::Type::link, address);
    return true;
  }
  std::optional<std::string> prompt(std::string_view, std::string_view) override {
    if (replies.empty()) return {};
    std::string reply = std::move(replies.front());
    replies.pop_front();
    return reply;
  }
  void quit() override { has_quit = true; }

  PixelSize size;
  double scale = 1;
  std::string language_code;
  bool connected;
  std::chrono::system_clock::time_point clock = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
  std::deque<std::string> replies;  ///< to the coming prompts; with none left a prompt is declined
  bool has_quit = false;

 private:
  Journal journal_;
};

}  // namespace wf
