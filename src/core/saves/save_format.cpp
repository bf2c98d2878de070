/*
 * Turns a save map into text and back, and lets tools read or set single keys of a file. On the
 * way out, an object becomes one line of JSON, and a first line worked out from that body goes in
 * front. On the way in, the same first line is worked out again and compared whole, so another
 * version, a wrong name and a changed byte all fail in the same way. The two files named as plain
 * JSON skip that check, but only in the functions for tools.
 */
#include "core/saves/save_format.hpp"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/files/parse_json.hpp"

namespace wf {
namespace {

using Json = nlohmann::json;

// Part of the first line, so raising it makes `unprotect` refuse every file written under the old
// number.
constexpr int format_version = 1;

// The common reflected CRC-32, bit by bit: it starts from all ones and is inverted at the end. The
// text "123456789" gives cbf43926.
std::uint32_t crc32(std::string_view bytes) {
  constexpr std::uint32_t polynomial = 0xedb88320;
  std::uint32_t crc = ~0U;
  for (const char byte : bytes) {
    // Without the cast, a negative `char` would be sign-extended and disturb the upper 24 bits as
    // well.
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? polynomial : 0);
  }
  return ~crc;
}

std::string first_line_for(std::string_view body) {
  return fmt::format("wheelford-save {} {:08x}\n", format_version, crc32(body));
}

// Bytes that are not UTF-8 are replaced, where the default handler would throw.
std::string text_of(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string protect(const Json& object) {
  const std::string body = text_of(object) + '\n';
  return first_line_for(body) + body;
}

std::optional<Json> parse_object(std::string_view text) {
  Json json = parse_json(text, false);
  return json.is_object() ? std::optional(std::move(json)) : std::nullopt;
}

std::optional<Json> unprotect(std::string_view bytes) {
  // With no newline, `find` gives `npos` and adding 1 wraps to 0. The first line is then empty and
  // can't match.
  const std::size_t body_start = bytes.find('\n') + 1;
  const std::string_view body = bytes.substr(body_start);
  return bytes.substr(0, body_start) == first_line_for(body) ? parse_object(body) : std::nullopt;
}

Json to_json(const SaveMap::Value& value) {
  constexpr double largest_exact = 1e15;
  const double* number = std::get_if<double>(&value);
  // Writes 40.0 as 40. Below 1e15 a double holds each whole number exactly, so the cast loses
  // nothing. NaN and infinity fail these tests, are dumped as null, and `decode_save` then leaves
  // the key out.
  const bool whole = number && *number == std::trunc(*number) && std::abs(*number) < largest_exact;
  if (whole) return static_cast<std::int64_t>(*number);
  return std::visit([](const auto& held) { return Json(held); }, value);
}

bool is_plain_json(std::string_view file) {
  return file == "trains_data.json" || file.ends_with("location_profile.json");
}

std::optional<Json> read_object(const Folder& saves, std::string_view file) {
  const auto bytes = saves.read(file);
  if (!bytes) return std::nullopt;
  return is_plain_json(file) ? parse_object(*bytes) : unprotect(*bytes);
}

}  // namespace

std::string encode_save(const SaveMap::Values& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = to_json(value);
  return protect(object);
}

std::optional<SaveMap::Values> decode_save(std::string_view bytes) {
  const auto object = unprotect(bytes);
  if (!object) return std::nullopt;
  SaveMap::Values values;
  for (const auto& [key, value] : object->items()) {
    // Whole numbers come back as doubles too. Null, arrays and nested objects match none of the
    // three tests and are dropped.
    if (value.is_number()) values[key] = value.get<double>();
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

WriteResult put_save_json(WritableFolder& saves, std::string_view file, std::string_view key, std::string_view json) {
  const Json value = parse_json(json, false);
  if (value.is_discarded()) return {"the value is not JSON, or nests too deep"};
  // A missing or damaged file counts as an empty object, so the new file then holds this key
  // alone.
  Json object = read_object(saves, file).value_or(Json::object());
  object[std::string(key)] = value;
  // The whole text is tested below, as the object adds a level around a value that passed by
  // itself.
  const std::string text = is_plain_json(file) ? text_of(object) : protect(object);
  // The game would take a file that nests too deep for damaged.
  if (too_deep_at(text) != std::string_view::npos) return {"the value nests too deep"};
  return saves.write(file, text);
}

std::optional<std::string> get_save_json(const Folder& saves, std::string_view file) {
  const auto object = read_object(saves, file);
  return object ? std::optional(text_of(*object)) : std::nullopt;
}

}  // namespace wf
