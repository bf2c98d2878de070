#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/canvas.hpp"
#include "engine/graphics/gl/objects.hpp"
#include "engine/graphics/pictures/sheet.hpp"

namespace wf {

namespace gl {
class Shader;
}

/// A paint as the graphics card takes it.
struct PackedColour {
  explicit PackedColour(const Paint& paint)
      : tint(paint.colour),
        alpha(static_cast<std::uint8_t>(paint.alpha > 0 ? std::min(paint.alpha, 1.0) * 255.5 : 0)) {}

  Colour tint;
  std::uint8_t alpha;
};

struct PackedVertex {
  PackedVertex(Vec2 pos, Vec2 uv, PackedColour colour)
      : x(static_cast<float>(pos.x)),
        y(static_cast<float>(pos.y)),
        u(static_cast<float>(uv.x)),
        v(static_cast<float>(uv.y)),
        colour(colour) {}

  float x, y, u, v;
  PackedColour colour;
};

struct MeshData {
  std::vector<PackedVertex> strip;
  gl::Buffer buffer;  ///< filled at the first draw
};

/// A shader of the game's, with the values that it was given.
struct Effect {
  struct Value {
    std::string name;
    std::array<float, 4> numbers{};
    int count = 0;  ///< none for a texture
    std::shared_ptr<Sheet> sheet;
  };

  gl::Shader* shader = nullptr;
  std::vector<Value> values;
};

/// What the canvas's scopes set.
struct Settings {
  Rect view;
  std::optional<Rect> clip;
  Blend blend = Blend::normal;
  std::optional<int> alpha_threshold;
  bool write_colour = true;
  bool write_alpha = true;
  std::shared_ptr<const Effect> effect;

  bool operator==(const Settings&) const = default;
};

/// Where triangles take their colours from.
struct Source {
  Sheet* sheet = nullptr;  ///< none for plain colours
  int cell = 0;
  Detail detail = Detail::plain;
  bool shrunk = false;  ///< so small that it would shimmer without smaller copies to read from
  bool solid = false;   ///< blending would change nothing

  bool operator==(const Source&) const = default;
};

/// One draw call: a range of the list's vertices as triangles, or a mesh.
struct Batch {
  int settings = 0;
  Source source;
  std::shared_ptr<Sheet> kept;  ///< the source's sheet, whose sprite may be freed before this is drawn
  std::shared_ptr<MeshData> mesh;
  int first = 0;
  int count = 0;
};

/// Drawing that has been asked for, complete with all that it needs to be carried out at any later time.
struct DisplayList {
  std::optional<Paint> background;  ///< none to draw over what is there
  std::vector<Settings> settings;
  std::vector<Batch> batches;
  std::vector<PackedVertex> vertices;
};

}  // namespace wf
