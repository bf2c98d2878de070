#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "campaigns/railway/scenery.hpp"
#include "core/sound/player.hpp"
#include "games/stock/item.hpp"
#include "games/stock/machine.hpp"
#include "games/stock/tables.hpp"
#include "services/analytics/time_spent.hpp"

namespace wf::stock {

/// The warehouse: the railway's vehicle stands by the loading dock, and the child carries the three things on the
/// shelves onto it. Each shows up on the vehicle, or makes its load grow; when all are in, the vehicle drives off and
/// the railway goes on. The first visit starts with a hand that loads the first item by itself.
class WarehouseController final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_gmstock_controll";

  static constexpr double y_click_hit_max = 390;  ///< an item is let go over the vehicle only above this
  static constexpr double speed_clear_shelf = 0.16;
  static constexpr double depth_shelf = 30;
  static constexpr double depth_item = 0;
  static constexpr double item_fade_speed = 0.16;
  static constexpr double shadow_fade_length = 200;  ///< how far an item goes before its shadow has faded
  static constexpr Vec2 machine_place{512, 288};     ///< where the vehicle stands, and where every hint aims

  std::optional<StockStage> loading;
  std::string machine_name;
  std::array<int, shelf_count> id_items{};
  GrowMode data_grow_mode;
  bool grow_mode = false;
  bool slots_mode = false;
  std::vector<MachineSlot> machine_slots;
  /// Slots of the vehicle fading in: from 0 to 1 they show, and at 2 the entry goes.
  std::vector<std::pair<std::string, double>> slots_action;
  std::array<Ref<ShelfItem>, shelf_count> items_ins;
  Ref<LoadedVehicle> transport;
  std::array<Ref<obj_spr_in_room>, shelf_count> slots;
  std::array<double, shelf_count> slots_clear{};
  std::optional<std::string> destroy_item_name;
  bool tutor_mode = false;
  std::string tutor_line;
  Ref<obj_snd> voice_start;
  bool finish_game = false;
  Ref<obj_time_spent> pzl_time_spent;
  double item_padding_top = 0;
  bool dev_mode = false;
  int dev_item_sel = 0;

  /// The first item still on the shelves, from the left.
  Ref<ShelfItem> first_item() const;
  int get_stock_count_active_items() const;
  /// Whether the slot pair's item has that name, letter for letter.
  static bool reveals(const MachineSlot& pair, std::string_view item_name) { return pair.item == item_name; }

  // What the items and the vehicle tell it.

  void item_taken(ShelfItem& item);
  void item_let_go();
  void item_loaded(const ShelfItem& item);
  /// The item is about to go; it still counts.
  void item_leaving(const ShelfItem& item);
  /// The vehicle has come to the end of its animation.
  void machine_animation_ended(std::string_view animation);
  /// The vehicle has driven off.
  void finish();

 private:
  void on_create() override;
  void on_step() override;
  void on_key(Key key) override;

  void choose_tutor_mode();
  void set_scene();
  void put_on_machine_start_pose();
  void put_items();
  Ref<ShelfItem> put_item(const StockItem& record, int shelf);

  void speak_start();
  void start_voice_ended();
  void show_idle_hint();
  void show_tutor_hint();
  void rearm_hints();
  void praise();
  void shelves_to_their_depth();

  void clear_shelf_markers();
  void fade_in_slots();

  // The item editor.
  void step_item(int shelf, int (*step)(const StockTables&, int));
  void save_selected_item();

  Timer hint_timer{this, &WarehouseController::show_idle_hint};
  Timer tutor_timer{this, &WarehouseController::show_tutor_hint};
  Timer voice_end_relay{this, [this] {
                          tutor_timer.start(1);
                          voice_start = {};
                        }};
  Timer start_voice_timer{this, &WarehouseController::speak_start};
};

/// Speaks the stage's line of what is to be loaded; with `on_spoken`, calls back once it has been said.
Ref<obj_snd> voice_start_stock(World& world, Callback on_spoken = {});

}  // namespace wf::stock
