/*
 * Packs pictures into atlas pages, storing identical images once. pack_atlas works out sizes in 1x
 * pixels and finds the twins, arrange tries a range of page widths, and a fresh Layout places the
 * pictures for each try. Only then are pages made and pixels pasted, scaled up by density. Twins
 * get their places last, copied from the one picture that was laid out.
 */
#include "bake/output/atlas.hpp"

#include <fmt/format.h>

#include <optional>

namespace wf::bake {
namespace {

/// Clear pixels around every picture, so that filtering never reaches a neighbour.
constexpr int gap = 2;
constexpr int width_step = 32;

using Place = Atlas::Place;

/// Fills pages of one width from the top, each picture going where it lies highest.
class Layout {
 public:
  explicit Layout(int page_width) : page_width_(page_width) {}

  void add(Place& place) {
    // Earlier pages are tried first, so a small picture can still fill a hole in them. The loop
    // ends only if the picture with its gaps fits an empty page, which pack_atlas checks and the
    // narrowest width in arrange ensures.
    for (place.page = 0;; ++place.page) {
      if (place.page == std::ssize(pages_)) pages_.emplace_back();
      if (fit(place, pages_[place.page])) return;
    }
  }

  /// The used size of each page.
  std::vector<Place> extents() const {
    std::vector<Place> sizes;
    for (const Page& page : pages_) sizes.push_back(page.extent);
    return sizes;
  }

 private:
  struct Page {
    std::vector<Place> taken;
    Place extent;
  };

  bool fit(Place& place, Page& page) const {
    std::optional<Place> best;
    const auto consider = [&](int x, int y) {
      if (x + place.width + gap > page_width_ || y + place.height + gap > max_page_side) return;
      // Smaller y wins, then smaller x. Testing this before the collisions saves the walk over all
      // that is taken.
      if (best && std::pair(y, x) >= std::pair(best->y, best->x)) return;
      // A picture 100 wide at x 2 blocks its row up to x 103, so the next may start at 104.
      const bool collides = std::ranges::any_of(page.taken, [&](const Place& other) {
        return x < other.x + other.width + gap && other.x < x + place.width + gap && y < other.y + other.height + gap &&
               other.y < y + place.height + gap;
      });
      if (!collides) best = Place{place.page, x, y, place.width, place.height};
    };
    // Below everything placed so far, so this spot collides with nothing and fails only for want
    // of room.
    consider(gap, std::max(gap, page.extent.height));
    for (const Place& other : page.taken) {
      consider(other.x + other.width + gap, other.y);
      consider(other.x, other.y + other.height + gap);
    }
    if (!best) return false;
    place = *best;
    page.taken.push_back(place);
    page.extent.width = std::max(page.extent.width, place.x + place.width + gap);
    page.extent.height = std::max(page.extent.height, place.y + place.height + gap);
    return true;
  }

  int page_width_;
  std::vector<Page> pages_;
};

/// Lays out the `distinct` places at several page widths and keeps the cheapest. Gives the pages' sizes.
std::vector<Place> arrange(std::vector<Place>& places, const std::vector<int>& distinct) {
  int widest = 0;
  double area = 0;
  for (const int index : distinct) {
    widest = std::max(widest, places[index].width + 2 * gap);
    area += double(places[index].width) * places[index].height;
  }
  std::vector<Place> best_extents;
  double best_cost = std::numeric_limits<double>::max();
  // An area of 1000000 starts at width 500, then tries 594, 700 and so on up to the full side. The
  // clamp needs widest to be no more than max_page_side.
  const int narrowest = std::clamp(int(std::sqrt(area) / 2), widest, max_page_side);
  for (int width = narrowest;; width = std::min(max_page_side, width + width / 8 + width_step)) {
    Layout layout(width);
    auto trial = places;
    for (const int index : distinct) layout.add(trial[index]);
    double cost = 0;
    // Each page costs its used area plus a tenth of all the pictures' area, so an extra page must
    // save more than that.
    for (const Place& page : layout.extents()) cost += double(page.width) * page.height + area / 10;
    if (cost < best_cost) {
      best_cost = cost;
      best_extents = layout.extents();
      // Later trials start from these places, which does no harm: Layout reads only their width
      // and height.
      places = std::move(trial);
    }
    if (width == max_page_side) return best_extents;
  }
}

}  // namespace

Atlas pack_atlas(const std::vector<Picture>& pictures) {
  Atlas atlas;
  std::vector<int> distinct;
  std::vector<int> twin_of;
  for (const Picture& picture : pictures) {
    const Place size{.width = picture.image.width / density, .height = picture.image.height / density};
    if (std::max(size.width, size.height) + 2 * gap > max_page_side) {
      throw std::runtime_error(fmt::format("a picture of {}x{} does not fit an atlas page", size.width, size.height));
    }
    const auto twin = std::ranges::find_if(distinct, [&](int other) { return pictures[other].image == picture.image; });
    // A new image is entered under its own index, as its place is pushed just below.
    twin_of.push_back(twin != distinct.end() ? *twin : distinct.emplace_back(atlas.places.size()));
    atlas.places.push_back(size);
  }
  // Tall pictures go first, and the stable sort keeps the given order among equals, so the same
  // input packs the same way.
  std::ranges::stable_sort(distinct, std::greater{}, [&](int index) { return atlas.places[index].height; });

  for (const Place& page : arrange(atlas.places, distinct)) {
    atlas.pages.emplace_back(page.width * density, page.height * density);
  }
  for (const int index : distinct) {
    const Place& place = atlas.places[index];
    atlas.pages[place.page].paste(pictures[index].image, place.x * density, place.y * density);
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) atlas.places[index] = atlas.places[twin_of[index]];
  return atlas;
}

}  // namespace wf::bake
