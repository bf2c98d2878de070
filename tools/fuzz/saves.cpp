#include "core/saves/saves.hpp"

#include <fmt/core.h>
#include <libdeflate.h>

#include "core/progress/trains_data.hpp"
#include "core/saves/save_format.hpp"
#include "engine/world/world.hpp"
#include "fuzz/fuzz.hpp"
#include "platform/headless/headless_platform.hpp"

/// The input is tried as a whole save file, as the text behind a right checksum, and as the railway's record.
void wf::fuzz::try_input(std::string_view bytes) {
  decode_save(bytes);
  const auto file = fmt::format("wheelford-save 1 {:08x}\n{}", libdeflate_crc32(0, bytes.data(), bytes.size()), bytes);
  const auto values = decode_save(file);
  if (!values) return;
  insist(decode_save(encode_save(*values)) == values);

  static HeadlessPlatform host;
  static World world(host.platform(), Rendering::never);
  WritableFolder& folder = host.platform().saves;
  for (const auto* name : {"setting.json", "user_data.json"}) insist(static_cast<bool>(folder.write(name, file)));
  insist(static_cast<bool>(folder.write("trains_data.json", bytes)));
  Saves(world).save_settings();
  TrainsData(world).set_json();
  for (const std::string& name : folder.list("")) (void)folder.remove(name);
}
