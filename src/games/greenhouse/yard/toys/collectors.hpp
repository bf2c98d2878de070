#pragma once

#include "games/greenhouse/yard/carried.hpp"

namespace wf::greenhouse {

/// Carries a thrown item along one of three arcs, and then lets it fall.
class obj_trajectory final : public GameObject {
 public:
  enum class Arc { left, ahead, right };

  /// An item that is still in the air falls from where it is.
  void launch(obj_item& thrown, Arc arc);

 private:
  void on_create() override;
  void on_end_step() override;
  void on_animation_end() override;
  void let_go();

  Ref<obj_item> item;
};

/// What sets one collector apart.
struct CollectorStyle {
  std::string_view skeleton;
  std::string_view layers;  ///< how the names of its front and back picture begin
  std::string_view tap_snd;
  std::vector<std::string_view> slots;  ///< the kind that each slot takes
};

/// A box or a basket. What the child drops into it rides between its back and its front; a tap throws one thing out.
class obj_collector : public obj_interactive_drag {
 public:
  void restore(const Record& record) override;
  bool on_action(obj_interactive_drag& offered) override;
  void process_falling() override;

 protected:
  explicit obj_collector(CollectorStyle design);

 private:
  void on_create() override;
  void on_first_frame() override;
  void on_tap() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_destroy() override;

  void take(obj_item& item, int slot);
  void throw_out(int slot);
  obj_trajectory::Arc pick_arc() const;
  void save_slots(const obj_item* changed = nullptr) const;
  void hold_on_bone(Instance& part, std::string_view bone, double behind) const;

  CollectorStyle design;
  std::vector<std::string> saved_items;
  std::vector<Ref<obj_item>> items;  // by slot
  std::optional<int> lifting;        // the slot
  Ref<obj_empty> front;
  Ref<obj_empty> back;
  Ref<obj_trajectory> trajectory;
};

class obj_toolbox final : public obj_collector {
 public:
  obj_toolbox()
      : obj_collector({"gh_toolbox",
                       "toolbox",
                       "gh_objects_tools",
                       {"obj_saw", "obj_valik", "obj_hammer", "obj_key", "obj_shpatel", "obj_shurupovert"}}) {}
};

class obj_toybox final : public obj_collector {
 public:
  obj_toybox()
      : obj_collector({"gh_toybox", "toybox", "gh_objects_toys", {"obj_auto", "obj_helicopter", "obj_telescope"}}) {}
};

class AppleBasket final : public obj_collector {
 public:
  static constexpr std::string_view known_as = "obj_apple_busket";

  AppleBasket()
      : obj_collector({"gh_apple_buscket", "bascket", "gh_objects_basket", {"obj_apple", "obj_apple", "obj_apple"}}) {}
};

}  // namespace wf::greenhouse
