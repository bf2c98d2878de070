#include "core/saves/saves.hpp"

#include <fmt/core.h>
#include <libdeflate.h>

#include <array>

#include "core/progress/trains_data.hpp"
#include "core/saves/save_format.hpp"
#include "engine/world/world.hpp"
#include "fuzz/fuzz.hpp"
#include "platform/headless/headless_platform.hpp"

/// The input is tried as a whole save file, as the text behind a right checksum in each of the saves (the island's
/// record among them), and as the railway's record. What the game writes back must read again.
void wf::fuzz::try_input(std::string_view bytes) {
  decode_save(bytes);
  const auto file = fmt::format("wheelford-save 1 {:08x}\n{}", libdeflate_crc32(0, bytes.data(), bytes.size()), bytes);
  const auto values = decode_save(file);
  if (!values) return;
  insist(decode_save(encode_save(*values)) == values);

  static HeadlessPlatform host;
  static World world(host.platform(), Rendering::never);
  WritableFolder& folder = host.platform().saves;
  constexpr std::array saves{"setting.json", "user_data.json", "policeracing_save.json", "island_data.json"};
  for (const auto* name : saves) insist(static_cast<bool>(folder.write(name, file)));
  insist(static_cast<bool>(folder.write("trains_data.json", bytes)));
  Saves(world).save_settings();
  TrainsData(world).set_json();
  for (const auto* name : saves) insist(decode_save(folder.read(name).value_or("")).has_value());
  for (const std::string& name : folder.list("")) (void)folder.remove(name);
}
