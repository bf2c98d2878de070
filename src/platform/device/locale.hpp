#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wf {

/// The lower-case language of a locale's name: "pt" of "pt_BR.UTF-8". Empty when it names none, as "C" does.
std::optional<std::string> language_of_locale(std::string_view locale);
/// The language of the user's locale, or else "en".
std::string system_language();

}  // namespace wf
