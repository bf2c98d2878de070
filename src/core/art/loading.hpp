#pragma once

#include <string_view>

#include "engine/graphics/sprite.hpp"

/// Art from files. It is loaded once, kept under a name, and freed at the next pass through the release room.
namespace wf {

class World;

/// A picture, or a skeleton when the path holds ".json". The name defaults to the path; `frames` 0 leaves the count to
/// the file. The origin is a frame's centre unless the artist gave one. A file that fails gives a placeholder.
Sprite loadSprite(World& world, std::string_view path, std::string_view name = {}, int frames = 0);
/// What was last loaded under that name; empty when nothing was, or it has been freed.
Sprite loaded_sprite(World& world, std::string_view name);
/// The name under which a sprite was loaded, or else that of the built-in one that it is (as the stand-in for a
/// picture that failed is); empty for one made at run time.
std::string_view sprite_name(World& world, const Sprite& sprite);
/// Keeps a sprite made at run time until the next release.
Sprite keep_until_release(World& world, OwnedSprite sprite);
/// Frees a loaded or kept sprite ahead of the release. Never a placeholder or another built-in sprite.
void sprite_delete_save(World& world, const Sprite& sprite);
/// The release: frees every loaded and kept sprite.
void FreeRes(World& world);

}  // namespace wf
