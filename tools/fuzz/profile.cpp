#include "fuzz/fuzz.hpp"
#include "games/greenhouse/profile/profile_format.hpp"

/// Whatever is taken from the input must come back from its own file unchanged, with nothing skipped.
void wf::fuzz::try_input(std::string_view bytes) {
  using namespace greenhouse;
  const auto profile = parse_profile(bytes, [](std::string_view) {});
  if (!profile) return;
  const std::string text = profile_text(*profile);
  const auto again = parse_profile(text, [](std::string_view) { insist(false); });
  insist(again && profile_text(*again) == text);
}
