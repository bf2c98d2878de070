/*
 * Builds the screen of flags and stores the language that is picked there. Entering the room
 * creates lang_control, which gathers the codes on offer and lays out the grid with one chosen
 * code in front. If no language is stored yet and the device's own is on offer, it is taken at
 * once. That path and a press on a flag both end in choose_language, which saves the setting and
 * leaves the room.
 */
#include "interface/language/language_room.hpp"

#include <cctype>

#include "core/helpers/log.hpp"
#include "interface/buttons/sound_switches.hpp"
#include "interface/language/language_buttons.hpp"
#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

constexpr std::string_view built_in_language = "en";
constexpr Vec2 first_flag{145, 163};
constexpr Vec2 flag_spacing{245, 90};
constexpr int flags_in_a_column = 5;
constexpr double flag_depth = -1;
constexpr double post_depth = 1;
constexpr Vec2 back_place{64, 60};
constexpr double back_depth = -10;

PackService& packs(World& world) { return world.platform().services.packs; }
std::string voice_pack(std::string_view code) { return "sound/" + std::string(code); }

}  // namespace

void lang_control::on_create() {
  lang_list = packs(world()).remote_assets_find("./sound/");
  // The codes become parts of file and pack paths, so names that is_plain_code refuses are dropped
  // here.
  std::erase_if(lang_list, [](const std::string& code) { return !is_plain_code(code); });
  // English is offered even when no pack is found. If the packs list it as well, flag_order leaves
  // out the second one.
  lang_list.emplace_back(built_in_language);

  const std::string device_language = world().platform().device.language();
  if (saves().current_mod != no_language) {
    pending_loc = device_language;
    build_grid(saves().current_mod);
  } else if (const std::string suggested = language_code(device_language); lists(suggested)) {
    build_grid(suggested);
    // The grid has to be built before this, since it makes the flag that is looked up here.
    world().find<obj_btn_lang>()->blink = true;
    choose_language(world(), suggested);
  } else {
    build_grid(std::string(built_in_language));
  }
}

bool lang_control::lists(std::string_view code) const { return std::ranges::find(lang_list, code) != lang_list.end(); }

std::vector<std::string> lang_control::flag_order(const std::string& first) const {
  std::vector<std::string> order{first};
  for (const std::string& code : lang_list) {
    if (std::ranges::find(order, code) == order.end()) order.push_back(code);
  }
  // The partition starts after the first entry, which so keeps its place, and being stable it
  // leaves each group in its earlier order. With "de" in front and only "fr" not ready, de, fr, en
  // becomes de, en, fr.
  std::stable_partition(order.begin() + 1, order.end(), [this](const std::string& code) {
    return code == built_in_language || packs(world()).remote_assets_check(voice_pack(code)) == PackService::ready;
  });
  return order;
}

void lang_control::build_grid(const std::string& first) {
  int index = 0;
  for (const std::string& code : flag_order(first)) {
    // Flags fill a column from top to bottom before the next one starts. Index 7 gives column 1
    // and row 2, which is the place (145 + 245, 163 + 2 * 90) = (390, 343).
    const int column = index / flags_in_a_column;
    const int row = index++ % flags_in_a_column;
    const Vec2 place = first_flag + Vec2{flag_spacing.x * column, flag_spacing.y * row};
    if (row == 0) create<obj_empty>(place, post_depth, loadSprite("lang/spr_flag_post.png"));
    create<obj_btn_lang>(place, flag_depth, code);
  }
}

bool lang_control::retry_download() {
  if (!lists(pending_loc)) return false;
  const std::string_view reply = packs(world()).remote_assets_download(voice_pack(pending_loc));
  dlog(world(), reply);
  // On any other reply the flags stay, so the player can still choose.
  if (reply != PackService::started) return false;
  world().state<LanguageChoice>().auto_lang = true;
  world().destroy_all<obj_btn_lang>();
  return true;
}

void enter_language_room(World& world) {
  world.create<obj_btn_loc_back>(back_place, back_depth);
  add_sound_switches(world);
  world.create<lang_control>();
}

void choose_language(World& world, std::string_view code) {
  Saves& saves = world.state<Saves>();
  saves.current_mod = code;
  saves.save_settings();
  world.state<LanguageChoice>().start_lang = false;
  room_goto_ext(world, rm_main_menu);
}

std::string language_code(std::string_view device_language) {
  // Without a separator find_first_of gives npos, and substr then takes the whole text.
  std::string code(device_language.substr(0, device_language.find_first_of("_-.@")));
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (code == "in") return "id";
  if (code == "mo") return "ro";
  return code;
}

}  // namespace wf
