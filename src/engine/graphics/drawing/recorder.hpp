#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/drawing/layer.hpp"
#include "engine/graphics/gl/shader.hpp"
#include "engine/graphics/pictures/picture.hpp"
#include "engine/math/transform.hpp"
#include "platform/platform.hpp"

namespace wf {

/// The canvas's working side: keeps its scopes, drops what cannot be seen, and writes the rest into the target's layer.
class Recorder {
 public:
  /// From this many pixels to a room unit, the 2x pictures are worth their memory.
  static constexpr double dense_zoom = 1.5;

  struct State {
    std::shared_ptr<SurfaceData> target;
    Settings settings;
  };

  /// With no renderer nothing is ever recorded. One that `looks_ahead` prepares shaders, and pictures just out of view.
  Recorder(const Platform& platform, gl::Renderer* renderer, bool looks_ahead);

  /// Sets what is drawn on outside all scopes; with no target, such drawing is dropped.
  void aim(std::shared_ptr<SurfaceData> target, const Rect& view);
  void push(State state);
  void pop();
  const State& state() const { return states_.back(); }

  /// False when whatever is drawn now would be dropped.
  bool recording() const { return recording_; }
  /// Whether anything inside the box could show.
  bool sees(const Rect& box) const { return recording_ && (unbounded_ || visible_.overlaps(box)); }
  /// Whether drawing at that alpha could change a pixel.
  bool shows(double alpha) const { return alpha > 0 || !skips_clear_pixels_; }
  /// The size of the target's pixels, in the canvas's units.
  double pixel() const { return 1 / zoom_; }

  void clear(const Paint& paint);
  /// `transform` leads from the picture's pixels to the canvas.
  void draw(const Picture& picture, const Transform& transform, const Paint& paint);
  void draw_part(const Picture& picture, const Rect& part, const Transform& transform, const Paint& paint);
  void fill(const Rect& rect, const Paint& paint);
  /// Draws a frame's list once more over the whole target, if it still has one of its own; false if it has not.
  bool replay(const Layer& frame);
  /// The layer to add triangles or a mesh to, which have plain colours without a picture. Only while recording.
  Layer& begin(const Picture* picture, std::shared_ptr<MeshData> mesh = {});
  /// The same for triangles whose colours are all opaque, which then need no blending where the picture is opaque.
  Layer& begin_opaque(const Picture* picture);

  /// Null, and noted as missing the first time, when there is no such shader or it does not compile.
  gl::Shader* shader(std::string_view name);
  /// Compiles the next of the game's shaders. After the last, the compiler's memory is given back.
  void compile_ahead();
  /// Makes the textures of a picture just out of view whose pixels have been unpacked meanwhile, if this frame came
  /// upon one and `now`, so that they are not made in the frame that scrolls it into view. The next frame looks afresh.
  void make_one_ahead(bool now);
  const Picture& debug_text(std::string_view text, double size);

 private:
  void state_changed();
  Source source_of(const Picture& picture, double stretch) const;
  Layer& begin_batch(const Source& source, const std::shared_ptr<Sheet>& sheet, std::shared_ptr<MeshData> mesh = {});

  const Platform& platform_;
  gl::Renderer* renderer_;
  bool looks_ahead_;
  std::vector<State> states_{State{}};
  std::map<std::string, std::optional<gl::Shader>, std::less<>> shaders_;
  std::vector<std::string> shader_files_;  // yet to be compiled ahead
  std::weak_ptr<Sheet> unpacked_ahead_;    // the first that this frame came upon
  Detail unpacked_detail_ = Detail::plain;
  std::map<std::pair<std::string, double>, Picture> debug_texts_;

  // What follows from the current state.
  bool recording_ = false;
  Rect visible_;
  bool unbounded_ = false;
  double zoom_ = 1;
  bool skips_clear_pixels_ = true;  // a transparent pixel changes nothing
  bool covers_ = true;              // an opaque pixel simply takes the place of what is there
};

}  // namespace wf
