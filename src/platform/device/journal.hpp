#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace wf {

/// Something that happened in the game, for whoever watches from outside: the log, the driver, a test.
struct Happening {
  enum class Type {
    log,        ///< a line of the debug output
    room,       ///< a room was entered
    sound,      ///< a sound started; `value` is "voice" for a voice line
    sound_end,  ///< a sound ended or was stopped; `value` as for `sound`
    analytics,  ///< an event was sent, with its `value`
    missing,    ///< an asset failed to load; `value` says why
    link,       ///< a link was opened
    toast,      ///< a short message was shown
    fault,      ///< a mistake in the game's own code that it has survived
    pack,       ///< a pack was asked for, or its download ended; `value` is its state
  };

  Type type;
  std::string name;
  std::string value;
};

std::string_view name_of(Happening::Type type);

class Journal {
 public:
  using Reader = std::function<void(const Happening&)>;

  explicit Journal(Reader reader = {}) : reader_(std::move(reader)) {}

  void note(Happening::Type type, std::string_view name, std::string_view value = {}) const {
    if (reader_) reader_({type, std::string(name), std::string(value)});
  }
  void log(std::string_view line) const { note(Happening::Type::log, line); }

 private:
  Reader reader_;
};

}  // namespace wf
