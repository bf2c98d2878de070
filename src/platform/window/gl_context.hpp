#pragma once

#include "platform/device/device.hpp"

struct SDL_Window;

namespace wf {

/// A window with a current OpenGL ES 3 context. Where there can be none it throws `std::runtime_error`, whose text is
/// one line for the user. Whatever holds GL objects must go before it does.
class GlContext {
 public:
  enum class Mode { offscreen, windowed, fullscreen };

  /// By default nothing shows and no display is needed.
  explicit GlContext(PixelSize size = {64, 64}, Mode mode = Mode::offscreen);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* window() const { return window_; }

 private:
  [[noreturn]] void fail(const char* what);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace wf
