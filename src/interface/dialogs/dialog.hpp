#pragma once

#include <functional>
#include <vector>

#include "core/touch/touchable.hpp"

namespace wf {

enum class DialogKind {
  no_inet,     ///< there is no network
  exit,        ///< leave the game?
  rate_us,     ///< rate the game, or say what is wrong with it
  start_lang,  ///< the voices of a language have not arrived; it cannot be dismissed
};

/// A window for grown-ups, in the middle of the screen and in front of everything. It is filled a frame after it opens.
/// A tap on it that misses its buttons does nothing; one beside it closes it.
class obj_dlg final : public mtObj {
 public:
  explicit obj_dlg(DialogKind name) : name(name) {}

  const DialogKind name;

  /// Asks the grown-up to check the network, unless it has just done so.
  void toast_no_network();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_back_key() override;

  void fill();

  std::vector<Ref<Instance>> parts;
  Timer until_filled{this, &obj_dlg::fill};
  Timer toast_rest{this};
};

Ref<obj_dlg> open_dialog(World& world, DialogKind kind);
/// Closes every dialog that is open.
void close_dialogs(World& world);

/// What the "rate_us" dialog's buttons do outside the game. Run-wide; the services fill it in.
struct DialogLinks {
  std::function<void(World&)> scr_rate;
  std::function<void(World&)> leave_feedback;
};

}  // namespace wf
