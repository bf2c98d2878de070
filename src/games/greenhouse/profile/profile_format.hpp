#pragma once

#include "games/greenhouse/profile/profile.hpp"

/// The profile as JSON text: kinds, then keys, then fields.
namespace wf::greenhouse {

using Complaint = std::function<void(std::string_view what)>;

/// None when the text is no JSON object. Only the yard's kinds and their typed fields are taken; `skipped` hears of
/// everything else.
std::optional<Profile> parse_profile(std::string_view text, const Complaint& skipped);
std::string profile_text(const Profile& profile);

}  // namespace wf::greenhouse
