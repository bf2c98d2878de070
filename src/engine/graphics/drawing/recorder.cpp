/*
 * Turns drawing calls into vertices and batches in the layer of the current target, dropping what
 * cannot show. The stack of states says where and how to draw; aim, push and pop each call
 * state_changed, whose cached answers the drawing methods test before they write. What passes goes
 * through begin_batch, which looks up a layer that may still be written and opens or continues a
 * batch there, and the vertices follow at once. Most calls leave the graphics card alone; shaders
 * compiled, textures made ahead and overdue layers rendered in pop are the exceptions.
 */
#include "engine/graphics/drawing/recorder.hpp"

#include <utility>

#include "engine/graphics/gl/renderer.hpp"
#include "engine/graphics/pictures/load_error.hpp"
#include "engine/graphics/pictures/text_sheet.hpp"

namespace wf {
namespace {

/// Below this many pixels to a texel, plain filtering skips texels and the picture shimmers as it moves.
constexpr double shimmer_zoom = 0.45;
/// A picture this near the view is likely to scroll into it. A large one takes longer to unpack and to make into a
/// texture, so it is looked for as far ahead as a third of its own length.
constexpr double look_ahead = 200;
constexpr std::size_t max_debug_texts = 512;

// A place of 300 by 900 is looked for 300 ahead; with both sides up to 600 it stays at 200.
double look_ahead_for(const Rect& place) { return std::max(look_ahead, std::max(place.width(), place.height()) / 3); }

// Two triangles share the diagonal from top left to bottom right. The corners are transformed one
// by one, so turned and skewed boxes come out right while the texture box stays upright.
void add_quad(Layer& layer, const Rect& box, const Transform& transform, const Rect& uv, PackedColour colour) {
  const PackedVertex first{transform(box.top_left()), uv.top_left(), colour};
  const PackedVertex last{transform(box.bottom_right()), uv.bottom_right(), colour};
  layer.add(first, {transform(Vec2{box.right, box.top}), {uv.right, uv.top}, colour}, last);
  layer.add(first, last, {transform(Vec2{box.left, box.bottom}), {uv.left, uv.bottom}, colour});
}

/// Where a picture's ink reaches the edge of its quad there is nothing for the filter to fade into, and that edge would
/// be jagged when turned. This carries the edge's colours on for `width`, fading out.
void add_fringe(Layer& layer, const Picture& picture, const Rect& box, const Transform& transform, double width,
                const Paint& paint) {
  // The picture must have ink. draw_part sees to that, as it has returned by then if there is
  // none.
  const Rect& ink = *picture.ink;
  const std::array corners{box.top_left(), Vec2{box.right, box.top}, box.bottom_right(), Vec2{box.left, box.bottom}};
  // The box is the ink with a margin, cut to the part drawn. The ink reaches a side only where
  // that cut took the margin away, and the other sides need no fringe.
  const std::array inked{ink.top <= box.top, ink.right >= box.right, ink.bottom >= box.bottom, ink.left <= box.left};
  // The texture is read at the corner itself even for the outer vertices, so the edge's colours
  // are repeated outward and only the alpha falls.
  const auto vertex = [&](Vec2 corner, Vec2 out, double alpha) {
    return PackedVertex(transform(corner + out), corner / picture.sheet->cell_size(),
                        PackedColour({paint.colour, alpha}));
  };
  // The sides run top, right, bottom, left, as in `inked`. With y downward, each quarter turn
  // takes (0, -w) to (w, 0), (0, w) and (-w, 0), which keeps `out` pointing away from the box.
  Vec2 out{0, -width};
  for (std::size_t side = 0; side < corners.size(); ++side, out = {-out.y, out.x}) {
    if (!inked[side]) continue;
    const Vec2 from = corners[side];
    const Vec2 to = corners[(side + 1) % corners.size()];
    layer.add(vertex(from, {}, paint.alpha), vertex(from, out, 0), vertex(to, out, 0));
    layer.add(vertex(from, {}, paint.alpha), vertex(to, out, 0), vertex(to, {}, paint.alpha));
  }
}

}  // namespace

Recorder::Recorder(const Platform& platform, gl::Renderer* renderer, bool looks_ahead)
    : platform_(platform), renderer_(renderer), looks_ahead_(looks_ahead) {
  if (looks_ahead) shader_files_ = platform.assets.list("shaders");
}

// Replaces the lowest state only. While scopes are open their own target and settings stay in
// force, and the new target counts once they are popped.
void Recorder::aim(std::shared_ptr<SurfaceData> target, const Rect& view) {
  states_.front() = {std::move(target), {.view = view}};
  state_changed();
}

void Recorder::push(State state) {
  states_.push_back(std::move(state));
  state_changed();
}

// Each call must answer a push, since state() needs the lowest state to be there. The target is
// moved out first, which keeps the surface alive while its layer is looked at.
void Recorder::pop() {
  const auto left = std::move(states_.back().target);
  states_.pop_back();
  state_changed();
  if (left && left != state().target && left->layer->overdue()) left->layer->texture(*renderer_);
}

// Has to follow each change of the stack. When nothing can be recorded it returns early and zoom_
// and the flags keep their former values, so ask recording() or sees() before relying on them.
void Recorder::state_changed() {
  const Settings& settings = state().settings;
  visible_ = settings.clip ? settings.clip->within(settings.view) : settings.view;
  recording_ = renderer_ && state().target && visible_.width() > 0 && visible_.height() > 0;
  if (!recording_) return;
  // Measured across the width alone: 1920 pixels over a view 960 wide give 2, and pixel() is then
  // 0.5.
  zoom_ = state().target->layer->pixels().width / settings.view.width();
  // An effect that moves vertices may bring anything into view, so sees() cannot judge by a box.
  unbounded_ = settings.effect && settings.effect->shader->moves_vertices();
  const bool shaped_as_drawn = !settings.effect || settings.effect->shader->keeps_shape();
  // Under these two blends a clear pixel does change the target: `replace` writes it there and
  // `keep` wipes what lies under it.
  skips_clear_pixels_ = shaped_as_drawn && settings.blend != Blend::replace && settings.blend != Blend::keep;
  covers_ = shaped_as_drawn && settings.blend == Blend::normal;
}

void Recorder::clear(const Paint& paint) {
  if (!recording_) return;
  const Settings& now = state().settings;
  // Clearing the layer touches all its pixels and channels, so a clip or a closed mask calls for a
  // quad instead.
  if (!now.clip && now.write_colour && now.write_alpha) {
    return Layer::writable(state().target->layer).clear({paint.colour, clamp01(paint.alpha)});
  }
  // With Blend::replace even a paint of alpha 0 passes shows() in fill and wipes what is there.
  push({state().target, {now.view, now.clip, Blend::replace, {}, now.write_colour, now.write_alpha}});
  fill(visible_, paint);
  pop();
}

void Recorder::draw(const Picture& picture, const Transform& transform, const Paint& paint) {
  draw_part(picture, picture.area, transform, paint);
}

void Recorder::draw_part(const Picture& picture, const Rect& part, const Transform& transform, const Paint& paint) {
  if (!shows(paint.alpha) || (skips_clear_pixels_ && !picture.ink)) return;
  // Where clear pixels change nothing, the ink and a margin for the filter are enough. The test
  // above has made sure that there is ink to dereference.
  const Rect box = (skips_clear_pixels_ ? picture.ink->grown(filter_reach) : part).within(part).within(picture.area);
  if (!(box.width() > 0 && box.height() > 0)) return;
  const Rect place = transform(box);
  // When looking ahead, a picture just out of view passes this test too; the second test, on its
  // true place, turns it back before anything is written.
  if (!sees(looks_ahead_ ? place.grown(look_ahead_for(place)) : place)) return;

  // The square root of how much the area grows: 2 times across and 8 times down give 4.
  const double stretch = std::sqrt(std::abs(cross(transform.x_axis, transform.y_axis)));
  Source source = source_of(picture, stretch);
  // Drawn smaller than it is, a picture reads as well from its smaller copies; so a run of one picture in mixed
  // sizes, as a spray of bubbles is, stays one batch.
  if (!source.shrunk && zoom_ * stretch < 1 && picture.sheet->worth_shrinking()) {
    Source smaller = source;
    smaller.shrunk = true;
    if (state().target->layer->goes_on_with(state().settings, smaller)) source = smaller;
  }
  if (!sees(place)) {
    picture.sheet->prepare(source.detail);
    // Keeps the first such sheet of the frame. Being held weakly, one that is gone makes room for
    // another.
    if (unpacked_ahead_.expired() && picture.sheet->unpacked(source.detail)) {
      unpacked_ahead_ = picture.sheet;
      unpacked_detail_ = source.detail;
    }
    return;
  }
  // In the smaller copies of an atlas page, a picture's edge has some of its neighbour in it.
  const bool clean_edge = !source.shrunk || picture.area.size() == picture.sheet->cell_size();
  // The fringe is one target pixel wide, given in the picture's pixels: at zoom 2 and stretch 4
  // that is 0.5 / 4 = 0.125. A stretch of 0 would divide by zero.
  if (!transform.upright() && skips_clear_pixels_ && clean_edge && stretch > 0) {
    add_fringe(begin_batch(source, picture.sheet), picture, box, transform, pixel() / stretch, paint);
  }
  const Vec2 to_uv = both(1) / picture.sheet->cell_size();
  const PackedColour colour(paint);
  const auto add = [&](const Rect& piece, bool solid) {
    // Skipping the blend needs opaque texels and an opaque paint, judged after the alpha has been
    // packed into a byte.
    source.solid = solid && covers_ && colour.alpha == 255;
    const Rect uv{piece.left * to_uv.x, piece.top * to_uv.y, piece.right * to_uv.x, piece.bottom * to_uv.y};
    add_quad(begin_batch(source, picture.sheet), piece, transform, uv, colour);
  };

  // Patches that are turned could leave cracks, and smaller copies of a texture blur across their borders.
  if (picture.blended_patches.empty() || !skips_clear_pixels_ || !transform.upright() || source.shrunk) {
    return add(box, picture.opaque);
  }
  // Taking the patches by kind lets those of one kind follow one another, where mixing them would
  // break the batch at each change.
  for (const bool solid : {true, false}) {
    for (const Rect& patch : solid ? picture.solid_patches : picture.blended_patches) {
      const Rect piece = patch.within(box);
      if (piece.width() > 0 && piece.height() > 0 && sees(transform(piece))) add(piece, solid);
    }
  }
}

void Recorder::fill(const Rect& rect, const Paint& paint) {
  if (!shows(paint.alpha) || !sees(Transform{}(rect))) return;
  add_quad(begin_batch({.solid = covers_ && paint.alpha >= 1}, nullptr), rect, {}, {0, 0, 1, 1}, PackedColour(paint));
}

// The result speaks of the frame, not of the target: it is true even when nothing is recorded, as
// there is then nothing left to draw.
bool Recorder::replay(const Layer& frame) {
  if (!frame.replayable()) return false;
  if (!recording_) return true;
  if (const auto& background = frame.list().background) {
    Settings cleared = state().settings;
    // The background has to overwrite what the target held, also where it is itself partly clear.
    cleared.blend = Blend::replace;
    push({state().target, std::move(cleared)});
    fill(visible_, *background);
    pop();
  }
  Layer::writable(state().target->layer).append(frame.list());
  return true;
}

Layer& Recorder::begin(const Picture* picture, std::shared_ptr<MeshData> mesh) {
  if (!picture) return begin_batch({}, nullptr, std::move(mesh));
  return begin_batch(source_of(*picture, 1), picture->sheet, std::move(mesh));
}

Layer& Recorder::begin_opaque(const Picture* picture) {
  Source source = picture ? source_of(*picture, 1) : Source{};
  source.solid = covers_ && (!picture || picture->opaque);
  return begin_batch(source, picture ? picture->sheet : nullptr);
}

// The layer is looked up for each batch because writable may put a new one in its place. Use the
// returned reference at once and do not keep it.
Layer& Recorder::begin_batch(const Source& source, const std::shared_ptr<Sheet>& sheet,
                             std::shared_ptr<MeshData> mesh) {
  Layer& layer = Layer::writable(state().target->layer);
  layer.begin(state().settings, source, sheet, std::move(mesh));
  return layer;
}

// The 2x detail hangs on the canvas's zoom alone, but shrinking on the picture's stretch too: zoom
// 1 and stretch 0.4 give 0.4, below shimmer_zoom.
Source Recorder::source_of(const Picture& picture, double stretch) const {
  const double zoom = zoom_ * stretch;
  return {picture.sheet.get(), picture.cell, picture.sheet->detail_for(zoom, zoom_ >= dense_zoom),
          zoom < shimmer_zoom && picture.sheet->worth_shrinking()};
}

gl::Shader* Recorder::shader(std::string_view name) {
  auto known = shaders_.find(name);
  if (known == shaders_.end()) {
    // The empty entry goes in before loading and stays if that fails, so a missing shader is noted
    // once and not tried again.
    known = shaders_.try_emplace(std::string(name)).first;
    const std::string stem = "shaders/" + known->first;
    try {
      auto vertex = platform_.assets.read(stem + ".vert");
      auto fragment = platform_.assets.read(stem + ".frag");
      require(vertex || fragment, "no such shader");
      gl::Shader loaded(std::move(vertex), std::move(fragment));
      // Compiling here brings an error out inside this try block rather than in the middle of a
      // list.
      if (renderer_) loaded.program(false);
      known->second = std::move(loaded);
    } catch (const LoadError& error) {
      platform_.journal.note(Happening::Type::missing, stem, error.what());
    }
  }
  return known->second ? &*known->second : nullptr;
}

void Recorder::compile_ahead() {
  if (shader_files_.empty()) return;
  // A view into the last name, so the entry may be popped only after the shader has been asked
  // for. A .vert and a .frag file of one stem give the same name, and the second finds it known.
  const std::string_view file = shader_files_.back();
  shader(file.substr(0, file.rfind('.')));
  shader_files_.pop_back();
  if (shader_files_.empty()) renderer_->release_compiler();
}

void Recorder::make_one_ahead(bool now) {
  // The note is taken whether or not `now` is set, which is how the next frame starts afresh.
  const auto sheet = std::exchange(unpacked_ahead_, {}).lock();
  if (now && sheet && sheet->unpacked(unpacked_detail_)) {
    sheet->texture(*renderer_, 0, unpacked_detail_);
  }
}

const Picture& Recorder::debug_text(std::string_view text, double size) {
  // Emptying the cache ends the life of every picture handed out before, so a returned reference
  // holds only until the next call. As the test comes before the insertion, up to 513 texts are
  // kept.
  if (debug_texts_.size() > max_debug_texts) debug_texts_.clear();
  const auto [known, is_new] = debug_texts_.try_emplace({std::string(text), size});
  if (is_new) known->second = TextSheet::picture(platform_.text, text, {.size = size, .align = TextAlign::left});
  return known->second;
}

}  // namespace wf
