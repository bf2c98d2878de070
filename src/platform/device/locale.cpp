/*
 * Cuts a locale's name at its first separator to get the language, and takes that name from the
 * environment.
 */
#include "platform/device/locale.hpp"

#include <cctype>
#include <cstdlib>

namespace wf {

std::optional<std::string> language_of_locale(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of("_-.@:")));
  if (code.size() < 2 || code.size() > 3) return {};
  for (char& letter : code) {
    if (std::isalpha(static_cast<unsigned char>(letter)) == 0) return {};
    letter = static_cast<char>(std::tolower(letter));
  }
  return code;
}

std::string system_language() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // gives "en" whatever LANG says.
    if (locale != nullptr && *locale != '\0') return language_of_locale(locale).value_or("en");
  }
  return "en";
}

}  // namespace wf
