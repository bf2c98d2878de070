#include "drive/backstage.hpp"

#include <nlohmann/json.hpp>

namespace wf::backstage {

bool settled(World& world) { return !world.changing_room(); }

bool asks_to_quit(World&) { return false; }

void enter(World& world, RoomId room, std::optional<int>) { world.change_room(room); }

nlohmann::json read_save(std::string_view bytes) {
  const auto content = nlohmann::json::parse(bytes, nullptr, false);
  return content.is_discarded() ? nlohmann::json(bytes) : content;
}

WriteResult write_save(WritableFolder& saves, std::string_view file, const nlohmann::json& content) {
  return saves.write(file, content.dump());
}

}  // namespace wf::backstage
