/*
 * Draws three kinds of sheet: one source enlarged, the entries of some folders, and the frames of
 * an animation. The first renders straight into its own image and may lay guides over it. The
 * other two make a `Cell` for each picture and hand them to `lay_out`, which places them all
 * before it draws any, as the size of the page depends on the places.
 */
#include "bake/view/viewers.hpp"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "bake/image/canvas.hpp"
#include "bake/output/pose.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/svg/drawing.hpp"
#include "bake/view/baked.hpp"

namespace wf::bake {
namespace {

constexpr std::uint32_t paper = 0xF6EEDC, backdrop = 0xC5D6E4, ink = 0x343C52, marker = 0xE0197D;
constexpr double sheet_width = 1600, margin = 10, label_height = 30, narrowest_cell = 110;

void write_label(Canvas& canvas, Point at, const std::string& text, std::uint32_t rgb, double width = -1) {
  PangoLayout* layout = pango_cairo_create_layout(canvas.context());
  PangoFontDescription* font = pango_font_description_from_string("Andika 11px");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_width(layout, width < 0 ? -1 : int(width * PANGO_SCALE));
  // A long label loses its beginning, so the file's name at the end of a path stays readable. Each
  // line of the text is cut on its own.
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
  pango_layout_set_line_spacing(layout, 0.7F);
  pango_layout_set_text(layout, text.c_str(), -1);
  canvas.set_colour(rgb);
  cairo_move_to(canvas.context(), at.x, at.y);
  pango_cairo_show_layout(canvas.context(), layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

struct Cell {
  Picture picture;
  std::string label;
  bool shows_origin = false;
};

/// Sets the cells in rows, like words on a page.
Image lay_out(const std::vector<Cell>& cells) {
  std::vector<Box> places;
  Box page = Box::at(0, 0, 0, 0);
  Point pen{margin, margin};
  for (const Cell& cell : cells) {
    const Box box = cell.picture.box();
    const double width = std::max(box.width(), narrowest_cell);
    // A cell at the start of a row never wraps, so one wider than the sheet still gets its place.
    // Cells 240 wide stand at 10, 260 and so on to 1260; the seventh would reach 1750 and starts a
    // new row.
    if (pen.x > margin && pen.x + width > sheet_width) pen = {margin, page.bottom};
    page.add(places.emplace_back(Box::at(pen.x, pen.y, width + margin, box.height() + label_height + margin)));
    pen.x = places.back().right;
  }

  Image image(int(page.right), int(page.bottom));
  Canvas canvas(image);
  canvas.fill(page, paper);
  for (std::size_t index = 0; index < cells.size(); ++index) {
    const Cell& cell = cells[index];
    const Box& place = places[index];
    // Adding the origin puts the picture's top left corner, not its origin, on the corner of the
    // place.
    const Point origin = place.corner() + cell.picture.origin;
    const Box box = Matrix::moving(origin) * cell.picture.box();
    canvas.fill(box, backdrop);
    canvas.draw(cell.picture, Matrix::moving(origin));
    if (cell.shows_origin) {
      canvas.fill(Box::at(origin.x - 4, origin.y - 0.5, 8, 1), marker);
      canvas.fill(Box::at(origin.x - 0.5, origin.y - 4, 1, 8), marker);
    }
    write_label(canvas, {place.left, box.bottom}, cell.label, ink, place.width() - margin / 2);
  }
  return image;
}

Picture resized(const Picture& picture, double scale) {
  const Box box = picture.box();
  // Sizes are rounded up to whole 1x pixels before `density` is applied: 101 at a scale of 0.5
  // becomes 51, so the last half pixel is not cut off.
  Picture small{Image(int(std::ceil(box.width() * scale)) * density, int(std::ceil(box.height() * scale)) * density),
                picture.origin * scale};
  // The matrices work from right to left: scale about the origin, move to the new origin, then go
  // to dense pixels.
  Canvas(small.image).draw(picture, Matrix::scaling(density) * Matrix::moving(small.origin) * Matrix::scaling(scale));
  return small;
}

Cell sheet_cell(const Path& file, const std::string& name, const ViewOptions& options) {
  Cell cell;
  if (file.extension() == ".png") {
    cell.picture = load_picture(file);
  } else {
    const Skeleton skeleton = load_skeleton(file);
    const bool has_skin = std::ranges::count(skeleton.skins, options.skin, &Skeleton::Skin::name) > 0;
    // A skin that this skeleton lacks gives way to the default one, so one option can serve a
    // whole folder.
    const Pose pose(skeleton, "", 0, has_skin ? options.skin : default_skin);
    cell.picture = pose.render(pose.bounds());
  }
  const Box box = cell.picture.box();
  cell.shows_origin = options.guides;
  // The label is made before the picture shrinks, so it gives the full size: 480x120 with a `cell`
  // of 240 is drawn at 240x60.
  cell.label = fmt::format("{}\n{:.0f}x{:.0f}", name, box.width(), box.height());
  cell.picture =
      resized(cell.picture, options.scale.value_or(std::min(1.0, options.cell / std::max(box.width(), box.height()))));
  return cell;
}

void draw_guides(Canvas& canvas, const Node& top, const Box& box, const Matrix& view) {
  const double spacing = view.magnification() > 2.5 ? 10 : view.magnification() > 0.7 ? 50 : 200;
  const Box screen = view * box;
  // The first line is at the first multiple of `spacing` inside the box: a left edge of -130 with
  // a spacing of 50 gives -100.
  for (double x = std::ceil(box.left / spacing) * spacing; x < box.right; x += spacing) {
    canvas.fill(Box::at(std::round((view * Point{x, 0}).x), 0, 1, screen.height()), ink, 0.2);
    // Rounding -0.4 up gives -0; adding 0.0 turns that into 0, so the label has no minus sign.
    write_label(canvas, {(view * Point{x, 0}).x + 2, 0}, fmt::format("{:.0f}", x + 0.0), ink);
  }
  for (double y = std::ceil(box.top / spacing) * spacing; y < box.bottom; y += spacing) {
    canvas.fill(Box::at(0, std::round((view * Point{0, y}).y), screen.width(), 1), ink, 0.2);
    write_label(canvas, {2, (view * Point{0, y}).y}, fmt::format("{:.0f}", y + 0.0), ink);
  }
  top.each([&](const Node& node) {
    if (!node.has("data-pivot")) return;
    const Point at = view * node.to_page * *node.point("data-pivot");
    canvas.fill(Box::at(at.x - 2, at.y - 2, 4, 4), marker);
    write_label(canvas, at, node.get("id"), marker);
  });
}

/// The source that a file named on the command line is: a path to it, or its path below art/.
Path source_named(const ContentTree& content, const Path& file) {
  namespace fs = std::filesystem;
  if (!fs::exists(file)) return "art" / file;
  for (const Path& folder : content.folders()) {
    // A path that starts with `..` leads out of this folder, so the next one is tried.
    const Path inside = fs::proximate(file, folder);
    if (inside.empty() || *inside.begin() != "..") return inside;
  }
  return fs::proximate(file, content.folders().front());
}

}  // namespace

Image view_drawing(const ContentTree& content, const Path& file, const ViewOptions& options) {
  Job job(content, source_named(content, file));
  const Drawing drawing(job, job.source());
  const Node* top = options.id.empty() ? &drawing.root() : Drawing::find(drawing.root(), options.id);
  if (!top) throw std::runtime_error("nothing has the id " + options.id);
  const Box box = options.box.value_or(options.id.empty() && drawing.page() ? *drawing.page() : top->bounds);
  if (box.empty()) top->fail("nothing is drawn");

  const Matrix enlargement = Matrix::scaling(options.scale.value_or(1));
  const Picture picture = drawing.render({.nodes = {top}, .skin = options.skin}, enlargement, enlargement * box);
  Image image(picture.image.width / density, picture.image.height / density);
  Canvas canvas(image);
  canvas.fill(Box::at(0, 0, image.width, image.height), backdrop);
  canvas.draw(picture, Matrix::moving(picture.origin));
  // The guides take the same matrices as the picture, or they would not lie on it.
  if (options.guides) draw_guides(canvas, *top, box, Matrix::moving(picture.origin) * enlargement);
  return image;
}

Image contact_sheet(const Path& assets, const std::vector<Path>& entries, const ViewOptions& options) {
  std::vector<Cell> cells;
  for (const Path& entry : entries) {
    const Path path = std::filesystem::exists(assets / entry) ? assets / entry : entry;
    // A file named outright skips the test below, so whatever is not a `.png` is read as a
    // skeleton.
    if (std::filesystem::is_regular_file(path)) cells.push_back(sheet_cell(path, path.filename(), options));
    for (const Path& file : files_below(path)) {
      if (is_picture_or_skeleton(path / file)) cells.push_back(sheet_cell(path / file, file, options));
    }
  }
  if (cells.empty()) throw std::runtime_error("there are no pictures or skeletons there");
  return lay_out(cells);
}

Image film_strip(const Path& skeleton_file, const std::string& animation, const ViewOptions& options) {
  const Skeleton skeleton = load_skeleton(skeleton_file);
  const Skeleton::Animation* playing = find_animation(skeleton, animation);
  const int last = playing ? playing->frames - 1 : 0;
  const int count = std::clamp(options.frames, 1, last + 1);
  std::vector<std::pair<int, Pose>> poses;
  Box reach;
  for (int index = 0; index < count; ++index) {
    // The first and last frames are both shown: 12 out of 30 gives 0, 2, 5 and so on to 29. A
    // count of 1 would divide by 0.
    const int frame = count == 1 ? 0 : index * last / (count - 1);
    // The box grows to hold every pose, and all cells share it, so the figure does not jump from
    // cell to cell.
    reach.add(poses.emplace_back(frame, Pose(skeleton, animation, frame, options.skin)).second.bounds());
  }
  const Box box = options.box.value_or(reach.grown(4));
  if (box.empty()) throw std::runtime_error("nothing shows in this animation");

  // As many columns as make the sheet about as high as it is wide.
  const double columns = std::ceil(std::sqrt(count * box.height() / box.width() * 1.3));
  // 12 poses in a box of 600x600 make 4 columns; each gets 1600 / 4 - 20 = 380 pixels, a scale of
  // 0.63.
  const double scale = options.scale.value_or(std::min(1.0, (sheet_width / columns - 2 * margin) / box.width()));
  std::vector<Cell> cells;
  cells.reserve(poses.size());
  for (const auto& [frame, pose] : poses) {
    cells.push_back({pose.render(box, scale), fmt::format("{} {}", animation, frame), options.guides});
  }
  return lay_out(cells);
}

}  // namespace wf::bake
