/*
 * Turns the values written for a channel into one sample per frame and stores them on a timeline.
 * Numeric channels go through read_keys, which checks and splits the keys, and sampled, which
 * eases between them. Attachments are names and take a path of their own that steps from one to
 * the next. Both paths rely on checked_frame to keep the frames from going backwards.
 */
#include "bake/rig/keys.hpp"

#include "bake/rig/easing.hpp"

namespace wf::bake {
namespace {

using enum Value::Type;

struct Key {
  double frame = 0;
  double value = 0;
  // Shapes the way from the previous key to this one, so it goes unused on a key that comes first.
  Easing arrival = ease_in_out;
};

// [1, 2] is a constant pair, while [[0, 1], [10, 2]] is two keys.
bool is_key_list(const Value& value) { return value.is(list) && !value.items.empty() && value.items[0].is(list); }

double checked_frame(const Timeline& timeline, const Value& key, double previous) {
  if (key.list().size() < 2) key.fail("a key is [frame, value] or [frame, value, \"ease\"]");
  const double frame = timeline.frame_of(key.items[0]);
  // Two keys on the same frame are allowed and make a jump: the frames before lead up to the
  // first, and that frame itself takes the second.
  if (frame < previous) key.fail("keys must be in the order of their frames, from 0");
  if (frame > timeline.frames()) key.fail("this key lies after the last frame, " + std::to_string(timeline.frames()));
  return frame;
}

/// `component` picks x or y where a key holds both.
std::vector<Key> read_keys(const Timeline& timeline, const Value& source, std::size_t component) {
  // Serves keys like [10, 5], [10, 5, 7] and [10, [5, 7]]. A single number counts for both
  // components.
  const auto pick = [&](std::span<const Value> values) {
    if (values.size() == 1) values = values[0].one_or_many();
    if (values.empty() || values.size() > 2) source.fail("a key holds one number, or two for pos and scale");
    return values[std::min(component, values.size() - 1)].number();
  };
  if (!is_key_list(source)) return {{0, pick(source.one_or_many())}};

  std::vector<Key> keys;
  for (const Value& item : source.items) {
    Key key{checked_frame(timeline, item, keys.empty() ? 0 : keys.back().frame)};
    const bool eased = item.items.back().is(text);
    if (eased) key.arrival = easing_named(item.items.back());
    key.value = pick(std::span(item.items).subspan(1, item.items.size() - (eased ? 2 : 1)));
    keys.push_back(key);
  }
  return keys;
}

Timeline::Samples sampled(const std::vector<Key>& keys, int frames) {
  Timeline::Samples samples;
  for (int frame = 0; frame <= frames; ++frame) {
    // Finds the first key after this frame, so the divisor below is never 0. Between [0, 0] and
    // [10, 20, "in"], frame 5 is half of the time but a quarter of the way, which gives 5.
    const auto next = std::ranges::upper_bound(keys, double(frame), {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
      samples.push_back((next == keys.begin() ? keys.front() : keys.back()).value);
    } else {
      const Key& last = *(next - 1);
      samples.push_back(
          std::lerp(last.value, next->value, next->arrival((frame - last.frame) / (next->frame - last.frame))));
    }
  }
  return samples;
}

void apply_attachment_keys(Timeline& timeline, int group, const Value& source) {
  const auto& slots = timeline.figure().slots;
  const auto offers = [&](const Figure::Slot& slot, const Value& name) {
    return slot.group == group && !name.is(null) &&
           std::ranges::count(slot.attachments, name.text(), &Figure::Attachment::name) > 0;
  };
  std::vector<std::pair<int, const Value*>> keys;
  if (is_key_list(source)) {
    for (const Value& key : source.items) {
      const int frame = int(checked_frame(timeline, key, keys.empty() ? 0 : keys.back().first));
      keys.emplace_back(frame, &key.items[1]);
    }
  } else {
    keys.emplace_back(0, &source);
  }

  // A group may have plain slots beside the one with the alternatives; those are left alone.
  std::set<int> targets;
  for (const auto& [frame, name] : keys) {
    bool offered = name->is(null);
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
      // A run of plain elements rests on an attachment named after its group. Any other resting
      // value marks a slot to switch, so that null can empty it too.
      const bool has_choice = slots[slot].group == group && slots[slot].resting != timeline.figure().groups[group].name;
      if (offers(slots[slot], *name) || has_choice) targets.insert(slot);
      offered = offered || offers(slots[slot], *name);
    }
    if (!offered) name->fail("\"" + source.key + "\" has no attachment \"" + name->text() + '"');
  }
  if (targets.empty()) source.fail("\"" + source.key + "\" has no attachments; use alpha to hide it");
  for (const int slot : targets) {
    // Frames before the first key keep what the slot shows at frame 0. Each key fills up to the
    // end and the next overwrites the rest: over frames 0 to 4, "a" at 0 and "b" at 2 give a, a,
    // b, b, b.
    Timeline::Attachments names(timeline.frames() + 1, timeline.attachment(slot, 0));
    for (const auto& [frame, name] : keys) {
      std::fill(names.begin() + frame, names.end(), name->is(null) ? std::nullopt : std::optional(name->text()));
    }
    timeline.set_attachments(slot, std::move(names));
  }
}

}  // namespace

void require_bone(const Figure& figure, int group, const Value& blamed) {
  if (!figure.groups[group].is_bone) blamed.fail("\"" + figure.groups[group].name + "\" needs a data-pivot to move");
}

bool apply_keys(Timeline& timeline, int group, const std::string& channel, const Value& keys) {
  static const std::map<std::string, std::vector<Channel>> channels{
      {"x", {Channel::x}},
      {"y", {Channel::y}},
      {"pos", {Channel::x, Channel::y}},
      {"angle", {Channel::angle}},
      {"scale_x", {Channel::scale_x}},
      {"scale_y", {Channel::scale_y}},
      {"scale", {Channel::scale_x, Channel::scale_y}},
      {"alpha", {Channel::alpha}},
  };
  if (channel == "attachment") {
    apply_attachment_keys(timeline, group, keys);
    return true;
  }
  const auto found = channels.find(channel);
  if (found == channels.end()) return false;
  // Alpha also works on a slot without a bone of its own.
  if (channel != "alpha") require_bone(timeline.figure(), group, keys);

  for (std::size_t component = 0; component < found->second.size(); ++component) {
    const Channel each = found->second[component];
    auto course = read_keys(timeline, keys, component);
    const auto held = timeline.held(group, each);
    // Without this, a channel held at 10 whose first key is [20, 30] would stand at 30 from the
    // start instead of moving there from 10.
    if (held && course.front().frame > 0) course.insert(course.begin(), {0, *held});
    timeline.set_keyed(group, each, sampled(course, timeline.frames()));
  }
  return true;
}

}  // namespace wf::bake
