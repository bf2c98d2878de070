#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/packs/packs.hpp"
#include "core/saves/save_map.hpp"
#include "engine/world/room.hpp"

/// The things that happen around town and ask for the child's help: a cat up a tree, a hole in the road, a train.
namespace wf::hub {

enum class EventType { cat_rescue, logs, race_to_shop, pit_repair, boxes, statue, police_race, trains, island };

/// What analytics calls it.
std::string_view get_event_name(EventType type);
/// The room in which it begins.
RoomId first_room_of(World& world, EventType type);

/// An event that has to be bought, once, and whose game comes in a pack.
struct Purchase {
  Pack load_key;
  SaveKey<int> unlock_key;
  int price;
};

struct MapEvent {
  enum class State {
    absent,
    active,
    finished,  ///< its label has yet to hand out the reward
  };

  EventType type;
  Vec2 pos;  ///< of its label's foot
  double depth;
  State state;
  Colour col;
  int unlock_stage;
  int reward_coins;
  std::optional<Purchase> purchase;

  /// The others come with the train and the boat.
  bool auto_active() const { return type != EventType::trains && type != EventType::island; }
};

/// The events of this run. An event is known by its row.
struct MapEvents {
  explicit MapEvents(World& world);

  MapEvent& operator[](int row) { return menu_events.at(static_cast<std::size_t>(row)); }
  int count() const { return static_cast<int>(menu_events.size()); }
  int first_of(EventType type) const;

  std::vector<MapEvent> menu_events;
  std::int64_t started_in_frame = 0;
};

/// Makes that event the one being played, and returns the room to go to.
RoomId begin_event(World& world, int row);
/// The first event that begins in that room, if any does.
std::optional<int> event_beginning_in(World& world, RoomId room);
/// Pays for the event being played and retires it; nothing when there is none.
void finish_event(World& world);

}  // namespace wf::hub
