/*
 * Turns drawing calls into pictures, triangles and settings for the recorder, which keeps the
 * stack of states. The draw calls do nothing while the recorder is not recording. A call that
 * changes a setting pushes a new state and returns a `Scope`, whose destructor pops it; scopes
 * must therefore end in the reverse order of their making, as local variables do. Sprites, figures
 * and surfaces all come down to a picture, a transform, and a tint with alpha, and a skeleton to
 * one such set for each of its pieces.
 */
#include "engine/graphics/canvas.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/graphics/drawing/recorder.hpp"
#include "engine/graphics/skeleton/pieces.hpp"

namespace wf {
namespace {

Transform placed(Vec2 pos, const Look& look) { return Transform::of({pos, look.scale, look.angle}); }
Paint paint_of(const Look& look) { return {look.tint, look.alpha}; }

Colour multiplied(Colour a, Colour b) {
  // The usual tint is white, which changes nothing, so the three multiplications are spared.
  // Otherwise 255 acts as one: 128 times 128 gives 64.
  if (b == colours::white) return a;
  const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

void draw_posture(Recorder& recorder, const Posture& posture, const Transform& root, const Look& look) {
  // Tests the whole posture once before any piece is visited. The box is grown first, so that a
  // posture lying just outside the view by less than `filter_reach` is not dropped.
  if (!posture.box || !recorder.shows(look.alpha) || !recorder.sees(root(posture.box->grown(filter_reach)))) return;
  // Each piece's own tint and alpha are multiplied into the look's: a piece at alpha 0.5 in a look
  // of 0.5 is drawn at 0.25.
  visit_pieces(posture, root, [&](const Picture& picture, const Transform& transform, const Posture::Piece& piece) {
    recorder.draw(picture, transform, {multiplied(look.tint, piece.tint), look.alpha * piece.alpha});
  });
}

void draw_sprite(Recorder& recorder, const SpriteData& sprite, double frame, const Transform& root, const Look& look) {
  // The default argument asks for the rest pose, and `frame` has no effect on a skeleton.
  if (sprite.skeleton) return draw_posture(recorder, sprite.skeleton->posture({}), root, look);
  recorder.draw(sprite.picture(frame), root.about(sprite.origin), paint_of(look));
}

const Picture* first_picture(const std::shared_ptr<SpriteData>& sprite) {
  // Null stands for both an empty sprite and a skeleton, which has no single picture to use as a
  // texture. The pointer reaches into the sprite's data, so the sprite must outlive its use.
  return sprite && !sprite->skeleton ? &sprite->frames.front() : nullptr;
}

PackedVertex pack(const Vertex& vertex) { return {vertex.pos, vertex.uv, PackedColour(vertex.paint)}; }

}  // namespace

Uniform::Uniform(std::string_view name, double value) : name_(name), numbers_{value}, count_(1) {}

Uniform::Uniform(std::string_view name, Vec2 value) : name_(name), numbers_{value.x, value.y}, count_(2) {}

Uniform::Uniform(std::string_view name, const Rect& corners)
    : name_(name), numbers_{corners.left, corners.top, corners.right, corners.bottom}, count_(4) {}

Uniform::Uniform(std::string_view name, Colour value)
    : name_(name), numbers_{value.red / 255.0, value.green / 255.0, value.blue / 255.0}, count_(3) {}

Uniform::Uniform(std::string_view name, const Sprite& texture) : name_(name) {
  // The count stays 0, which marks a texture. An empty sprite or a skeleton leaves the sheet null
  // as well.
  if (const Picture* picture = first_picture(texture.data())) sheet_ = picture->sheet;
}

Uniform::Uniform(std::string_view name, const Surface& texture) : name_(name) {
  if (texture) sheet_ = texture.data()->layer;
}

Mesh::Mesh(std::span<const Vertex> strip) : data_(std::make_shared<MeshData>()) {
  for (const Vertex& vertex : strip) data_->strip.push_back(pack(vertex));
}

// A scope cannot be copied and is built directly in the caller's variable, so each push is matched
// by one pop.
Canvas::Scope::~Scope() { recorder_.pop(); }

void Canvas::clear(Colour colour, double alpha) { recorder_.clear({colour, alpha}); }

void Canvas::draw(const Sprite& sprite, Vec2 pos, const Look& look) {
  if (!recorder_.recording()) return;
  if (const auto data = sprite.data()) draw_sprite(recorder_, *data, look.frame, placed(pos, look), look);
}

void Canvas::draw(const Figure& figure, Vec2 pos, const Look& look) {
  if (!recorder_.recording()) return;
  if (const Posture* posture = figure.posture()) return draw_posture(recorder_, *posture, placed(pos, look), look);
  // The frame comes from the figure here; `look.frame` is not used.
  if (const auto data = figure.sprite().data()) draw_sprite(recorder_, *data, figure.frame, placed(pos, look), look);
}

void Canvas::draw(const Surface& surface, Vec2 pos, const Look& look) {
  if (!recorder_.recording() || !surface) return;
  recorder_.draw(Picture::whole(surface.data()->layer, false), placed(pos, look), paint_of(look));
}

void Canvas::draw_stretched(const Sprite& sprite, const Rect& onto, const Look& look) {
  const auto data = sprite.data();
  if (!recorder_.recording() || !data) return;
  // `draw_sprite` measures from the sprite's origin, so the middle is given relative to it. For a
  // sprite of 100 by 50 with its origin at (10, 10), stretched onto 200 by 50, the scale is (2, 1)
  // and the fixed point (40, 15), which lands on the centre of `onto`.
  const Transform stretched = Transform::of({.scale = onto.size() / data->size}).about(data->size / 2 - data->origin);
  draw_sprite(recorder_, *data, look.frame, placed(onto.centre(), look) * stretched, look);
}

void Canvas::draw_again(const Sprite& frame) {
  const Picture* picture = first_picture(frame.data());
  if (!recorder_.recording() || !picture) return;
  // Only a sheet that is a layer can be replayed. Any other, or a layer that `replay` turns down,
  // falls through to the stretched picture.
  if (const auto layer = std::dynamic_pointer_cast<const Layer>(picture->sheet); layer && recorder_.replay(*layer))
    return;
  draw_stretched(frame, recorder_.state().settings.view);
}

void Canvas::draw_part(const Sprite& sprite, const Rect& part, Vec2 pos, const Look& look) {
  const auto data = sprite.data();
  // `first_picture` only rules out empty sprites and skeletons here; the picture drawn is that of
  // `look.frame`.
  if (!recorder_.recording() || !first_picture(data)) return;
  recorder_.draw_part(data->picture(look.frame), part, placed(pos, look).about(part.top_left()), paint_of(look));
}

void Canvas::draw_part(const Surface& surface, const Rect& part, Vec2 pos, const Look& look) {
  if (!recorder_.recording() || !surface) return;
  recorder_.draw_part(Picture::whole(surface.data()->layer, false), part, placed(pos, look).about(part.top_left()),
                      paint_of(look));
}

void Canvas::draw_strip(std::span<const Vertex> strip, const Sprite& texture) {
  if (!recorder_.recording() || strip.size() < 3) return;
  // Starts from the first vertex and not from an empty rectangle, which would pull the point (0,
  // 0) into the box.
  Rect box = Rect::at(strip.front().pos, {});
  for (const Vertex& vertex : strip) box = box.joined(Rect::at(vertex.pos, {}));
  if (!recorder_.sees(box)) return;
  const Picture* picture = first_picture(texture.data());
  // Alpha is blended between the corners of a triangle, so a single vertex below 1 makes the strip
  // count as not opaque.
  const bool opaque = std::ranges::all_of(strip, [](const Vertex& vertex) { return vertex.paint.alpha >= 1; });
  Layer& layer = opaque ? recorder_.begin_opaque(picture) : recorder_.begin(picture);
  // From the third vertex on, each one closes a triangle with the two before it: five vertices
  // give three triangles.
  for (std::size_t i = 2; i < strip.size(); ++i) layer.add(pack(strip[i - 2]), pack(strip[i - 1]), pack(strip[i]));
}

void Canvas::draw_mesh(const Mesh& mesh, const Sprite& texture) {
  // A default-made mesh has no data and draws nothing. Unlike a strip, a mesh is not tested
  // against the view first.
  if (recorder_.recording() && mesh.data_) recorder_.begin(first_picture(texture.data()), mesh.data_);
}

void Canvas::debug_text(std::string_view text, Vec2 pos, const Paint& paint, double size, double angle) {
  if (recorder_.recording()) recorder_.draw(recorder_.debug_text(text, size), placed(pos, {.angle = angle}), paint);
}

template <class Change>
Canvas::Scope Canvas::with(Change change) {
  // Changes a copy of the current state, so nested scopes add to each other and the pop brings the
  // old settings back untouched.
  Recorder::State state = recorder_.state();
  change(state.settings);
  recorder_.push(std::move(state));
  return Scope(recorder_);
}

Canvas::Scope Canvas::target(Surface& surface, Vec2 corner) {
  // Builds a new state instead of using `with`, so an outer clip or shader does not reach into the
  // surface. With `corner` at (100, 50), a surface of 64 by 64 shows the points up to (164, 114).
  recorder_.push({surface.data(), {.view = Rect::at(corner, surface.size())}});
  return Scope(recorder_);
}

Canvas::Scope Canvas::blend(Blend mode) {
  return with([&](Settings& settings) { settings.blend = mode; });
}

Canvas::Scope Canvas::alpha_test(int threshold) {
  return with([&](Settings& settings) { settings.alpha_threshold = threshold; });
}

Canvas::Scope Canvas::write_only(bool colour, bool alpha) {
  return with([&](Settings& settings) {
    settings.write_colour = colour;
    settings.write_alpha = alpha;
  });
}

Canvas::Scope Canvas::clip(const Rect& rect) {
  // Cut to the clip already in force, or to the view if there is none, so a nested clip can only
  // narrow the area.
  return with([&](Settings& settings) { settings.clip = rect.within(settings.clip.value_or(settings.view)); });
}

Canvas::Scope Canvas::shader(std::string_view name, std::initializer_list<Uniform> uniforms) {
  return with([&](Settings& settings) {
    // Cleared first, so that a shader which cannot be had leaves the default drawing and not the
    // effect of an outer scope.
    settings.effect.reset();
    gl::Shader* shader = recorder_.shader(name);
    if (!shader || !recorder_.recording()) return;
    Effect effect{shader};
    for (const Uniform& uniform : uniforms) {
      // The name is copied into a string because the uniform holds only a view of it, while the
      // effect lives on after this call.
      Effect::Value value{std::string(uniform.name_), {}, uniform.count_, uniform.sheet_};
      std::ranges::transform(uniform.numbers_, value.numbers.begin(), [](double x) { return static_cast<float>(x); });
      effect.values.push_back(std::move(value));
      // Pixels outside its rectangle are then neither shaded nor, when they change, drawn again.
      if (uniform.count_ == 4 && uniform.name_ == shader->drawn_within()) {
        const auto& [left, top, right, bottom] = uniform.numbers_;
        settings.clip = Rect{left, top, right, bottom}.within(settings.clip.value_or(settings.view));
      }
    }
    // Shared, so states copied by nested scopes point to this effect instead of copying its
    // values.
    settings.effect = std::make_shared<Effect>(std::move(effect));
  });
}

}  // namespace wf
