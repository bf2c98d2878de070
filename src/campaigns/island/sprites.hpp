#pragma once

#include <optional>
#include <string_view>

#include "core/game_object.hpp"

namespace wf {

inline constexpr double island_sprite_depth = 99;

/// Stands a picture, or a skeleton for a ".json" path, at that place: loaded and cached under `name`, and freed at
/// the next change of room.
Ref<obj_empty> island_create_obj_sprite(World& world, std::string_view name, std::string_view path, Vec2 at,
                                        double depth = island_sprite_depth);

/// Scenery whose motions are slow drifts. It runs as any other, but shows a new pose only every `every` frames, so
/// that in the frames between nothing of it is drawn again.
class IslandScenery final : public obj_empty {
 public:
  /// To the world it is a picture standing there like any other.
  static constexpr std::string_view known_as = "obj_empty";

  IslandScenery(Sprite picture, int every) : obj_empty(std::move(picture)), every_(every) {}

 private:
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  int every_;
  int steps_ = 0;
  bool due_ = true;
  std::optional<Figure> shown_;
};

/// The dock's sky and basin, whose clouds, glints and boat out at sea drift slowly: a new pose every other frame,
/// fifteen a second, is as smooth to the eye as thirty.
inline constexpr int dock_back_every = 2;

/// `island_create_obj_sprite` for such scenery.
Ref<obj_empty> island_create_scenery(World& world, std::string_view name, std::string_view path, Vec2 at, double depth,
                                     int every);

}  // namespace wf
