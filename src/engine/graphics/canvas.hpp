#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/graphics/colour.hpp"
#include "engine/graphics/figure.hpp"
#include "engine/graphics/surface.hpp"

namespace wf {

class Recorder;
class Sheet;
struct MeshData;

/// How a picture is drawn: `canvas.draw(star, pos, {.angle = 30, .alpha = 0.5})`.
struct Look {
  Vec2 scale{1, 1};
  double angle = 0;
  Colour tint = colours::white;
  double alpha = 1;
  int frame = 0;  ///< of a strip
};

struct Paint {
  Colour colour = colours::white;
  double alpha = 1;
};

struct Vertex {
  Vec2 pos;
  Vec2 uv;  ///< 0 to 1 across the sprite's first frame
  Paint paint;
};

/// How what is drawn meets what is there. Colours are held multiplied by their alpha, so edges never darken.
enum class Blend {
  normal,
  add,
  multiply,
  replace,  ///< a plain copy, alpha included
  keep,     ///< keeps what is there only where the new picture is opaque (within the new picture's rectangle)
  erase,    ///< rubs out what is there where the new picture is opaque
  atop,     ///< shows the new picture only where something is already there
};

/// One value of a shader: a float, vec2, vec3 or vec4 by the count of numbers, or a second texture.
struct Uniform {
  Uniform(std::string_view name, double value);
  Uniform(std::string_view name, Vec2 value);
  Uniform(std::string_view name, const Rect& corners);
  Uniform(std::string_view name, Colour value);
  Uniform(std::string_view name, const Sprite& texture);
  Uniform(std::string_view name, const Surface& texture);

 private:
  friend class Canvas;

  std::string_view name_;
  std::array<double, 4> numbers_{};
  int count_ = 0;  // none for a texture
  std::shared_ptr<Sheet> sheet_;
};

/// Vertices that stay on the graphics card, as a triangle strip.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::span<const Vertex> strip);

 private:
  friend class Canvas;

  std::shared_ptr<MeshData> data_;
};

/// What the game draws on: the frame, in room coordinates, or a surface. Calls are batched.
class Canvas {
 public:
  /// A setting that holds until this goes out of scope: `auto glow = canvas.blend(Blend::add);`
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    friend class Canvas;
    explicit Scope(Recorder& recorder) : recorder_(recorder) {}

    Recorder& recorder_;
  };

  explicit Canvas(Recorder& recorder) : recorder_(recorder) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  /// At alpha 0 no colour is left either: tint what is drawn afterwards.
  void clear(Colour colour, double alpha = 1);

  /// With its origin on `pos`. A skeleton is drawn in its rest pose.
  void draw(const Sprite& sprite, Vec2 pos, const Look& look = {});
  void draw(const Figure& figure, Vec2 pos, const Look& look = {});
  /// With its top-left corner on `pos`.
  void draw(const Surface& surface, Vec2 pos, const Look& look = {});
  /// The look's scale and angle act about the middle of `onto`.
  void draw_stretched(const Sprite& sprite, const Rect& onto, const Look& look = {});
  /// A kept frame (Graphics::keep_frame) over the whole of what is drawn on, drawn again as it was made; a captured
  /// frame, or one that has been rendered meanwhile, is stretched over the view.
  void draw_again(const Sprite& frame);
  /// Draws `part` of a picture, measured from its top-left corner, with the part's own corner on `pos`.
  void draw_part(const Sprite& sprite, const Rect& part, Vec2 pos, const Look& look = {});
  void draw_part(const Surface& surface, const Rect& part, Vec2 pos, const Look& look = {});
  /// A triangle strip; without a texture it has the plain colours of its vertices.
  void draw_strip(std::span<const Vertex> strip, const Sprite& texture = {});
  void draw_mesh(const Mesh& mesh, const Sprite& texture);

  void fill(const Rect& rect, const Paint& paint);
  void fill_rounded(const Rect& rect, double radius, const Paint& paint);
  void fill_circle(Vec2 centre, double radius, const Paint& paint);
  void fill_ellipse(const Rect& box, const Paint& paint);
  /// A polygon that can be seen whole from its first point.
  void fill_fan(std::span<const Vec2> points, const Paint& paint);
  void line(Vec2 from, Vec2 to, const Paint& paint, double width = 1);
  void outline(const Rect& rect, const Paint& paint, double width = 1);
  void outline_circle(Vec2 centre, double radius, const Paint& paint, double width = 1);
  /// Plain text from its top-left corner, for the developer's tools.
  void debug_text(std::string_view text, Vec2 pos, const Paint& paint = {}, double size = 14, double angle = 0);

  /// Draws into a surface, whose top-left corner stands for the point `corner`, with every other setting at its
  /// default. This may be done at any time, also outside the draw handlers.
  Scope target(Surface& surface, Vec2 corner = {});
  Scope blend(Blend mode);
  /// Skips pixels whose alpha is not above `threshold` (of 255).
  Scope alpha_test(int threshold);
  Scope write_only(bool colour, bool alpha);
  /// Draws only inside the rectangle.
  Scope clip(const Rect& rect);
  /// Uses "shaders/<name>.frag" and "shaders/<name>.vert" of the assets; either may be left to the default.
  /// docs/shaders.md says how they are written.
  Scope shader(std::string_view name, std::initializer_list<Uniform> uniforms = {});

 private:
  template <class Change>
  Scope with(Change change);

  Recorder& recorder_;
};

}  // namespace wf
