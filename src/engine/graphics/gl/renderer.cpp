/*
 * Runs display lists with OpenGL ES into textures or the window, and makes, copies and reads the
 * textures they use. A pass first fetches all the textures of its list, since that may render
 * other layers through the same framebuffer object; only then is the target bound, and run goes
 * through the batches, changing clip, masks and program where the settings differ. Texture rows
 * run from the top and window rows from the bottom, so a pass straight to the window is flipped.
 * GL state outlives a call: run and black_bars end by opening the scissor and masks, on which
 * later clears rely.
 */
#include "engine/graphics/gl/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace wf::gl {
namespace {

// Levels beyond the full picture: one 64 wide also gets 32 and 16.
constexpr int smaller_levels = 2;
/// The order of colours of most windows, from the extension GL_EXT_texture_format_BGRA8888.
constexpr GLenum blue_green_red_alpha = 0x80E1;

/// Half as wide and as high, each pixel the mean of four. As colours are held multiplied by their alpha, this is right
/// at the edges of shapes too.
Image halved(const Image& image) {
  const auto [width, height] = image.size;
  // Sides are rounded down but stay at least 1: 5 by 1 becomes 2 by 1.
  Image half{{std::max(1, width / 2), std::max(1, height / 2)}, {}};
  half.pixels.reserve(std::size_t{Image::channels} * half.size.width * half.size.height);
  for (int y = 0; y < half.size.height; ++y) {
    // Where the image is a single row or column, the bounds make both samples the same one instead
    // of reading past the end.
    const int top = std::min(2 * y, height - 1), bottom = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.size.width; ++x) {
      const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
      for (int channel = 0; channel < Image::channels; ++channel) {
        const int sum = image.at(left, top)[channel] + image.at(right, top)[channel] + image.at(left, bottom)[channel] +
                        image.at(right, bottom)[channel];
        // Adding 2 rounds to the nearest: a sum of 7 gives 2, where plain division would give 1.
        half.pixels.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
    }
  }
  return half;
}

GLuint generate(void (*generator)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generator(1, &name);
  return name;
}

bool has_extension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // Names are compared whole, so an extension whose name merely starts alike does not count.
    if (name != nullptr && name == wanted) return true;
  }
  return false;
}

bool draws_in_software() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The software renderer of Mesa; another one would be treated as a graphics card.
  return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

void set_blend(Blend mode) {
  if (mode == Blend::replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  switch (mode) {
    case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
    // The target's alpha stays as it was, and a clear source pixel leaves its colour alone too.
    case Blend::multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The target is multiplied by the source's alpha, so clear source pixels wipe it.
    case Blend::keep: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    case Blend::erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    // The alpha works out as the target's own, so nothing shows outside what is there already.
    case Blend::atop: return glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void scissor(const Rect& box) {
  const int left = round_to_int(box.left);
  const int top = round_to_int(box.top);
  glEnable(GL_SCISSOR_TEST);
  // The edges are rounded, not the size, so boxes sharing a border at 10.4 both take it as 10 and
  // leave neither gap nor overlap.
  glScissor(left, top, round_to_int(box.right) - left, round_to_int(box.bottom) - top);
}

/// False when nothing could be drawn.
bool set_clip(const Settings& settings, const Rect& pixels, bool upward, const std::optional<Rect>& only) {
  std::optional<Rect> box = only;
  if (settings.clip) {
    const auto to_pixel = [&](Vec2 point) {
      // Turns a point of the view into its share of the way across: 25 in a view from 0 to 100 is
      // 0.25, or pixel 200 of 800. In the window a share of 0.25 from the top is 0.75 from the
      // bottom.
      Vec2 share = (point - settings.view.top_left()) / settings.view.size();
      if (upward) share.y = 1 - share.y;
      return pixels.nearest(pixels.top_left() + share * pixels.size());
    };
    // Flipping swaps top and bottom, so the box is built anew around both corners.
    const Rect clip =
        Rect::holding(std::array{to_pixel(settings.clip->top_left()), to_pixel(settings.clip->bottom_right())});
    box = only ? clip.within(*only) : clip;
  }
  if (!box) {
    // The clip of an earlier batch may still be in force.
    glDisable(GL_SCISSOR_TEST);
    return true;
  }
  scissor(*box);
  return box->width() > 0 && box->height() > 0;
}

// Boxes that merely touch do not meet.
bool meet(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// glClear obeys both the scissor and the colour mask, so leftovers would spoil the next pass's
// clearing.
void reset_masks() {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void clear(const Paint& paint) {
  const auto alpha = static_cast<float>(paint.alpha);
  // Targets hold colours multiplied by alpha, so a channel of 255 at alpha 0.5 is cleared to 0.5.
  const auto channel = [alpha](std::uint8_t value) { return static_cast<float>(value) / 255 * alpha; };
  glClearColor(channel(paint.colour.red), channel(paint.colour.green), channel(paint.colour.blue), alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

// GL remembers the buffer bound when an attribute is described, so this has to be called again
// after drawing from another one.
void use_vertices(const Buffer& buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
  const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are scaled to the range 0 to 1; floats pass unchanged.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  describe(position_attribute, 2, GL_FLOAT, offsetof(PackedVertex, x));
  describe(uv_attribute, 2, GL_FLOAT, offsetof(PackedVertex, u));
  describe(colour_attribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, colour));
}

void fill_buffer(const Buffer& buffer, const std::vector<PackedVertex>& vertices, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
               usage);
}

void draw_mesh(MeshData& mesh) {
  // The strip is uploaded at its first drawing and the buffer stays with the mesh, so later
  // changes to the strip would not be seen.
  if (!mesh.buffer) {
    mesh.buffer = Buffer(generate(glGenBuffers));
    fill_buffer(mesh.buffer, mesh.strip, GL_STATIC_DRAW);
  }
  use_vertices(mesh.buffer);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(mesh.strip.size()));
}

}  // namespace

// The context must be current already, as the members' own initialisers call GL.
Renderer::Renderer()
    : in_software_(draws_in_software()),
      screens_in_window_order_(has_extension("GL_EXT_texture_format_BGRA8888")),
      framebuffer_(generate(glGenFramebuffers)),
      shrinking_sampler_(generate(glGenSamplers)),
      vertices_(generate(glGenBuffers)),
      flat_({}, "void main() { frag_colour = v_colour; }") {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_side_);
  // Dithering is on by default and could shift colours slightly.
  glDisable(GL_DITHER);
  // While bound, a sampler overrides the texture's own filter, so one texture can be drawn both
  // with and without its smaller copies. It picks a single level and filters within that.
  glSamplerParameteri(shrinking_sampler_.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(shrinking_sampler_.name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(shrinking_sampler_.name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  using Pixel = std::array<std::uint8_t, Image::channels>;
  // The white pixel is bound for batches without a picture, the clear one for an effect's value
  // without a sheet.
  white_ = make_texture({1, 1}, Pixel{255, 255, 255, 255}.data());
  blank_ = make_texture({1, 1}, Pixel{}.data());
}

// With null pixels the contents are undefined until drawn. `row_length` counts pixels from one row
// to the next, 0 meaning closely packed. The new texture is left bound, which make_screen and
// duplicate rely on.
Texture Renderer::make_texture(PixelSize size, const std::uint8_t* pixels, int row_length) {
  Texture texture(generate(glGenTextures));
  texture.size = size;
  texture.counted = texture_bytes_.add(std::int64_t{Image::channels} * size.width * size.height);
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without this GL expects a full set of smaller levels as soon as a filter uses them;
  // add_smaller_levels raises it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

Texture Renderer::make_screen(PixelSize size) {
  Texture screen = make_texture(size, nullptr);
  // A screen is left out of the count; duplicate_screen puts its copy back in.
  screen.counted.reset();
  if (!screens_in_window_order_) return screen;
  // In the window's own order of colours, it is copied there byte for byte.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(blue_green_red_alpha), size.width, size.height, 0,
               blue_green_red_alpha, GL_UNSIGNED_BYTE, nullptr);
  // Whether this format can be drawn into shows only on trying. A refusal clears the flag for
  // good, so the call below returns the plain texture and goes no deeper.
  attach(screen);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return screen;
  screens_in_window_order_ = false;
  return make_screen(size);
}

Texture Renderer::make_frame(PixelSize size) {
  // Takes the spare whether it fits or not, and one of another size is deleted on return. A reused
  // texture still shows its old frame, so the contents must not be relied on.
  Texture spare = std::exchange(*spare_frame_, {});
  return spare && spare.size == size ? std::move(spare) : make_texture(size, nullptr);
}

Texture Renderer::duplicate(const Texture& texture) {
  Texture copy = make_texture(texture.size, nullptr);
  // Attaching leaves the copy bound as the texture, so the copy command reads from one and writes
  // to the other.
  attach(texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.size.width, texture.size.height);
  return copy;
}

Texture Renderer::duplicate_screen(const Texture& screen) {
  Texture copy = make_screen(screen.size);
  copy.counted = texture_bytes_.add(std::int64_t{Image::channels} * screen.size.width * screen.size.height);
  // Source and copy have to be attached at once, which takes a second framebuffer. The source is
  // attached only now because make_screen may have used the first.
  const Object<Kind::framebuffer> into(generate(glGenFramebuffers));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen.name(), 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.name());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name(), 0);
  const auto [width, height] = screen.size;
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return copy;
}

void Renderer::make_opaque(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture.name());
  // This changes what shaders sample, not what is stored; read() still returns the stored alpha.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
}

Image Renderer::read(const Texture& texture) {
  const auto [width, height] = texture.size;
  Image image{texture.size, std::vector<std::uint8_t>(std::size_t{Image::channels} * width * height)};
  attach(texture);
  // Waits until the card has finished drawing the texture. Rows of four-byte pixels suit GL's
  // default packing, so there is no padding.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void Renderer::draw(const DisplayList& list, const Texture& target) {
  // Must come before attach, as rendering another layer here would leave that one's texture
  // attached.
  fetch_textures(list);
  attach(target);
  run(list, {{0, 0, 1.0 * target.size.width, 1.0 * target.size.height}});
  end_pass();
}

void Renderer::draw_to_window(const DisplayList& list, PixelSize shape, PixelSize window) {
  fetch_textures(list);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Rect area = window_area(shape, window);
  run(list, {area, true});
  black_bars(area, window);
}

Rect Renderer::window_area(PixelSize shape, PixelSize window) {
  const Vec2 all{1.0 * window.width, 1.0 * window.height};
  // The smaller ratio lets the whole shape fit: 320 by 240 in a window of 1920 by 1080 gives 4.5,
  // so 1440 by 1080 at 240, 0.
  const double zoom = std::min(all.x / shape.width, all.y / shape.height);
  const Vec2 size{std::round(shape.width * zoom), std::round(shape.height * zoom)};
  return Rect::at({std::floor((all.x - size.x) / 2), std::floor((all.y - size.y) / 2)}, size);
}

void Renderer::draw_screen(const DisplayList& list, const Texture& screen, std::span<const Rect> parts,
                           std::span<const Rect> batch_boxes) {
  fetch_textures(list);
  attach(screen);
  const Rect all{0, 0, 1.0 * screen.size.width, 1.0 * screen.size.height};
  // The whole list runs once for each part, confined to it by the scissor. The boxes, in the
  // screen's pixels and in the order of the batches, let batches outside the part be skipped.
  for (const Rect& part : parts) run(list, {all, false, part}, batch_boxes);
}

void Renderer::show(const Texture& screen, PixelSize shape, PixelSize window) {
  // Used for the position only. Nothing is scaled, so the screen must have been made in the size
  // of this area.
  const Rect area = window_area(shape, window);
  const auto [width, height] = screen.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen.name(), 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The window's rows run upward, the texture's downward.
  const int left = round_to_int(area.left);
  const int bottom = round_to_int(area.top);
  glBlitFramebuffer(0, 0, width, height, left, bottom + height, left + width, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  black_bars(area, window);
}

/// The bars come last, as a list's own clearing spills into them.
void Renderer::black_bars(const Rect& area, PixelSize window) {
  const Rect all{0, 0, 1.0 * window.width, 1.0 * window.height};
  if (area.size() == all.size()) return;
  // The shape fills the window in one direction, so bars can lie in the other only.
  const Vec2 way = area.width() < all.width() ? Vec2{1, 0} : Vec2{0, 1};
  // The whole window is moved until it just touches the area: with the area from 240 to 1680 of
  // 1920 the moves are -1680 and 1680, which leave 0 to 240 and 1680 to 1920.
  for (const Vec2 shift : {(area.top_left() - all.size()) * way, area.bottom_right() * way}) {
    scissor(all.moved(shift).within(all));
    clear({colours::black});
  }
  reset_masks();
}

void Renderer::release_compiler() {
  // The renderer's own two programs are compiled first, so that ordinary drawing does not call the
  // compiler back.
  for (Shader* shader : {&textured_, &flat_}) shader->program(false);
  glReleaseShaderCompiler();
}

/// A sheet may have to be rendered itself, which cannot be done in the middle of another's list.
void Renderer::fetch_textures(const DisplayList& list) {
  // Every sheet is told before the first texture is asked for, so that work which can go on
  // meanwhile may start.
  for (const Batch& batch : list.batches) {
    if (batch.source.sheet) batch.source.sheet->prepare(batch.source.detail);
  }
  for (const Batch& batch : list.batches) {
    if (!batch.source.sheet) continue;
    Texture& texture = batch.source.sheet->texture(*this, batch.source.cell, batch.source.detail);
    // Made when a texture is first drawn shrunk, and kept with it.
    if (batch.source.shrunk && !texture.has_smaller_levels) add_smaller_levels(texture);
  }
  for (const Settings& settings : list.settings) {
    if (!settings.effect) continue;
    for (const auto& value : settings.effect->values) {
      if (value.sheet) value.sheet->texture(*this, 0, Detail::plain);
    }
  }
}

void Renderer::run(const DisplayList& list, const Viewport& viewport, std::span<const Rect> batch_boxes) {
  const Rect& pixels = viewport.pixels;
  glViewport(round_to_int(pixels.left), round_to_int(pixels.top), round_to_int(pixels.width()),
             round_to_int(pixels.height()));
  // Set before clearing, so that the background stays within the part. Without a part, the clear
  // fills the whole target, as glClear ignores the viewport.
  if (viewport.only) scissor(*viewport.only);
  if (list.background) clear(*list.background);
  fill_buffer(vertices_, list.vertices, GL_STREAM_DRAW);
  use_vertices(vertices_);

  const Batch* last = nullptr;
  bool drawable = true;
  for (std::size_t index = 0; index < list.batches.size(); ++index) {
    const Batch& batch = list.batches[index];
    // A skipped batch does not become `last`, so the next one is still compared with the batch
    // whose state is in force. Batches without a box are drawn.
    if (viewport.only && index < batch_boxes.size() && !meet(batch_boxes[index], *viewport.only)) continue;
    const Settings& settings = list.settings[batch.settings];
    const bool textured = batch.source.sheet != nullptr;
    // Having a texture matters beside the settings because it decides between the flat and the
    // textured program.
    if (!last || last->settings != batch.settings || (last->source.sheet != nullptr) != textured) {
      drawable = set_clip(settings, pixels, viewport.upward, viewport.only);
      glColorMask(settings.write_colour, settings.write_colour, settings.write_colour, settings.write_alpha);
      use_program(settings, textured, viewport);
    }
    last = &batch;
    // `last` is set by now, so further batches with these settings keep to the same answer without
    // working out the clip again.
    if (!drawable) continue;
    // Opaque pixels under normal blending come out the same without it, so the card is spared
    // reading the target.
    set_blend(batch.source.solid ? Blend::replace : settings.blend);
    bind_texture(batch.source);
    if (batch.mesh) {
      draw_mesh(*batch.mesh);
      // The mesh left the attributes pointing into its own buffer.
      use_vertices(vertices_);
    } else {
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
  }
  reset_masks();
}

void Renderer::attach(const Texture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

void Renderer::use_program(const Settings& settings, bool textured, const Viewport& viewport) {
  Shader& shader = settings.effect ? *settings.effect->shader : textured ? textured_ : flat_;
  const Shader::Program& program = shader.program(settings.alpha_threshold.has_value());
  glUseProgram(program.object.name());

  // Maps the view to GL's range of -1 to 1. A view from 0 to 200 has scale 0.01 and shift -1, so
  // 200 lands on 1. In a texture the top goes to -1, its first row.
  const Vec2 scale = Vec2{2, viewport.upward ? -2.0 : 2.0} / settings.view.size();
  const Vec2 shift = -settings.view.centre() * scale;
  glUniform4f(program.view, static_cast<float>(scale.x), static_cast<float>(scale.y), static_cast<float>(shift.x),
              static_cast<float>(shift.y));
  if (settings.alpha_threshold) {
    // The half puts the limit between two byte values: 100 becomes 100.5 / 255, so rounding cannot
    // tip an alpha of 100 or 101 over it.
    glUniform1f(program.threshold, (static_cast<float>(*settings.alpha_threshold) + 0.5F) / 255);
  }
  if (!settings.effect) return;

  int unit = 0;
  for (const auto& value : settings.effect->values) {
    // A value that the shader does not use gives -1, and GL ignores setting that.
    const GLint place = glGetUniformLocation(program.object.name(), value.name.c_str());
    if (value.count > 0) {
      const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
      // The count picks the setter and must be from 1 to 4.
      setters[value.count - 1](place, 1, value.numbers.data());
      continue;
    }
    // Unit 0 belongs to the batch's own picture, so the effect's textures start at 1.
    glUniform1i(place, ++unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (value.sheet ? value.sheet->texture(*this, 0, Detail::plain) : blank_).name());
  }
  // bind_texture binds to whichever unit is active, which has to be 0 again.
  glActiveTexture(GL_TEXTURE0);
}

void Renderer::bind_texture(const Source& source) {
  const Texture& texture = source.sheet ? source.sheet->texture(*this, source.cell, source.detail) : white_;
  glBindTexture(GL_TEXTURE_2D, texture.name());
  // A sampler stays bound to its unit, so plain pictures must set it back to 0 to get their own
  // filter.
  glBindSampler(0, source.shrunk ? shrinking_sampler_.name() : 0);
}

void Renderer::add_smaller_levels(Texture& texture) {
  if (in_software_) {
    // Software GL makes them with a program of its own, which it first compiles when asked, stalling that frame
    // for up to a tenth of a second; this costs a millisecond or two, always.
    Image level = read(texture);
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // An earlier make_texture may have left another row length, and these rows are closely packed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int smaller = 1; smaller <= smaller_levels; ++smaller) {
      level = halved(level);
      glTexImage2D(GL_TEXTURE_2D, smaller, GL_RGBA8, level.size.width, level.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.pixels.data());
    }
  } else {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Raised once the levels exist, and no further, as a missing level within the limit would make
  // the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smaller_levels);
  texture.has_smaller_levels = true;
  end_pass();
}

/// Software GL takes 1.5 MiB for each pass that is under way at once, and never gives it back.
void Renderer::end_pass() const {
  // Waiting here ends one pass before the next begins. A graphics card is spared the wait, which
  // would only hold it up.
  if (in_software_) glFinish();
}

}  // namespace wf::gl
