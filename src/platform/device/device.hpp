#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// Which build the game behaves as. `player` is a computer in a child's hands; `desktop` is one in a developer's.
enum class Build { player, desktop, ios, android };

/// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual PixelSize window_size() const = 0;
  virtual double dpi() const = 0;
  /// Pixels per point on a phone whose touches are reported in points.
  virtual double display_scale() const = 0;
  /// A lower-case language code, such as "en".
  virtual std::string language() const = 0;
  virtual bool online() const = 0;
  virtual std::chrono::system_clock::time_point now() const = 0;

  virtual void keep_awake() = 0;
  /// Shows a short message over the game for a moment.
  virtual void toast(std::string_view message) = 0;
  virtual bool open_link(std::string_view address) = 0;
  /// Asks the developer for a line of text and waits for it. Empty when they decline.
  virtual std::optional<std::string> prompt(std::string_view question, std::string_view suggestion) = 0;
  /// Ends the game after this frame.
  virtual void quit() = 0;
};

}  // namespace wf
