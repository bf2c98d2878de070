#include "platform/services/service_settings.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files/files.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

void require(bool holds, std::string_view key, std::string_view expected) {
  if (!holds) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, expected));
}

ServiceSettings::Ads read_ads(const Json& value) {
  require(value == "none" || value == "demo", "ads", R"("none" or "demo")");
  return value == "demo" ? ServiceSettings::Ads::demo : ServiceSettings::Ads::none;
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
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

ServiceSettings::Texts read_links(const Json& object) {
  require(object.is_object(), "links", "an object");
  ServiceSettings::Texts links;
  for (const auto& [key, value] : object.items()) {
    require(value.is_string(), "links." + key, "a text");
    links[key] = value.get<std::string>();
  }
  return links;
}

}  // namespace

ServiceSettings ServiceSettings::parse(std::string_view json_text) {
  const Json json = Json::parse(json_text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  ServiceSettings settings;
  for (const auto& [key, value] : json.items()) {
    if (key == "ads") {
      settings.ads = read_ads(value);
    } else if (key == "online") {
      settings.online = read_flag(key, value);
    } else if (key == "remote") {
      settings.remote = read_remote(value);
    } else if (key == "links") {
      settings.links = read_links(value);
    } else {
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
    throw std::runtime_error(fmt::format("services file {}: {}", file.string(), fault.what()));
  }
}

}  // namespace wf
