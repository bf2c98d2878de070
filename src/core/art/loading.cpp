#include "core/art/loading.hpp"

#include <map>
#include <string>
#include <vector>

#include "core/endings/unplayable.hpp"
#include "core/helpers/log.hpp"

namespace wf {
namespace {

struct LoadedArt {
  explicit LoadedArt(World& world) : skeleton_fake(world.graphics().empty_skeleton()) {}

  struct Named {
    Sprite sprite;
    bool placeholder = false;
  };

  std::map<std::string, Named, std::less<>> names;
  std::vector<OwnedSprite> load_res;
  OwnedSprite skeleton_fake;
};

}  // namespace

Sprite loadSprite(World& world, std::string_view path, std::string_view name, int frames) {
  auto& art = world.state<LoadedArt>();
  if (name.empty()) name = path;
  const auto known = art.names.find(name);
  if (known != art.names.end() && known->second.sprite && !known->second.placeholder) return known->second.sprite;

  Graphics& graphics = world.graphics();
  const bool skeleton = path.find(".json") != std::string_view::npos;
  auto& named = art.names[std::string(name)];
  if (OwnedSprite loaded = skeleton ? graphics.load_skeleton(path) : graphics.load_picture(path, frames)) {
    named = {keep_until_release(world, std::move(loaded))};
  } else {
    sd(world, fmt::format("sprite load error: {}", path));
    named = {skeleton ? art.skeleton_fake.get() : graphics.builtin("spr_gear"), true};
    // The gear can be seen and touched as the picture would be, but the empty skeleton shows, moves and reports
    // nothing. A skeleton that has not been drawn yet leaves the game as it is; one that is there but damaged would
    // leave a game that might never end.
    if (skeleton && world.platform().assets.exists(path))
      leave_unplayable_game(world, fmt::format("{}, damaged", path));
  }
  return named.sprite;
}

Sprite loaded_sprite(World& world, std::string_view name) {
  const auto& names = world.state<LoadedArt>().names;
  const auto known = names.find(name);
  return known == names.end() ? Sprite() : known->second.sprite;
}

std::string_view sprite_name(World& world, const Sprite& sprite) {
  const auto data = sprite.data();
  if (!data) return {};
  for (const auto& [name, named] : world.state<LoadedArt>().names) {
    if (!named.placeholder && named.sprite.data() == data) return name;
  }
  return world.graphics().builtin_name(sprite);
}

Sprite keep_until_release(World& world, OwnedSprite sprite) {
  return world.state<LoadedArt>().load_res.emplace_back(std::move(sprite)).get();
}

void sprite_delete_save(World& world, const Sprite& sprite) {
  std::erase_if(world.state<LoadedArt>().load_res, [&](const OwnedSprite& owned) { return owned.get() == sprite; });
}

void FreeRes(World& world) {
  auto& art = world.state<LoadedArt>();
  art.load_res.clear();
  art.names.clear();
}

}  // namespace wf
