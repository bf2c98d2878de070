#pragma once

#include <optional>

#include "core/game_object.hpp"
#include "core/packs/packs.hpp"
#include "platform/services/pack_service.hpp"

namespace wf {

/// Learns which packs are present, and fetches the missing ones one at a time, starting after each room change.
class PackDownloader final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_downloader";

 private:
  void on_create() override;
  void on_room_start() override { pick(); }

  void pick();
  void start_download();
  void hear(const PackEvent& event);

  bool load = false;  ///< a download is under way
  std::optional<Pack> to_download;
  Timer start_timer{this, &PackDownloader::start_download};
  Timer pick_timer{this, &PackDownloader::pick};
};

}  // namespace wf
