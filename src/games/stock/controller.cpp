/*
 * Runs the warehouse room from its set-up to the move to the next game. on_create reads the stage,
 * builds the vehicle, shelf markers and items, and starts the first timers; after that the items
 * and the vehicle report back through the public methods, which advance the hints, the slots and
 * the drive-off. Hints come from tutor_timer in tutor mode and from hint_timer otherwise. on_step
 * only runs the two fades, whose progress is kept in slots_clear and slots_action.
 */
#include "games/stock/controller.hpp"

#include <fmt/format.h>

#include "campaigns/railway/router.hpp"
#include "campaigns/railway/voices.hpp"
#include "core/helpers/log.hpp"
#include "core/hints/hand_scripts.hpp"
#include "core/progress/railway_stages.hpp"
#include "core/progress/trains_data.hpp"
#include "core/sound/railway_voices.hpp"
#include "games/stock/auto_hand.hpp"
#include "games/stock/dev/item_editor.hpp"
#include "services/ads/banner_rules.hpp"

namespace wf::stock {
namespace {

constexpr double banner_padding = 80;
constexpr double tutor_pause_after_loading = 1.5;  // seconds
// At this rate a slot takes about 25 frames to show fully, and its entry then stays about 17 more
// at the rate below.
constexpr double slot_fade_in = 0.04;              // a frame, to 1
constexpr double slot_shown_wait = 0.06;           // a frame, from 1 to 2
// Any value above 0 sets the clearing off; the fade itself starts from the marker's own alpha, not
// from this number.
constexpr double marker_clear_start = 0.7;

struct Backdrop {
  std::string_view file;
  std::string_view name;
  double depth;
};
constexpr Backdrop back{"trains_game/stock/rm2_2_2_stock_bg_0.png", "spr_stock_bg_0", 100};
constexpr Backdrop front{"trains_game/stock/rm2_2_2_stock_bg_front.png", "spr_stock_bg_front", 40};
constexpr Vec2 markers_at[] = {{237, 528}, {512, 528}, {786, 528}};
constexpr double machine_depth = 50;

}  // namespace

Ref<obj_snd> voice_start_stock(World& world, Callback on_spoken) {
  const auto& record = world.state<TrainsData>();
  const std::optional<WarehouseLine> line = warehouse_start_voice(record.curr_building, record.curr_stage);
  const std::string path = line ? fmt::format("{}{}", line->stem, world.random().pick(line->endings)) : std::string();
  return voicePlay(world, path, Streaming{std::move(on_spoken)});
}

void WarehouseController::on_create() {
  // Shift is read only here, so the room stays in or out of the editor until it ends.
  dev_mode = world().key_held(Key::shift);
  if (dev_mode) sd(world(), "Stock Dev_mode");
  loading = world().state<StockTables>().get_stock_data_stage(world());
  item_padding_top = get_banner_pos(world()) == BannerPos::none ? 0 : banner_padding;
  // On this way out nothing is built and no timer starts, so transport and the items stay empty;
  // on_step tests `loading` for this case.
  if (!loading) {
    sd(world(), "Quib, ERROR: Initialization game_stock Failed");
    const auto& record = world().state<TrainsData>();
    return leave_railway_game(world(), fmt::format("the warehouse has nothing to load at building {} stage {}",
                                                   record.curr_building, record.curr_stage));
  }

  // These members must be filled before set_scene and put_items, which read the modes, the slots
  // and the item ids from them.
  machine_name = loading->v_machine_name;
  id_items = loading->v_items;
  data_grow_mode = loading->v_anim_grow_mode;
  grow_mode = data_grow_mode.on;
  slots_mode = loading->v_slots_mode;
  machine_slots = loading->v_machine_slots;
  choose_tutor_mode();
  tutor_line = one_take(world(), "help/ph_continue_", 4);
  set_scene();
  put_items();
  stop_voices(world());
  start_voice_timer.start(1);
  // In tutor mode no hint is due yet: tutor_timer first starts through voice_end_relay, after the
  // opening line has ended.
  if (!tutor_mode) hint_timer.start(seconds(afk_time_help));
  pzl_time_spent = time_spent_create(world(), "level_3_loading");
}

// The tutor needs both a first run and the consent of lt_access. If that is refused, the first run
// ends at once; if it is given, item_leaving ends it later.
void WarehouseController::choose_tutor_mode() {
  TrainsData& record = world().state<TrainsData>();
  if (!record.first_run(RailwayGame::warehouse)) return;
  tutor_mode = lt_access(world());
  if (!tutor_mode) record.end_first_run(RailwayGame::warehouse);
}

void WarehouseController::set_scene() {
  for (const Backdrop& layer : {back, front}) create_obj_spr(world(), layer.file, layer.name, layer.depth);
  transport = create<LoadedVehicle>(machine_place, machine_depth, this, machine_name);
  put_on_machine_start_pose();
  if (slots_mode) {
    for (const MachineSlot& pair : machine_slots) transport->show_slot(pair.slot, 0);
  }
  for (int shelf = 0; shelf < shelf_count; ++shelf) {
    const auto index = static_cast<std::size_t>(shelf);
    slots[index] = create_obj_spr(world(), fmt::format("trains_game/stock/spr_slot_{}.png", shelf + 1),
                                  fmt::format("spr_stock_slot_{}", shelf), depth_shelf, 1, markers_at[index]);
  }
  // Zero means that a marker is not being cleared.
  slots_clear = {};
}

// The first branch that fits decides the pose, so a skeleton that has "storage_idle" takes it even
// in grow mode. The grow branch sets no animation, only an attachment, and only if the stage names
// a slot for it.
void WarehouseController::put_on_machine_start_pose() {
  LoadedVehicle& machine = *transport;
  if (check_anim_in_anim(machine, "storage_idle")) {
    machine.set_animation("storage_idle", 1);
  } else if (ckstage(world(), 6, 10)) {
    machine.set_animation("storage_action_1", 0);
  } else if (grow_mode) {
    if (!data_grow_mode.slot.empty()) machine.figure.set_attachment(data_grow_mode.slot, data_grow_mode.attachment);
  } else {
    machine.set_animation("storage_action", 0);
  }
  // Stands outside the chain because this stage needs its animation whichever branch was taken.
  if (ckstage(world(), 2, 2)) machine.set_animation("storage_kostil_idle", 1);
}

void WarehouseController::put_items() {
  const StockTables& tables = world().state<StockTables>();
  for (int shelf = 0; shelf < shelf_count; ++shelf) {
    // An id that the table lacks leaves its shelf empty, which is why users of items_ins test each
    // Ref first.
    const std::optional<StockItem> record = tables.get_stock_data_item(id_items.at(static_cast<std::size_t>(shelf)));
    if (record) items_ins.at(static_cast<std::size_t>(shelf)) = put_item(*record, shelf);
  }
  depth = depth_item + 1;
}

Ref<ShelfItem> WarehouseController::put_item(const StockItem& record, int shelf) {
  // The record holds a place for each shelf, so one item can stand on any of them.
  const Vec2 place = record.v_create_pos_xy.at(static_cast<std::size_t>(shelf));
  Ref<ShelfItem> item = create<ShelfItem>(place, depth_item, this, record, shelf);
  const std::string& path = record.v_spr_item_path;
  // The record's path is a stem: "1.png" completes it to the item's picture and "0.png" to its
  // shadow.
  item->set_sprite(loadSprite(fmt::format("trains_game/{}1.png", path), record.v_spr_item_name));
  item->spr_shadow = loadSprite(fmt::format("trains_game/{}0.png", path), record.v_spr_item_name + "_shw");
  return item;
}

Ref<ShelfItem> WarehouseController::first_item() const {
  // items_ins is not cleared when an item leaves; the test of the Ref passes over those that have
  // gone.
  for (const Ref<ShelfItem>& item : items_ins) {
    if (item) return item;
  }
  return {};
}

int WarehouseController::get_stock_count_active_items() const { return world().count<ShelfItem>(); }

// Voices and hints.

void WarehouseController::speak_start() {
  if (!tutor_mode) {
    voice_start = voice_start_stock(world());
    return;
  }
  voice_start = voice_start_stock(world(), {this, &WarehouseController::start_voice_ended});
  sd(world(), fmt::format("voice start: {}", voice_start ? voice_start->name : "none"));
}

// The relay, not this callback, clears voice_start and starts tutor_timer.
void WarehouseController::start_voice_ended() { voice_end_relay.start(1); }

void WarehouseController::show_idle_hint() {
  const Ref<ShelfItem> item = first_item();
  // Returning before the timer is started again ends the idle hints for good once no item is left.
  if (!item || tutor_mode) return;
  // Started again even while an item is carried; only the hand is left out then.
  hint_timer.start(seconds(afk_time_help));
  if (!item->carried()) helper_dnd(world(), item->pos, machine_place);
}

void WarehouseController::show_tutor_hint() {
  const Ref<ShelfItem> item = first_item();
  if (!item) return;
  if (voice_start) {
    // The child has been quicker than the opening line.
    sd(world(), fmt::format("voice_start {}", voice_start->name));
    stop_voice(voice_start);
    voice_start = {};
    // With voice_start now empty, the next run gets past this branch and gives the hint itself.
    tutor_timer.start(1);
    return;
  }
  // Started before the test for a carried item, so that a hint skipped now comes up again later.
  tutor_timer.start(seconds(lt_time_help));
  if (std::ranges::any_of(world().all<ShelfItem>(), &ShelfItem::carried)) return;
  // Once an item has been loaded the hand only shows the way; with all three still there, the hand
  // further down loads one by itself.
  if (get_stock_count_active_items() < shelf_count) {
    helper_dnd(world(), item->pos, machine_place);
    // Speaks the line chosen beforehand, then draws the next one: half the time a fresh
    // "ph_continue" line, otherwise the fixed tutor line.
    voicePlay(tutor_line);
    tutor_line = random().chance(0.5) ? one_take(world(), "help/ph_continue_", 4) : "help/ph_light_tutor_stock_1";
    return;
  }
  const Ref<ItemLoadingHand> hand = helper_ac_stock_dnd(world(), item->pos, machine_place);
  hand->help = true;
  hand->id_item = item;
  sd(world(), "Lightutor Help-Hand Create!");
  voicePlay(one_take(world(), "help/ph_light_tutor_auto_stock_", 2));
}

void WarehouseController::rearm_hints() {
  if (tutor_mode) {
    tutor_timer.start(seconds(lt_time_help));
  } else {
    hint_timer.start(seconds(afk_time_help));
  }
}

void WarehouseController::praise() {
  // In grow mode both item_leaving and machine_animation_ended can get here; the flag lets only
  // the first call speak.
  if (finish_game) return;
  finish_game = true;
  voice_inspiration(world(), true);
}

void WarehouseController::shelves_to_their_depth() {
  for (const Ref<obj_spr_in_room>& marker : slots) {
    if (marker) marker->depth = depth_shelf;
  }
}

// What the items and the vehicle tell.

void WarehouseController::item_taken(ShelfItem& item) {
  // An item that a hand is guiding goes back to its shelf when another is taken, so the two don't
  // travel at once.
  for (ShelfItem& other : world().all<ShelfItem>()) {
    if (&other != &item && other.guided()) other.put_back();
  }
  // The taker may be the tutor's own hand. While it guides the item and all three are present,
  // removing the helpers would take away the very hand that is carrying it.
  const bool hand_at_work = item.guided() && tutor_mode && get_stock_count_active_items() == shelf_count;
  if (!hand_at_work) helper_destroy(world());
  // tutor_timer may run on, since show_tutor_hint gives no hint while an item is carried.
  hint_timer.stop();
  shelves_to_their_depth();
}

void WarehouseController::item_let_go() { rearm_hints(); }

void WarehouseController::item_loaded(const ShelfItem& item) {
  slots_clear.at(static_cast<std::size_t>(item.shelf_id)) = marker_clear_start;
  const auto loaded = std::ranges::count_if(world().all<ShelfItem>(), &ShelfItem::completed);
  sd(world(), fmt::format("Completed items: {}", loaded));
}

void WarehouseController::item_leaving(const ShelfItem& item) {
  destroy_item_name = item.name;
  // The growing animation stands still between items: each departure sets it going, and
  // machine_animation_ended stops it at the end of the step.
  if (grow_mode && transport) transport->figure.speed = 1;
  // The leaving item is still counted, so with three items the calls see 3, 2 and 1: here 2 means
  // the second is going and 1 the last.
  const int present = get_stock_count_active_items();
  if (present == 1) {
    if (transport) transport->drive_off_timer.start(seconds(1));
    praise();
    shelves_to_their_depth();
  }
  if (tutor_mode) {
    tutor_timer.start(seconds(tutor_pause_after_loading));
    if (present == 2) world().state<TrainsData>().end_first_run(RailwayGame::warehouse);
  }
  if (slots_mode && destroy_item_name) {
    // Several pairs may name the same item; each gets its own entry, fading in from 0.
    for (const MachineSlot& pair : machine_slots) {
      if (reveals(pair, *destroy_item_name)) slots_action.emplace_back(pair.slot, 0);
    }
  }
  destroy_item_name.reset();
}

void WarehouseController::machine_animation_ended(std::string_view animation) {
  // The searches leave out the first letter, so its case doesn't matter: "storage_action" and
  // "Storage_action_1" both count. The length test admits "action" itself but keeps out the grow
  // steps such as "action_stock_1".
  const bool drives_off = animation.find("torage_action") != std::string_view::npos ||
                          (animation.size() == 6 && animation.find("ction") != std::string_view::npos) ||
                          animation.find("torage_kostil_action") != std::string_view::npos;
  if (drives_off) return finish();
  if (animation == "storage_idle" || animation == "storage_kostil_idle") return;
  constexpr std::string_view grow_step = "action_stock_";
  if (!grow_mode || !animation.starts_with(grow_step) || animation.size() <= grow_step.size()) return;
  // Only the one digit after the prefix is read: "action_stock_1" gives 1 and leads to
  // "action_stock_2", whose end leads to "storage_action".
  const int step = animation[grow_step.size()] - '0';
  transport->figure.speed = 0;
  if (step == 2) {
    transport->set_animation("storage_action", 0);
    transport->drive_off_timer.start(seconds(1));
    // With the mode off, item_leaving no longer touches the figure's speed and further grow steps
    // are ignored here.
    grow_mode = false;
    praise();
  } else {
    transport->set_animation(fmt::format("{}{}", grow_step, step + 1), 0);
  }
}

void WarehouseController::finish() {
  pzl_time_spent.destroy();
  next_game_trains(world());
}

// Every frame.

void WarehouseController::on_step() {
  // In the editor the markers and slots stay as they are.
  if (dev_mode || !loading) return;
  clear_shelf_markers();
  if (slots_mode) fade_in_slots();
}

void WarehouseController::clear_shelf_markers() {
  for (std::size_t shelf = 0; shelf < slots.size(); ++shelf) {
    const Ref<obj_spr_in_room>& marker = slots[shelf];
    if (!marker || slots_clear[shelf] <= 0) continue;
    marker->alpha = std::max(0.0, marker->alpha - speed_clear_shelf);
    // Keeping the alpha here makes the entry reach 0 together with the marker. From alpha 1, at
    // 0.16 a frame, that is the seventh frame.
    slots_clear[shelf] = marker->alpha;
    if (marker->alpha <= 0) marker.destroy();
  }
}

void WarehouseController::fade_in_slots() {
  if (!transport) return;
  for (auto entry = slots_action.begin(); entry != slots_action.end(); ++entry) {
    auto& [slot, shown] = *entry;
    if (shown < 1) {
      shown = std::min(shown + slot_fade_in, 1.0);
      transport->show_slot(slot, shown);
    }
    // The exact comparison holds because std::min below caps the value at 2.0. The test comes
    // before that step, so an entry goes on the frame after it reaches 2.
    if (shown == 2) {
      slots_action.erase(entry);
      // The erase has invalidated the iterator, so the loop must stop; entries after this one miss
      // a single frame of their fade.
      return;
    }
    if (shown >= 1) shown = std::min(shown + slot_shown_wait, 2.0);
  }
}

// The item editor, on the desktop build with Shift held as the room starts.

void WarehouseController::on_key(Key key) {
  if (!dev_mode) return;
  const std::size_t selected = static_cast<std::size_t>(dev_item_sel);
  // A reference into items_ins, bound before the switch: a digit key changes the selection only
  // for later keys.
  const Ref<ShelfItem>& item = items_ins.at(selected);
  switch (key) {
    case Key::digit_1: dev_item_sel = 0; break;
    case Key::digit_2: dev_item_sel = 1; break;
    case Key::digit_3: dev_item_sel = 2; break;
    case Key::right:
      if (item) item->shadow_xy.x += 1;
      break;
    case Key::left:
      if (item) item->shadow_xy.x -= 1;
      break;
    case Key::up:
      if (item) item->shadow_xy.y -= 1;
      break;
    case Key::down:
      if (item) item->shadow_xy.y += 1;
      break;
    case Key::wheel_up: step_item(dev_item_sel, previous_item_id); break;
    case Key::wheel_down: step_item(dev_item_sel, next_item_id); break;
    case Key::f: save_selected_item(); break;
    default: break;
  }
}

// Replaces the shelf's item with the one whose id `step` gives. If the table has no such record,
// the present item stays.
void WarehouseController::step_item(int shelf, int (*step)(const StockTables&, int)) {
  Ref<ShelfItem>& item = items_ins.at(static_cast<std::size_t>(shelf));
  if (!item) return;
  const StockTables& tables = world().state<StockTables>();
  const std::optional<StockItem> record = tables.get_stock_data_item(step(tables, item->item_id));
  if (!record) return;
  // The new item takes over the place in items_ins before the old one is destroyed, so the shelf's
  // entry never points at a destroyed item.
  const Ref<ShelfItem> old = std::exchange(item, put_item(*record, shelf));
  old.destroy();
}

void WarehouseController::save_selected_item() {
  const Ref<ShelfItem>& item = items_ins.at(static_cast<std::size_t>(dev_item_sel));
  if (!item) return;
  sd(world(), fmt::format("{} Stock Saved", dev_item_sel + 1));
  sd(world(), fmt::format("item_name: {}", item->spr_name_str));
  // The text that save_item_places returns goes to the log as the outcome.
  sd(world(), save_item_places(world(), item->spr_name_str, item->items_xy, item->shadow_xy));
}

}  // namespace wf::stock
