#pragma once

#include <optional>

#include "platform/launch.hpp"
#include "platform/window/controls.hpp"
#include "platform/window/gl_context.hpp"
#include "platform/window/notice.hpp"

namespace wf {

/// The real device: a resizable window, and the computer behind it.
class Window final : public Device {
 public:
  Window(const Launch& launch, bool fullscreen);

  /// Takes in what has happened since the last frame. While the game is off the screen, first waits a little for it.
  void poll(Controls& controls, PixelSize frame);
  /// Puts the frame on the screen, with the toast over it.
  void show();
  bool closed() const { return closed_; }
  /// Whether the game is off the screen, and should stand still.
  bool suspended() const { return suspended_; }

  PixelSize window_size() const override;
  double dpi() const override;
  double display_scale() const override { return 1; }
  std::string language() const override { return language_; }
  bool online() const override { return online_; }
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }

  void keep_awake() override;
  void toast(std::string_view message) override;
  bool open_link(std::string_view address) override;
  std::optional<std::string> prompt(std::string_view question, std::string_view suggestion) override;
  void quit() override { closed_ = true; }

 private:
  void follow_life(const SDL_Event& event);
  TextPicture words(std::string_view text);

  GlContext gl_;
  std::string language_;
  bool online_;
  Assets assets_;
  TextRenderer text_{assets_};
  std::optional<Notice> toast_;
  std::chrono::steady_clock::time_point toast_end_;
  bool closed_ = false;
  bool suspended_ = false;
  bool lost_touch_ = false;  ///< the fingers and keys that are down will never be seen to come up
};

}  // namespace wf
