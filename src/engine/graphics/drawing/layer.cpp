/*
 * Gathers drawing in a list and renders it only when the texture is asked for. When a layer is
 * shared or already rendered, writable leaves it alone and puts a new one on top with the old one
 * as its base; rendering then takes over or copies the base's texture before drawing the new list.
 * Along this chain a layer remembers the numbers of a few below it and what was drawn since, from
 * which changed_since tells the part that differs. backlog_ counts how deep the waiting drawing
 * reaches, for overdue to judge.
 */
#include "engine/graphics/drawing/layer.hpp"

#include <atomic>
#include <utility>

#include "engine/graphics/gl/renderer.hpp"

namespace wf {
namespace {

// A waiting layer keeps alive all that it draws from, freed sprites and earlier layers alike.
constexpr int max_backlog = 24;
constexpr std::size_t max_waiting_vertices = 1 << 18;

constexpr Paint transparent{colours::black, 0};
/// How far back a layer knows what was drawn over the ones that it goes on from.
constexpr std::size_t most_forebears = 8;

// Numbers start at 1 and are not reused, unlike addresses, so a forebear that is long gone cannot
// be mistaken for a newer layer.
std::atomic<std::uint64_t> layers_made{0};

std::optional<Rect> joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return a ? a : b;
  return a->joined(*b);
}

}  // namespace

Layer::Layer(Vec2 size, PixelSize pixels, Alpha alpha)
    : Sheet(size), pixels_(pixels), alpha_(alpha), list_{.background = transparent}, number_(++layers_made) {}

Layer::~Layer() {
  if (const auto heir = heir_.lock(); heir && texture_) *heir = std::move(texture_);
}

gl::Texture& Layer::texture(gl::Renderer& renderer, int /*cell*/, Detail /*detail*/) {
  if (texture_) return texture_;
  if (base_) {
    gl::Texture& below = base_->texture(renderer);
    // Asking the base recurses down the waiting layers. A sole owner takes the base's texture;
    // otherwise others may still draw from it, so this layer needs its own copy to draw on.
    texture_ = base_.use_count() == 1 ? std::move(below) : renderer.duplicate(below);
    base_.reset();
  } else if (alpha_ == Alpha::opaque) {
    texture_ = renderer.make_frame(pixels_);
    heir_ = renderer.spare_frame();
  } else {
    texture_ = renderer.make_texture(pixels_, nullptr);
  }
  rendered_drawing_ = own_drawing();
  renderer.draw(std::exchange(list_, {}), texture_);
  if (alpha_ == Alpha::opaque) gl::Renderer::make_opaque(texture_);
  backlog_ = 0;
  return texture_;
}

Layer& Layer::writable(std::shared_ptr<Layer>& layer) {
  if (layer.use_count() > 1 || layer->rendered()) {
    auto next = std::make_shared<Layer>(layer->cell_size(), layer->pixels_, layer->alpha_);
    next->list_.background.reset();
    next->wait_for(layer.get());
    next->forebears_ = layer->forebears_;
    // The last forebear's entry learns what this layer drew on top of it. After layers 1, 2 and 3,
    // the third holds 1 with the drawing of 2, and 2 with none yet.
    if (!next->forebears_.empty()) next->forebears_.back().drawn = layer->own_drawing();
    next->forebears_.push_back({layer->number_, {}});
    if (next->forebears_.size() > most_forebears) next->forebears_.erase(next->forebears_.begin());
    next->base_ = std::move(layer);
    layer = std::move(next);
  }
  return *layer;
}

void Layer::clear(const Paint& paint) {
  // The paint replaces all that was there, so the base is no longer needed. The forebears can
  // stay, since a background makes own_drawing report the whole layer.
  base_.reset();
  backlog_ = 1;
  list_.background = paint;
  list_.settings.clear();
  list_.batches.clear();
  list_.vertices.clear();
}

void Layer::begin(const Settings& settings, const Source& source, const std::shared_ptr<Sheet>& sheet,
                  std::shared_ptr<MeshData> mesh) {
  if (!mesh && goes_on_with(settings, source)) return;
  if (list_.settings.empty() || list_.settings.back() != settings) {
    list_.settings.push_back(settings);
    if (settings.effect) {
      for (const auto& value : settings.effect->values) wait_for(value.sheet.get());
    }
  }
  wait_for(sheet.get());
  list_.batches.push_back({static_cast<int>(list_.settings.size()) - 1, source, sheet, std::move(mesh),
                           static_cast<int>(list_.vertices.size())});
}

void Layer::append(const DisplayList& other) {
  // Both sizes are taken before inserting. With 3 settings and 120 vertices already here, a batch
  // with settings 1 and first 6 becomes 4 and 126.
  const int settings_before = static_cast<int>(list_.settings.size());
  const int vertices_before = static_cast<int>(list_.vertices.size());
  list_.settings.insert(list_.settings.end(), other.settings.begin(), other.settings.end());
  list_.vertices.insert(list_.vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const Settings& settings : other.settings) {
    if (!settings.effect) continue;
    for (const auto& value : settings.effect->values) wait_for(value.sheet.get());
  }
  for (Batch batch : other.batches) {
    wait_for(batch.source.sheet);
    batch.settings += settings_before;
    batch.first += vertices_before;
    list_.batches.push_back(std::move(batch));
  }
}

void Layer::expect_as_much_as(const Layer& other) {
  list_.batches.reserve(other.list_.batches.size() * 9 / 8);
  list_.vertices.reserve(other.list_.vertices.size() * 9 / 8);
}

bool Layer::overdue() const { return backlog_ > max_backlog || list_.vertices.size() > max_waiting_vertices; }

std::optional<Rect> Layer::changed_since(std::uint64_t earlier) const {
  const auto from = std::ranges::find(forebears_, earlier, &Forebear::number);
  if (from == forebears_.end()) return {};
  // The newest forebear is left out of the loop below, as what was drawn after it is this layer's
  // own drawing.
  std::optional<Rect> changed = own_drawing();
  for (auto forebear = from; forebear + 1 != forebears_.end(); ++forebear) changed = joined(changed, forebear->drawn);
  // Nothing drawn is no change, which the caller tells by an empty rectangle.
  return changed.value_or(Rect{});
}

std::optional<Rect> Layer::own_drawing() const {
  if (rendered_drawing_ || rendered()) return rendered_drawing_;
  const Rect whole = Rect::at({}, cell_size());
  if (list_.background) return whole;
  std::optional<Rect> drawn;
  for (const Batch& batch : list_.batches) {
    const Settings& settings = list_.settings[batch.settings];
    if (settings.effect && settings.effect->shader->moves_vertices()) return whole;
    const Vec2 scale = cell_size() / settings.view.size();
    const auto add = [&](const PackedVertex& vertex) {
      const Rect at = Rect::at((Vec2{vertex.x, vertex.y} - settings.view.top_left()) * scale, {});
      drawn = joined(drawn, at);
    };
    // Earlier batches are set aside so that the clip below cuts only this one.
    std::optional<Rect> before = std::exchange(drawn, std::nullopt);
    if (batch.mesh) {
      for (const PackedVertex& vertex : batch.mesh->strip) add(vertex);
    } else {
      for (int index = batch.first; index < batch.first + batch.count; ++index) add(list_.vertices[index]);
    }
    if (drawn && settings.clip) {
      const Rect clip =
          Rect::at((settings.clip->top_left() - settings.view.top_left()) * scale, settings.clip->size() * scale);
      drawn = drawn->within(clip);
    }
    drawn = joined(before, drawn);
  }
  return drawn ? std::optional(drawn->within(whole)) : std::nullopt;
}

void Layer::wait_for(const Sheet* sheet) {
  // The deepest chain counts, not the sum: sheets with backlogs of 3 and 5 give 6.
  if (sheet) backlog_ = std::max(backlog_, sheet->backlog() + 1);
}

Vec2 Surface::size() const { return data_ ? data_->layer->cell_size() : Vec2{}; }

}  // namespace wf
