#include "hub/tutorial/hand.hpp"

#include "core/hints/hand_picture.hpp"
#include "core/touch/screen_locker.hpp"
#include "hub/map/map_space.hpp"
#include "hub/progress.hpp"

namespace wf::hub {
namespace {

constexpr double fade_step = 0.1;
constexpr double spotlight_radius = 100;
constexpr double spotlight_swell = 0.1;
constexpr double spotlight_edge = 6;  // as wide as the shader's soft edge, on either side of the radius
constexpr double spotlight_step = 3;  // degrees
constexpr int spotlight_cells = 16;   // across the square around the widest spot
constexpr double dimness = 0.4;

using Task = obj_main_menu_help::Task;

}  // namespace

void obj_main_menu_help::on_create() {
  if (task_queue.empty()) return destroy();
  dress_as_hand(*this);
  depth = front_depth(world()) - 10;
  pos = task_start = task_queue.front().pos;
}

void obj_main_menu_help::on_step() {
  if (dialog_open(world())) return destroy();
  scale = Vec2{1, -1} * menu_zoom_size(world());
  circle_cntr = wrap(circle_cntr + spotlight_step, 360);
  if (fading_out) {
    alpha = approach(alpha, 0, fade_step);
    if (alpha == 0) destroy();
  } else if (alpha < 1) {
    alpha = approach(alpha, 1, fade_step);
  } else {
    work();
  }
}

void obj_main_menu_help::work() {
  const Task& task = task_queue.front();
  pos = lerp(task_start, task.pos, static_cast<double>(++frames_done) / task.time);
  if (task.carried) task.carried->mt_mouse = pos;
  if (frames_done >= task.time) finish_task();
}

void obj_main_menu_help::finish_task() {
  const Task done = std::move(task_queue.front());
  task_queue.pop_front();
  if (repeats) task_queue.push_back(done);
  figure.frame = done.pressing ? hand_pressing : hand_open;
  task_start = pos;
  frames_done = 0;
  if (task_queue.empty()) fade_out();
  done.on_end();
}

void obj_main_menu_help::on_draw(Canvas& canvas) {
  if (hint_circle) draw_spotlight(canvas);
  draw_self(canvas);
}

/// As the spot swells and shrinks, only its soft edge changes. The square around the widest spot is drawn in cells:
/// those that the spot's clear middle holds are left out, as the shader leaves them as they are, and those beyond its
/// soft edge are dimmed evenly by a plain fill, as is all that lies around the square; only the cells that the edge
/// crosses are drawn with the shader, and a cell is drawn again only while the edge crosses it or leaves it. What is
/// the same in every frame costs nothing to show again, and a plain fill costs the driver less than the shader wherever
/// something under it moves.
void obj_main_menu_help::draw_spotlight(Canvas& canvas) const {
  const double widest = spotlight_radius * (1 + spotlight_swell);
  const double radius = spotlight_radius * (1 + spotlight_swell * std::sin(to_radians(circle_cntr)));
  const Rect view = world().camera;
  const Rect square = Rect::around(pos, both(2 * (widest + spotlight_edge)));
  const Rect spot = square.within(view);
  const Paint even{colours::black, dimness * alpha};

  std::vector<Rect> swelling;
  std::vector<Rect> beyond;
  const Vec2 cell_size = square.size() / spotlight_cells;
  for (int row = 0; row < spotlight_cells; ++row) {
    for (int column = 0; column < spotlight_cells; ++column) {
      const Rect cell = Rect::at(square.top_left() + cell_size * Vec2{1.0 * column, 1.0 * row}, cell_size).within(view);
      if (!(cell.width() > 0 && cell.height() > 0)) continue;
      double farthest = 0;
      for (const Vec2 corner :
           {cell.top_left(), Vec2{cell.right, cell.top}, cell.bottom_right(), Vec2{cell.left, cell.bottom}}) {
        farthest = std::max(farthest, distance(pos, corner));
      }
      if (farthest <= radius - spotlight_edge) continue;
      (distance(pos, cell.nearest(pos)) >= radius + spotlight_edge ? beyond : swelling).push_back(cell);
    }
  }
  {
    const auto spotlight =
        canvas.shader("shd_hint_circle", {{"cords", pos}, {"radius", radius}, {"alpha_draw", dimness * alpha}});
    for (const Rect& cell : swelling) canvas.fill(cell, {});
  }
  for (const Rect& cell : beyond) canvas.fill(cell, even);
  for (const Rect& around :
       {Rect{view.left, view.top, view.right, spot.top}, Rect{view.left, spot.top, spot.left, spot.bottom},
        Rect{spot.right, spot.top, view.right, spot.bottom}, Rect{view.left, spot.bottom, view.right, view.bottom}}) {
    if (around.width() > 0 && around.height() > 0) canvas.fill(around, even);
  }
}

void show_one_tap(World& world, Vec2 place) {
  const int second = world.seconds(1);
  world.create<obj_main_menu_help>(place, 0,
                                   std::vector<Task>{{place, true, second}, {place, false, 5}, {place, false, second}});
}

void show_endless_taps(World& world, Vec2 place) {
  const auto hand =
      world.create<obj_main_menu_help>(place, 0, std::vector<Task>{{place, false, 3}, {place, true, world.seconds(2)}});
  hand->hint_circle = true;
  hand->repeats = true;
}

void fade_out_hands(World& world) {
  for (auto& hand : world.all<obj_main_menu_help>()) hand.fade_out();
}

}  // namespace wf::hub
