#pragma once

#include "core/game_object.hpp"
#include "platform/services/store_service.hpp"
#include "services/remote/remote_reader.hpp"

namespace wf {

/// Looks after the remote configuration, and the store's prompts to rate the game and to update it.
class Billing final : public GameObject {
 private:
  void on_create() override;
  void on_room_start() override;
  void on_key(Key key) override;

  void check_for_update();
  void hear_store(UpdateAnswer answer);
  /// In seconds since 1970.
  double now() const;

  bool first_start = true;  ///< the town has yet to be entered in this run
  RemoteReader remote{this};
  Timer update_check{this, &Billing::check_for_update};
};

}  // namespace wf
