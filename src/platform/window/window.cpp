/*
 * Runs the window's life between frames and shows short messages and questions over the game.
 * `poll` drains the events, letting `follow_life` update the closed, suspended and lost-touch
 * flags before `Controls` sees each one; `show` draws the toast and swaps. `prompt` runs an event
 * loop of its own, so it raises `lost_touch_` for the next `poll` to act on.
 */
#include "platform/window/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace wf {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr PixelSize smallest_window{64, 64};
constexpr int suspended_wait_ms = 250;
constexpr double usual_dpi = 96;
constexpr auto toast_time = std::chrono::seconds(3);
constexpr Seconds toast_fade{0.3};
constexpr double toast_height = 0.14;
constexpr double lines_in_window = 30;
constexpr double text_share_of_width = 0.8;

// Removes one UTF-8 code point: the trailing bytes of the form 10xxxxxx, then the lead byte. For
// C3 A9 both go. Empty text stays empty.
void drop_last_letter(std::string& text) {
  const auto continues_a_letter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continues_a_letter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

// `gl_` is declared first, so the context is there before the other members are built and outlives
// `toast_`, which holds GL objects.
Window::Window(const Launch& launch, bool fullscreen)
    : gl_(launch.size, fullscreen ? GlContext::Mode::fullscreen : GlContext::Mode::windowed),
      language_(launch.language),
      online_(launch.services.online),
      assets_(Folder(launch.assets)) {
  SDL_SetWindowMinimumSize(gl_.window(), smallest_window.width, smallest_window.height);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on; here it is wanted only during `prompt`.
  SDL_StopTextInput();
}

void Window::poll(Controls& controls, PixelSize frame) {
  // Given no event to fill, SDL leaves what arrives in the queue for the loop below. An event ends
  // the wait early.
  if (suspended_) SDL_WaitEventTimeout(nullptr, suspended_wait_ms);
  Letterbox box{{}, frame};
  // In the mouse's units, which on a dense display differ from the pixels of `window_size`.
  SDL_GetWindowSize(gl_.window(), &box.window.width, &box.window.height);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    follow_life(event);
    // Released before the event is handled, so that a press in this very event survives.
    if (std::exchange(lost_touch_, false)) controls.release_all();
    controls.handle(event, box);
  }
  // Catches a flag left by `prompt` when no event has come since.
  if (std::exchange(lost_touch_, false)) controls.release_all();
}

void Window::follow_life(const SDL_Event& event) {
  // `event` is a union, so its window part may be read for window events alone.
  const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
  if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) closed_ = true;
  if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED ||
      change == SDL_WINDOWEVENT_HIDDEN) {
    suspended_ = lost_touch_ = true;
  }
  if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
      change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN) {
    suspended_ = false;
  }
  // Losing focus drops the keys but doesn't suspend: the window may still be in view.
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) lost_touch_ = true;
}

void Window::show() {
  if (Clock::now() >= toast_end_) toast_.reset();
  // Full until the last 0.3 s; with 0.15 s left the alpha is 0.5.
  if (toast_) toast_->draw(window_size(), toast_height, std::min((toast_end_ - Clock::now()) / toast_fade, 1.0));
  SDL_GL_SwapWindow(gl_.window());
  glFlush();  // with no display a swap does nothing, and undrawn frames would pile up
}

PixelSize Window::window_size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(gl_.window(), &size.width, &size.height);
  return size;
}

double Window::dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(gl_.window()), &dpi, nullptr, nullptr);
  // Stays 0 when SDL can't tell the density.
  return dpi > 0 ? dpi : usual_dpi;
}

void Window::keep_awake() { SDL_DisableScreenSaver(); }

TextPicture Window::words(std::string_view text) {
  const PixelSize size = window_size();
  // A window of 1280 by 720 gives letters of 24 pixels and lines of up to 1024.
  return text_.render(
      text,
      {.size = size.height / lines_in_window, .max_width = size.width * text_share_of_width, .language = language_});
}

void Window::toast(std::string_view message) {
  // The words are drawn once, at the present window size. A new toast replaces the old and gets
  // its full time.
  toast_.emplace(words(message));
  toast_end_ = Clock::now() + toast_time;
}

bool Window::open_link(std::string_view address) { return SDL_OpenURL(std::string(address).c_str()) == 0; }

std::optional<std::string> Window::prompt(std::string_view question, std::string_view suggestion) {
  std::optional<std::string> answer(suggestion);
  bool entered = false;
  SDL_StartTextInput();
  while (answer && !entered) {
    // Redraws once the queue is empty, so a burst of typing costs one picture. Asking with a null
    // event removes nothing.
    if (SDL_PollEvent(nullptr) == 0) {
      Notice(words(fmt::format("{}\n\n{}|", question, *answer))).draw(window_size(), 0.5, 1, true);
      SDL_GL_SwapWindow(gl_.window());
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) break;
    follow_life(event);
    const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDL_Keycode{SDLK_UNKNOWN};
    if (event.type == SDL_TEXTINPUT) answer->append(event.text.text);
    if (key == SDLK_BACKSPACE) drop_last_letter(*answer);
    if (key == SDLK_ESCAPE || closed_) answer.reset();
    entered = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  }
  SDL_StopTextInput();
  lost_touch_ = true;
  // Entering an empty answer gives an empty string; escape, closing or a failed wait gives
  // nothing.
  return entered ? answer : std::nullopt;
}

}  // namespace wf
