#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/saves/save_map.hpp"

/// A protected save file is a line with the format's name, its version and a checksum, and then one JSON object.
namespace wf {

std::string encode_save(const SaveMap::Values& values);
/// None when the bytes are damaged, or of a version that this game does not know.
std::optional<SaveMap::Values> decode_save(std::string_view bytes);

/// For tools: sets one key of a save file, protected or plain JSON, to a value given as JSON text.
WriteResult put_save_json(WritableFolder& saves, std::string_view file, std::string_view key, std::string_view json);
/// For tools: a save file, protected or plain, as JSON text. None when it is missing or damaged.
std::optional<std::string> get_save_json(const Folder& saves, std::string_view file);

}  // namespace wf
