/*
 * Reads the services file into a ServiceSettings and is strict about it: an unknown key or a value
 * of the wrong kind ends the reading with an error. parse starts from the defaults of the struct
 * and overwrites those whose keys appear, handing each value to a reader that checks it. The
 * faults are std::runtime_error with a short text, to which load adds the file's name.
 */
#include "platform/services/service_settings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files/files.hpp"
#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

void require(bool holds, std::string_view key, std::string_view expected) {
  if (!holds) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, expected));
}

/// `names` lists the choices in the order of the enum.
template <class Choice>
Choice read_choice(std::string_view key, const Json& value, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, value.is_string() ? value.get<std::string>() : "");
  // The quotes around the joined names complete the outer ones, which gives: "ads" must be "none"
  // or "demo".
  require(found != names.end(), key, fmt::format("\"{}\"", fmt::join(names, "\" or \"")));
  // The position in the list is the enum's value: "silent" stands at 2 and so does
  // AdTrouble::silent. A choice added to the enum needs its name at the same place.
  return static_cast<Choice>(found - names.begin());
}

std::string read_text(std::string_view key, const Json& value) {
  require(value.is_string(), key, "a text");
  return value.get<std::string>();
}

double read_seconds(std::string_view key, const Json& value) {
  require(value.is_number() && value >= 1 && value <= 3600, key, "a number of seconds from 1 to 3600");
  return value.get<double>();
}

bool read_flag(std::string_view key, const Json& value) {
  require(value.is_boolean(), key, "true or false");
  return value.get<bool>();
}

ServiceSettings::Texts read_remote(const Json& object) {
  require(object.is_object(), "remote", "an object");
  ServiceSettings::Texts values;
  for (const auto& [key, value] : object.items()) {
    require(value.is_string() || value.is_number(), "remote." + key, "a number or a text");
    // Numbers and texts end up alike: 3 and "3" are both held as the text 3, which RemoteConfig
    // turns into a number when it takes the values.
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

ServiceSettings::Texts read_links(const Json& object) {
  require(object.is_object(), "links", "an object");
  ServiceSettings::Texts links;
  for (const auto& [key, value] : object.items()) links[key] = read_text("links." + key, value);
  return links;
}

/// A file that breaks off or goes wrong is named by the line and column where it does.
Json read_object(std::string_view text) {
  Json json;
  try {
    json = parse_json(text);
  } catch (const Json::parse_error& error) {
    const std::string_view before =
        text.substr(0, std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size()));
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    throw std::runtime_error(
        fmt::format("it is not valid JSON (line {}, column {})", line, before.size() - line_start + 1));
  }
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  return json;
}

ServiceSettings::Promotion read_promotion(const Json& object) {
  require(object.is_object(), "promotion", "an object");
  const ServiceSettings::Promotion usual;
  // A missing link becomes a null, which read_text refuses, so a promotion must have one. The
  // other four fall back to the defaults of the struct.
  return {.link = read_text("promotion.link", object.value("link", Json())),
          .image = read_text("promotion.image", object.value("image", Json(usual.image))),
          .life = read_seconds("promotion.life", object.value("life", Json(usual.life))),
          .pause = read_seconds("promotion.pause", object.value("pause", Json(usual.pause))),
          .playing = read_flag("promotion.playing", object.value("playing", Json(usual.playing)))};
}

}  // namespace

ServiceSettings ServiceSettings::parse(std::string_view json_text) {
  const Json json = read_object(json_text);
  ServiceSettings settings;
  for (const auto& [key, value] : json.items()) {
    if (key == "ads") {
      settings.ads = read_choice<Ads>(key, value, {"none", "demo"});
    } else if (key == "ad_trouble") {
      settings.ad_trouble = read_choice<AdTrouble>(key, value, {"none", "fails", "silent", "late"});
    } else if (key == "app_key") {
      settings.app_key = read_text(key, value);
    } else if (key == "app_key_ios") {
      settings.app_key_ios = read_text(key, value);
    } else if (key == "pack_source") {
      settings.pack_source = read_text(key, value);
    } else if (key == "rating_prompt") {
      settings.rating_prompt = read_flag(key, value);
    } else if (key == "update") {
      settings.update = read_choice<Update>(key, value, {"unknown", "available", "latest"});
    } else if (key == "promotion") {
      settings.promotion = read_promotion(value);
    } else if (key == "online") {
      settings.online = read_flag(key, value);
    } else if (key == "remote") {
      settings.remote = read_remote(value);
    } else if (key == "links") {
      settings.links = read_links(value);
    } else {
      // A misspelt key would otherwise leave its default in force unnoticed.
      throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
    }
  }
  return settings;
}

ServiceSettings ServiceSettings::load(const std::filesystem::path& file) {
  try {
    const auto text = Folder(file.parent_path()).read(file.filename().string());
    if (!text) throw std::runtime_error("it cannot be read");
    return parse(*text);
  } catch (const std::runtime_error& fault) {
    // The JSON library's exceptions are not runtime errors; a parse error gets the file's name
    // here because read_object has turned it into one.
    throw std::runtime_error(fmt::format("services file {}: {}", file.string(), fault.what()));
  }
}

}  // namespace wf
