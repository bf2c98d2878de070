/*
 * Renders the marked elements of an SVG drawing into PNG pictures, strips of frames or numbered
 * cuts. bake_drawing collects an Export for each element with data-export, or one for the whole
 * drawing, and then writes them in parallel. An Export settles its paths, scale and box when it is
 * made; its write method picks the kind of output, renders, lays any haze over the pixels and
 * passes the result on with its origin and frame data. Exports only refer to the job, drawing and
 * nodes, which must outlive them.
 */
#include "bake/art/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"
#include "bake/svg/drawing.hpp"

namespace wf::bake {
namespace {

/// The asset paths of an export, each with "%20" standing for a space, which a list of paths cannot hold.
std::vector<std::string> export_paths(std::string_view text) {
  // Splitting has to come before the spaces are put back: "a%20b.png c.png" gives "a b.png" and
  // "c.png".
  std::vector<std::string> paths = words(text);
  for (std::string& path : paths) {
    for (std::size_t at = path.find("%20"); at != std::string::npos; at = path.find("%20", at + 1))
      path.replace(at, 3, " ");
  }
  return paths;
}

/// A veil of one colour over a picture's own pixels, as a distant thing lies paler in the air: `data-haze="#RRGGBB
/// amount"`. The picture's clear parts stay clear.
struct Haze {
  std::uint32_t rgb = 0;
  double amount = 0;

  static std::optional<Haze> of(const Node& node) {
    if (!node.has("data-haze")) return std::nullopt;
    const std::vector<std::string> parts = words(node.get("data-haze"));
    Haze haze;
    std::size_t used = 0;
    const bool colour = parts.size() == 2 && parts[0].size() == 7 && parts[0][0] == '#';
    if (colour) {
      try {
        // stoul stops quietly at the first character that is no hex digit, so the number of
        // characters read is kept: "#12G456" reads only 2 of the 6 and is refused below.
        haze.rgb = std::uint32_t(std::stoul(parts[0].substr(1), &used, 16));
        haze.amount = std::stod(parts[1]);
      } catch (const std::exception&) {
        // An amount that cannot be read also clears the count, so the one test below catches both
        // failures.
        used = 0;
      }
    }
    // The range test is negated as a whole so that "nan", which stod accepts, fails it too.
    if (!colour || used != 6 || !(haze.amount >= 0 && haze.amount <= 1)) {
      node.fail("data-haze=\"#RRGGBB amount\" needs a colour and an amount from 0 to 1");
    }
    return haze;
  }

  /// Each pixel's colour, multiplied by its alpha, goes that far towards the haze's, multiplied by the same alpha.
  void over(Image& image) const {
    for (std::uint32_t& pixel : image.pixels) {
      const std::uint32_t alpha = pixel >> 24;
      std::uint32_t mixed = alpha << 24;
      for (const int shift : {16, 8, 0}) {
        const double own = (pixel >> shift) & 0xFF;
        // The veil is brought to the pixel's own alpha before mixing. With a haze channel of 255,
        // an alpha of 128 and an amount of 0.5, a channel of 0 goes halfway to 128 and becomes 64.
        const double veil = ((rgb >> shift) & 0xFF) * alpha / 255.0;
        const auto channel = std::uint32_t(std::lround(own + (veil - own) * amount));
        // In premultiplied pixels no channel may exceed the alpha, hence the cap.
        mixed |= std::min(channel, alpha) << shift;
      }
      pixel = mixed;
    }
  }
};

/// One element on its way to becoming a picture, a strip or a row of cuts.
class Export {
 public:
  Export(Job& job, const Drawing& drawing, const Node& node, std::vector<std::string> paths)
      : job_(job), drawing_(drawing), node_(node), paths_(std::move(paths)) {
    if (paths_.empty()) node.fail("data-export needs a path");
    for (const std::string& path : paths_) {
      if (!path.ends_with(".png")) node.fail("\"" + path + "\" should end in .png");
    }
    const double scale = node.number("data-scale", 1);
    if (scale <= 0) node.fail("data-scale must be above 0");
    view_ = Matrix::scaling(scale);
    // A data-box is given in the element's own coordinates, so it goes through the page's and then
    // the scale. Without one, only the root element falls back on the page; any other is rendered
    // with no box.
    if (const auto box = node.box("data-box")) {
      box_ = view_ * node.to_page * *box;
    } else if (!node.parent && drawing.page()) {
      box_ = view_ * *drawing.page();
    }
  }

  void write() const {
    if (node_.has("data-cut")) return write_cuts();
    // An empty data-frames makes each child a frame. A number instead says that the element,
    // rendered once, already holds that many frames side by side.
    const bool of_children = node_.has("data-frames") && node_.get("data-frames").empty();
    const int frames = of_children ? int(node_.children.size()) : int(node_.number("data-frames", 1));
    if (frames < 1) node_.fail("a strip needs at least one frame");
    Picture picture = of_children ? strip_of_children() : drawing_.render({{&node_}}, view_, box_);
    if (picture.image.inked().empty()) node_.fail(paths_.front() + " comes out empty");
    if (const auto haze = Haze::of(node_)) haze->over(picture.image);
    // Each frame must be a whole number of units wide at this density. For 4 frames at a density
    // of 2, a width of 96 passes and 100 does not.
    if (picture.image.width % (frames * density) != 0)
      node_.fail("give a data-box whose width divides into the frames");
    for (const std::string& path : paths_) write_picture(job_, path, picture.image, meta(picture, frames));
  }

 private:
  PictureMeta meta(const Picture& picture, int frames) const {
    PictureMeta meta{frames};
    // The origin takes the same path as the box, and is then shifted from the page to the
    // picture's own corner.
    if (const auto origin = node_.point("data-origin")) meta.origin = view_ * node_.to_page * *origin + picture.origin;
    if (node_.has("data-fps")) meta.fps = node_.number("data-fps");
    return meta;
  }

  Picture strip_of_children() const {
    std::vector<Picture> frames;
    Box common;
    for (const Node& child : node_.children) {
      // The reference holds only until the next emplace_back, which may move the pictures, so it
      // is not used beyond this turn of the loop.
      const Picture& frame = frames.emplace_back(drawing_.render({{&child}}, view_, box_));
      // An empty child does not stretch the common box, but keeps its place in the strip as a
      // blank frame.
      if (!frame.empty()) common.add(frame.box());
    }
    // When no child draws anything, the empty picture returned here makes write fail with the
    // path's name.
    if (common.empty()) return {};
    const int width = int(std::lround(common.width())) * density;
    Picture strip{Image(width * int(frames.size()), int(std::lround(common.height())) * density), common.corner() * -1};
    for (int index = 0; index < std::ssize(frames); ++index) {
      // Each frame is reframed to the box that holds them all, so the drawing keeps its place from
      // frame to frame. Frames spanning 0 to 10 and 5 to 20 both become 0 to 20.
      strip.image.paste(frames[index].reframed(common).image, index * width, 0);
    }
    return strip;
  }

  void write_cuts() const {
    const auto counts = node_.numbers("data-cut");
    const int columns = counts.empty() ? 0 : int(counts[0]);
    const int rows = counts.size() > 1 ? int(counts[1]) : 1;
    const auto gap = paths_.front().find("{}");
    if (columns < 1 || rows < 1 || !box_ || gap == std::string::npos) {
      node_.fail("data-cut=\"columns [rows]\" needs a data-box or a page, and {} in the path");
    }
    const Point size{box_->width() / columns, box_->height() / rows};
    // A box 300 wide cannot be cut into 7 columns, but rounding errors of up to a thousandth are
    // let through.
    if (length(size - Point{std::round(size.x), std::round(size.y)}) > 1e-3) node_.fail("cuts must be whole pixels");
    parallel_for(columns * rows, [&](std::size_t cut) {
      const int index = int(cut);
      // Cuts are numbered row by row: with 4 columns, index 5 is row 1, column 1, and a data-first
      // of 10 names it 15.
      const int row = index / columns;
      const int column = index % columns;
      const Box box = Box::at(box_->left + column * size.x, box_->top + row * size.y, size.x, size.y);
      Picture picture = drawing_.render({{&node_}}, view_, box);
      if (const auto haze = Haze::of(node_)) haze->over(picture.image);
      // The path is copied before the number goes in, because the cuts run in parallel and share
      // the pattern. Only the first path is used for cuts.
      const auto path =
          std::string(paths_.front()).replace(gap, 2, std::to_string(index + int(node_.number("data-first"))));
      if (picture.image.inked().empty()) node_.fail(path + " comes out empty");
      write_picture(job_, path, picture.image, meta(picture, 1));
    });
  }

  Job& job_;
  const Drawing& drawing_;
  const Node& node_;
  std::vector<std::string> paths_;
  Matrix view_;
  std::optional<Box> box_;
};

}  // namespace

// Whole steps of the path are compared, so "art/kit/a.svg" is left out while "art/kitten/a.svg" is
// not. The path must not be empty, since its first step is read unchecked.
bool is_exported_art(const Path& file) { return *file.begin() == "art" && std::ranges::count(file, Path("kit")) == 0; }

bool is_drawing(const Path& file) { return is_exported_art(file) && file.extension() == ".svg"; }

void bake_drawing(Job& job) {
  const Path& source = job.source();
  const bool is_rigged = job.exists(Path(source).replace_extension(".rig.json"));
  // A rigged drawing that exports nothing is dropped by a plain text search, before the cost of
  // parsing it.
  if (is_rigged && job.read(source).find("data-export") == std::string::npos) return;

  const Drawing drawing(job, source);
  std::vector<Export> exports;
  drawing.root().each([&](const Node& node) {
    if (node.has("data-export")) exports.emplace_back(job, drawing, node, export_paths(node.get("data-export")));
  });
  // The whole drawing is exported only when it has no rig: "art/town/a.svg" becomes "town/a.png".
  // A rigged one whose text merely mentions data-export writes nothing.
  if (exports.empty() && !is_rigged) {
    const std::string path = source.lexically_relative("art").replace_extension(".png");
    exports.emplace_back(job, drawing, drawing.root(), std::vector{path});
  }
  // The list is complete by now, and write is const, so the exports can run side by side.
  parallel_for(exports.size(), [&](std::size_t index) { exports[index].write(); });
}

}  // namespace wf::bake
