/*
 * Runs the game frame by frame: input and outside answers first, then the step events, drawing,
 * sound, the freeing of destroyed instances and last any change of room. Events reach instances
 * through tell_everyone or the drawing passes, each call guarded so that an empty Ref ends only
 * that handler. Rooms change and instances are freed only between handlers, which is why
 * change_room merely records a request.
 */
#include "engine/world/world.hpp"

#include <iterator>

#include "engine/world/kind.hpp"

namespace wf {
namespace {

/// Rooms that keep sending each other on must not hang the frame.
constexpr int most_room_changes_in_a_frame = 8;

// Greater depth is drawn first and so lies behind. At equal depth the later made is drawn first,
// which leaves the older on top.
bool drawn_before(const Instance* a, const Instance* b) {
  return a->depth != b->depth ? a->depth > b->depth : a->id() > b->id();
}

}  // namespace

World::World(const Platform& platform, Rendering rendering)
    : platform_(platform), graphics_(platform_, rendering), mixer_(platform_), random_(platform.seed) {}

World::~World() {
  tell_everyone(&Instance::on_game_end);
  // Those of kept rooms go in the same order as the rest.
  Population::Owned everyone = population_.take_everyone();
  // Kept residents join the rest so that a single free empties every Ref before anything is
  // destroyed, across rooms too.
  for (auto& [id, kept] : kept_rooms_) std::ranges::move(kept.residents, std::back_inserter(everyone));
  kept_rooms_.clear();
  Population::free(std::move(everyone));
}

void World::start(RoomId first) {
  change_room(first);
  change_rooms();
}

void World::run_frame() {
  ++frame_;
  platform_.input.begin_frame();
  deliver_answers();
  step();
  draw();
  mixer_.advance(frame_time());
  population_.sweep();
  change_rooms();
}

// Those made during an event first hear the next one.
template <class Event, class... Args>
void World::tell_everyone(Event event, Args&&... args) {
  // The count is fixed beforehand and the list is walked by index, because a handler may create
  // instances and make the vector reallocate.
  const std::size_t present = population_.everyone().size();
  for (std::size_t i = 0; i < present; ++i) {
    Instance& instance = *population_.everyone()[i];
    if (instance.alive()) guarded(instance, event, args...);
  }
}

void World::deliver_answers() {
  try {
    platform_.answers.deliver();
  } catch (const EmptyRef& fault) {
    platform_.journal.note(Happening::Type::fault, "an outside service's answer", fault.what());
  }
}

void World::step() {
  tell_everyone(&Instance::on_begin_step);
  tell_everyone(&Instance::tick_timers);
  for (const Key key : platform_.input.pressed_keys()) {
    if (desktop() && key != Key::back) tell_everyone(&Instance::on_key, key);
  }
  tell_everyone(&Instance::on_step);
  tell_everyone(&Instance::move);
  tell_everyone(&Instance::animate);
  tell_everyone(&Instance::on_end_step);
}

void World::draw() {
  draw_order_.clear();
  for (const auto& instance : population_.everyone()) draw_order_.push_back(instance.get());
  std::ranges::stable_sort(draw_order_, drawn_before);

  Canvas& canvas = graphics_.canvas();
  const auto pass = [&](auto event, const auto&... args) {
    for (Instance* instance : draw_order_) {
      if (instance->alive() && instance->visible) guarded(*instance, event, canvas, args...);
    }
  };
  graphics_.begin_frame(camera, room_->background);
  pass(&Instance::on_draw);
  pass(&Instance::on_draw_end);
  graphics_.begin_gui();
  pass(&Instance::on_draw_gui);
  // end_frame is evaluated before the pass begins, so it closes the frame after the last
  // on_draw_gui and before the first on_present.
  pass(&Instance::on_present, graphics_.end_frame());
  graphics_.present();
}

void World::admit(std::unique_ptr<Instance> instance, Vec2 pos, double depth, std::string_view declared_kind_name) {
  Instance& newcomer = *instance;
  newcomer.world_ = this;
  newcomer.id_ = ++last_id_;
  newcomer.declared_kind_name_ = declared_kind_name;
  newcomer.pos = newcomer.start_pos_ = pos;
  newcomer.depth = depth;
  // The newcomer joins the population with its fields already set, so its on_create can use the
  // world and be found by kind.
  population_.add(std::move(instance));
  guarded(newcomer, &Instance::on_create);
}

void World::note_fault(const Instance& instance, const std::exception& fault) const {
  platform_.journal.note(Happening::Type::fault, kind_name(instance), fault.what());
}

void World::add_room(Room room) {
  const RoomId id = room.id;
  rooms_.insert_or_assign(id, std::move(room));
}

void World::remove_room(RoomId id) {
  // room_ and next_room_ point into rooms_, so erasing either room would leave a dangling pointer.
  if (room_->id == id || (next_room_ && next_room_->id == id)) return;
  rooms_.erase(id);
}

std::optional<RoomId> World::room_named(std::string_view name) const {
  const auto found = rooms_.find({name});
  return found == rooms_.end() ? std::nullopt : std::optional(found->first);
}

std::vector<RoomId> World::room_ids() const {
  std::vector<RoomId> ids;
  for (const auto& [id, room] : rooms_) ids.push_back(id);
  return ids;
}

void World::change_room(RoomId id) {
  const auto found = rooms_.find(id);
  if (found == rooms_.end()) return platform_.journal.note(Happening::Type::fault, id.name, "no such room");
  next_room_ = &found->second;
}

void World::change_rooms() {
  for (int changes = 0; next_room_ && changes < most_room_changes_in_a_frame; ++changes) {
    leave_room();
    // The request is read after leave_room, so one made in on_room_end still counts, and cleared
    // before entry, so one made while entering is kept for the next round. After eight changes a
    // further request waits for the end of the next frame.
    enter_room(*std::exchange(next_room_, nullptr));
  }
}

void World::leave_room() {
  tell_everyone(&Instance::on_room_end);
  Population::Owned residents = population_.take_residents();
  if (room_kept) {
    kept_rooms_[room_->id] = {std::move(residents), camera};
    return;
  }
  Population::free(std::move(residents));
}

void World::enter_room(const Room& room) {
  room_ = &room;
  platform_.journal.note(Happening::Type::room, room.id.name);
  auto kept = kept_rooms_.extract(room.id);
  // A resumed room stays marked as kept and is frozen again on leaving unless the flag is cleared;
  // a fresh one starts unmarked.
  room_kept = !kept.empty();
  if (room_kept) {
    camera = kept.mapped().camera;
    population_.bring_back(std::move(kept.mapped().residents));
  } else {
    camera = Rect::at({}, room.size);
    if (before_entry) before_entry(*this);
    if (room.enter) room.enter(*this);
  }
  tell_everyone(&Instance::on_room_start);
}

Vec2 World::touch_pos(int slot) const {
  const PicturePoint at = platform_.input.finger(slot).at;
  // The finger's place is a fraction of the picture: with a camera at (100, 0) sized 1024 by 575,
  // (0.5, 0.5) gives (612, 287.5).
  return camera.top_left() + Vec2{at.x, at.y} * camera.size();
}

}  // namespace wf
