#include "engine/graphics/graphics.hpp"

#include <map>
#include <span>
#include <string>
#include <utility>

#include "engine/graphics/drawing/changes.hpp"
#include "engine/graphics/drawing/recorder.hpp"
#include "engine/graphics/gl/renderer.hpp"
#include "engine/graphics/pictures/housekeeper.hpp"
#include "engine/graphics/pictures/sprite_data.hpp"
#include "engine/graphics/pictures/sprite_loader.hpp"
#include "engine/graphics/pictures/text_sheet.hpp"

namespace wf {
namespace {

constexpr double max_side = 8192;
/// Beyond this share of the window changed, going through the list once is cheaper than going through it for each part:
/// each pass sets up every call that reaches into it again, which the software driver does on one thread while it
/// fills on all of them.
constexpr double most_in_parts = 0.5;

double sane_side(double side) { return side >= 1 ? std::min(side, max_side) : 1; }
Vec2 in_units(PixelSize size) { return {1.0 * size.width, 1.0 * size.height}; }

PixelSize in_pixels(Vec2 size) {
  return {static_cast<int>(std::ceil(sane_side(size.x))), static_cast<int>(std::ceil(sane_side(size.y)))};
}

std::shared_ptr<SurfaceData> new_frame(PixelSize size) {
  return std::make_shared<SurfaceData>(
      SurfaceData{std::make_shared<Layer>(in_units(size), size, Layer::Alpha::opaque)});
}

/// Pixels that were drawn already, such as a copy of what the window shows.
class DrawnSheet final : public Sheet {
 public:
  DrawnSheet(Vec2 size, gl::Texture texture) : Sheet(size), texture_(std::move(texture)) {}

  gl::Texture& texture(gl::Renderer& /*renderer*/, int /*cell*/, Detail /*detail*/) override { return texture_; }
  bool worth_shrinking() const override { return false; }

 private:
  gl::Texture texture_;
};

std::shared_ptr<SpriteData> sprite_of(std::shared_ptr<Layer> layer, bool opaque) {
  auto sprite = SpriteData::of({Picture::whole(std::move(layer), opaque)});
  sprite->origin = {};
  return sprite;
}

}  // namespace

struct Graphics::Parts {
  Parts(const Platform& platform, Rendering rendering)
      : platform(platform),
        rendering(rendering),
        renderer(rendering == Rendering::never ? nullptr : std::make_unique<gl::Renderer>()),
        housekeeper(renderer.get(), rendering == Rendering::each_frame),
        loader(platform.assets, platform.journal,
               [this](const std::shared_ptr<FileSheet>& sheet, Image image) {
                 housekeeper.adopt(sheet, std::move(image), dense);
               }),
        recorder(platform, renderer.get(), rendering == Rendering::each_frame),
        canvas(recorder),
        frame_size(in_pixels(in_units(platform.device.window_size()))) {}

  OwnedSprite own(std::shared_ptr<SpriteData> sprite) {
    if (sprite) sprite->counted = sprites.add();
    return OwnedSprite(std::move(sprite));
  }

  std::shared_ptr<SurfaceData> new_surface(Vec2 size) const {
    size = {sane_side(size.x), sane_side(size.y)};
    auto layer = std::make_shared<Layer>(size, in_pixels(size * (dense ? 2 : 1)), Layer::Alpha::kept);
    return std::make_shared<SurfaceData>(SurfaceData{std::move(layer)});
  }

  /// Renders a layer that will be kept, unless it may well be that nobody will ever look.
  void settle(Layer& layer) const {
    if (rendering == Rendering::each_frame || layer.overdue()) layer.texture(*renderer);
  }

  /// The frame that is being drawn; its layer, or null if nothing was.
  std::shared_ptr<Layer> finish_drawing() {
    recorder.aim(nullptr, {});
    const auto done = std::move(drawing);
    return done ? done->layer : nullptr;
  }

  void start_drawing(const Rect& view) {
    drawing = new_frame(frame_size);
    recorder.aim(drawing, view);
  }

  /// A frame goes into the window by way of a picture of it that is kept. Most frames differ from the last in a few
  /// places only, and those alone are drawn again; the picture is then copied into the window. A frame that has been
  /// captured has pixels of its own, to be copied there.
  void draw_to_window(std::shared_ptr<Layer> screen) {
    const PixelSize window = platform.device.window_size();
    if (!screen->replayable()) {
      forget_screen();
      screen->texture(*renderer);
      start_drawing(Rect::at({}, screen->cell_size()));
      recorder.draw(Picture::whole(screen, true), {}, {});
      screen = finish_drawing();
      drawn_over = 1;
      return renderer->draw_to_window(screen->list(), screen->pixels(), window);
    }
    const Rect area = gl::Renderer::window_area(screen->pixels(), window);
    const PixelSize size{round_to_int(area.width()), round_to_int(area.height())};
    const FrameChanges::Found changed = changes.compare(screen->list(), size);
    const Rect whole{0, 0, 1.0 * size.width, 1.0 * size.height};
    std::span<const Rect> parts = changed.parts;
    const bool drawn_whole_before = changed_whole;
    changed_whole = changed.share > most_in_parts;
    if (changed_whole && drawn_whole_before) {
      // While frame after frame changes all over, as the camera moves, each goes straight into the window, which
      // spares copying it there; the kept picture is drawn again when a frame changes in a few places only, or when it
      // is asked for.
      drawn_over = changes.drawn_over(std::span(&whole, 1));
      kept_screen_current = false;
      return renderer->draw_to_window(screen->list(), screen->pixels(), window);
    }
    if (!kept_screen_current || kept_screen.size != size) {
      if (kept_screen.size != size) kept_screen = renderer->make_screen(size);
      parts = std::span(&whole, 1);
    }
    drawn_over = changes.drawn_over(parts);
    renderer->draw_screen(screen->list(), kept_screen, parts, changed.batch_boxes);
    renderer->show(kept_screen, screen->pixels(), window);
    kept_screen_current = true;
  }

  /// The last finished frame as the window's kept picture shows it, pixel for pixel, if it does.
  std::shared_ptr<Sheet> copy_of_screen() {
    const bool as_shown = rendering == Rendering::each_frame && renderer && finished && shown == finished;
    if (!as_shown) return nullptr;
    if (!kept_screen_current && finished->replayable()) {
      // The frame went straight into the window: the kept picture is drawn as it would have been.
      const Rect area = gl::Renderer::window_area(finished->pixels(), platform.device.window_size());
      const PixelSize size{round_to_int(area.width()), round_to_int(area.height())};
      if (size != finished->pixels()) return nullptr;
      if (kept_screen.size != size) kept_screen = renderer->make_screen(size);
      const Rect whole{0, 0, 1.0 * size.width, 1.0 * size.height};
      renderer->draw_screen(finished->list(), kept_screen, std::span(&whole, 1), {});
      kept_screen_current = true;
    }
    if (!kept_screen_current || kept_screen.size != finished->pixels()) return nullptr;
    gl::Texture copy = renderer->duplicate_screen(kept_screen);
    gl::Renderer::make_opaque(copy);
    return std::make_shared<DrawnSheet>(finished->cell_size(), std::move(copy));
  }

  void forget_screen() {
    changes.forget();
    kept_screen_current = false;
    changed_whole = false;
  }

  const Platform& platform;
  Rendering rendering;
  std::unique_ptr<gl::Renderer> renderer;
  Housekeeper housekeeper;
  SpriteLoader loader;
  Recorder recorder;
  Canvas canvas;

  std::map<std::string, OwnedSprite, std::less<>> builtins;
  Tally sprites;
  Tally surfaces;
  int draw_calls = 0;
  double drawn_over = 0;

  PixelSize frame_size;
  bool dense = false;
  std::shared_ptr<SurfaceData> drawing;  // the frame under way, and then what takes its place
  std::shared_ptr<Layer> finished;
  OwnedSprite finished_sprite;
  std::shared_ptr<Layer> shown;
  FrameChanges changes;     // between the frames shown in the window
  gl::Texture kept_screen;  // what the window shows, when it was copied there
  bool kept_screen_current = false;
  bool changed_whole = false;               // the last frame shown
  std::int64_t texture_bytes_at_start = 0;  // of the frame under way
};

Graphics::Graphics(const Platform& platform, Rendering rendering)
    : parts_(std::make_unique<Parts>(platform, rendering)) {}

Graphics::~Graphics() = default;

OwnedSprite Graphics::load_picture(std::string_view path, int frames) {
  return parts_->own(parts_->loader.picture(path, frames));
}

OwnedSprite Graphics::load_skeleton(std::string_view path) { return parts_->own(parts_->loader.skeleton(path)); }

Sprite Graphics::builtin(std::string_view name) {
  auto known = parts_->builtins.find(name);
  if (known == parts_->builtins.end()) known = parts_->builtins.emplace(name, parts_->loader.builtin(name)).first;
  return known->second.get();
}

std::string_view Graphics::builtin_name(const Sprite& sprite) const {
  const auto data = sprite.data();
  if (!data) return {};
  for (const auto& [name, owned] : parts_->builtins) {
    if (owned.get().data() == data) return name;
  }
  return {};
}

OwnedSprite Graphics::empty_skeleton() { return parts_->own(SpriteData::of(Skeleton{})); }

OwnedSprite Graphics::render_text(std::string_view text, const TextStyle& style) {
  return parts_->own(SpriteData::of({TextSheet::picture(parts_->platform.text, text, style)}));
}

Surface Graphics::make_surface(Vec2 size) {
  auto surface = parts_->new_surface(size);
  surface->counted = parts_->surfaces.add();
  return Surface(std::move(surface));
}

OwnedSprite Graphics::copy(const Surface& surface, const Rect& part) {
  if (!surface) return {};
  Surface cutting(parts_->new_surface(part.size()));
  {
    const auto onto = canvas().target(cutting, part.top_left());
    const auto exactly = canvas().blend(Blend::replace);
    canvas().draw(surface, {});
  }
  parts_->settle(*cutting.data()->layer);
  return parts_->own(sprite_of(cutting.data()->layer, false));
}

OwnedSprite Graphics::capture_frame() {
  if (!parts_->finished) return {};
  parts_->settle(*parts_->finished);
  return parts_->own(SpriteData::of({Picture::whole(parts_->finished, true)}));
}

void Graphics::unpack_ahead(const Sprite& sprite) {
  const auto data = sprite.data();
  if (!data || !parts_->renderer) return;
  const Detail detail = parts_->dense ? Detail::doubled : Detail::plain;
  for (const Picture& frame : data->frames) frame.sheet->prepare_ahead(detail);
  if (data->skeleton) {
    for (const Skeleton::Part& part : data->skeleton->parts) part.picture.sheet->prepare_ahead(detail);
  }
}

void Graphics::without_smaller_copies(const Sprite& sprite) {
  const auto data = sprite.data();
  if (!data) return;
  for (const Picture& frame : data->frames) frame.sheet->forgo_shrinking();
  if (data->skeleton) {
    for (const Skeleton::Part& part : data->skeleton->parts) part.picture.sheet->forgo_shrinking();
  }
}

OwnedSprite Graphics::keep_frame() {
  if (!parts_->finished) return {};
  // Drawn again from its list, a frame would draw each of its pictures again, all over one another; what the window
  // shows is the same as one opaque picture.
  if (auto shown = parts_->copy_of_screen())
    return parts_->own(SpriteData::of({Picture::whole(std::move(shown), true)}));
  return parts_->own(SpriteData::of({Picture::whole(parts_->finished, true)}));
}

Canvas& Graphics::canvas() { return parts_->canvas; }

PixelSize Graphics::frame_size() const { return parts_->frame_size; }

void Graphics::set_frame_size(PixelSize size) { parts_->frame_size = in_pixels(in_units(size)); }

void Graphics::begin_frame(const Rect& view, Colour background) {
  parts_->housekeeper.next_frame(parts_->dense);
  if (parts_->renderer) parts_->texture_bytes_at_start = parts_->renderer->texture_bytes();
  if (parts_->shown) parts_->recorder.compile_ahead();
  parts_->dense = parts_->frame_size.width >= Recorder::dense_zoom * view.width();
  parts_->start_drawing(view);
  Layer& layer = *parts_->drawing->layer;
  layer.clear({background});
  if (parts_->finished) layer.expect_as_much_as(*parts_->finished);
}

void Graphics::begin_gui() {
  if (parts_->drawing) parts_->recorder.aim(parts_->drawing, Rect::at({}, parts_->drawing->layer->cell_size()));
}

Sprite Graphics::end_frame() {
  if (auto frame = parts_->finish_drawing()) {
    parts_->draw_calls = static_cast<int>(frame->list().batches.size());
    parts_->finished_sprite = OwnedSprite(sprite_of(frame, true));
    if (frame->overdue()) parts_->settle(*frame);
    parts_->finished = std::move(frame);
  }
  parts_->start_drawing(Rect::at({}, in_units(parts_->frame_size)));
  return parts_->finished_sprite.get();
}

void Graphics::present() {
  const auto stand_in = parts_->finish_drawing();
  const bool taken_over = stand_in && stand_in->drawn_on();
  if (taken_over) parts_->draw_calls += static_cast<int>(stand_in->list().batches.size());
  parts_->shown = taken_over ? stand_in : parts_->finished;
  if (parts_->rendering == Rendering::each_frame && parts_->shown) {
    parts_->draw_to_window(parts_->shown);
    // A picture about to scroll into view gets its textures in a frame that drew little and made none of its own.
    const bool spare =
        parts_->drawn_over <= most_in_parts && parts_->renderer->texture_bytes() <= parts_->texture_bytes_at_start;
    parts_->recorder.make_one_ahead(spare);
  }
  // A window's frames are drawn into its own kept picture, and a spare one is wanted only while a transition captures
  // them. Frames that are only read, shot after shot, keep it: the software driver frees a texture's memory only once
  // it has made the next, so a new texture for each read would land above the last, and the heap would grow by a frame
  // with each.
  if (parts_->renderer && parts_->rendering == Rendering::each_frame) parts_->renderer->drop_spare_frame();
}

Image Graphics::read_screen() {
  const auto [width, height] = parts_->frame_size;
  Image image =
      parts_->kept_screen_current && parts_->kept_screen.size == parts_->frame_size
          ? parts_->renderer->read(parts_->kept_screen)
      : parts_->renderer && parts_->shown
          ? parts_->renderer->read(parts_->shown->texture(*parts_->renderer))
          : Image{parts_->frame_size, std::vector<std::uint8_t>(std::size_t{Image::channels} * width * height)};
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::channels) image.pixels[alpha] = 255;
  return image;
}

GraphicsCounts Graphics::counts() const {
  return {static_cast<int>(parts_->sprites.total()), static_cast<int>(parts_->surfaces.total()), parts_->draw_calls,
          parts_->drawn_over, parts_->renderer ? parts_->renderer->texture_bytes() : 0};
}

}  // namespace wf
