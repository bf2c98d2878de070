#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/drawing/display_list.hpp"

namespace wf {

/// A frame, or a surface as it was at one time: a display list that is only run when its pixels are wanted. Most never
/// are: the driver seldom looks, and a frame for the window is drawn straight into it.
class Layer final : public Sheet {
 public:
  /// Frames are opaque whatever is drawn into them.
  enum class Alpha { kept, opaque };

  /// Transparent at first.
  Layer(Vec2 size, PixelSize pixels, Alpha alpha);
  ~Layer() override;

  gl::Texture& texture(gl::Renderer& renderer, int cell = 0, Detail detail = Detail::plain) override;
  bool worth_shrinking() const override { return false; }
  int backlog() const override { return backlog_; }

  /// Once a layer has been drawn from it must not change, so this puts one that goes on from it in its place.
  static Layer& writable(std::shared_ptr<Layer>& layer);

  void clear(const Paint& paint);
  /// Whether a batch of that source and those settings would go on with the last one.
  bool goes_on_with(const Settings& settings, const Source& source) const {
    return !list_.batches.empty() && list_.settings.back() == settings && list_.batches.back().source == source &&
           !list_.batches.back().mesh;
  }
  /// Starts or goes on with a batch; `add` then gives it vertices.
  void begin(const Settings& settings, const Source& source, const std::shared_ptr<Sheet>& sheet,
             std::shared_ptr<MeshData> mesh = {});
  void add(const PackedVertex& a, const PackedVertex& b, const PackedVertex& c) {
    list_.vertices.push_back(a);
    list_.vertices.push_back(b);
    list_.vertices.push_back(c);
    list_.batches.back().count += 3;
  }
  /// Adds all of another list, which then draws over what this one has drawn.
  void append(const DisplayList& other);
  /// Whether its list alone makes its picture: it has not been rendered and draws over nothing of another layer.
  bool replayable() const { return !texture_ && !base_; }
  /// Makes room for as much as the other holds.
  void expect_as_much_as(const Layer& other);

  PixelSize pixels() const { return pixels_; }
  bool rendered() const { return static_cast<bool>(texture_); }
  bool drawn_on() const { return !list_.batches.empty() || !list_.background || list_.background->alpha > 0; }
  /// Empty once the layer has been rendered.
  const DisplayList& list() const { return list_; }
  /// Whether so much waits here that it had better be rendered than kept.
  bool overdue() const;

  /// Tells the layer apart from every other one made in this run, as its address may not once it is gone.
  std::uint64_t number() const { return number_; }
  /// Where, in its units, this layer may show otherwise than the earlier one of that number, from which it goes on;
  /// none if it does not go on from that one, or from too far back.
  std::optional<Rect> changed_since(std::uint64_t earlier) const;

 private:
  /// An earlier layer that this one goes on from, and what was drawn over it before the next one took over.
  struct Forebear {
    std::uint64_t number;
    std::optional<Rect> drawn;  // in the layer's units
  };

  void wait_for(const Sheet* sheet);
  /// What its own list draws, in its units.
  std::optional<Rect> own_drawing() const;

  PixelSize pixels_;
  Alpha alpha_;
  std::shared_ptr<Layer> base_;  // what the list draws over
  DisplayList list_;
  int backlog_ = 1;
  gl::Texture texture_;
  std::weak_ptr<gl::Texture> heir_;  // takes over a frame's texture
  std::uint64_t number_;
  std::vector<Forebear> forebears_;       // the nearest last
  std::optional<Rect> rendered_drawing_;  // what the list drew, once it is gone
};

struct SurfaceData {
  std::shared_ptr<Layer> layer;
  Tally::Share counted;
};

}  // namespace wf
