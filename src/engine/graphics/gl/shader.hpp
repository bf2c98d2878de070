#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/gl/objects.hpp"

namespace wf::gl {

/// The numbers of a vertex's attributes.
enum Attribute : unsigned { position_attribute, uv_attribute, colour_attribute };

/// A pair of shader sources as docs/shaders.md describes them, compiled when they are first needed.
class Shader {
 public:
  struct Program {
    Object<Kind::program> object;
    // Where its uniforms are.
    int view = -1;
    int threshold = -1;
  };

  explicit Shader(std::optional<std::string> vertex = {}, std::optional<std::string> fragment = {})
      : vertex_(std::move(vertex)),
        fragment_(std::move(fragment)),
        keeps_shape_(!vertex_ && fragment_ && fragment_->find("#pragma keeps_shape") != std::string::npos),
        drawn_within_(pragma_argument("#pragma drawn_within ")),
        reads_in_place_(!vertex_ && reads_only_at_its_uv()) {}

  /// Whether what is drawn may land elsewhere than its vertices say.
  bool moves_vertices() const { return vertex_.has_value(); }
  /// Whether, as a shader that only recolours, it leaves clear what the picture has clear and opaque what the picture
  /// has opaque. Its fragment file says so with `#pragma keeps_shape`; it is then drawn as cheaply as no shader.
  bool keeps_shape() const { return keeps_shape_; }
  /// The uniform, a rectangle of the room, outside which nothing is drawn with it. Its fragment file names it in a
  /// line `#pragma drawn_within NAME`; empty if it names none.
  const std::string& drawn_within() const { return drawn_within_; }
  /// Whether each pixel reads its textures only at its own place in them, so that a change to a texture changes only
  /// the pixels drawn from where it changed.
  bool reads_in_place() const { return reads_in_place_; }
  /// Throws LoadError with the compiler's words.
  const Program& program(bool alpha_test);

 private:
  std::optional<std::string> vertex_;
  std::optional<std::string> fragment_;
  std::string pragma_argument(std::string_view pragma) const;
  bool reads_only_at_its_uv() const;

  bool keeps_shape_;
  std::string drawn_within_;
  bool reads_in_place_;
  Program plain_;
  Program testing_alpha_;  // apart, as the mere chance of a discarded pixel slows every one down
};

}  // namespace wf::gl
