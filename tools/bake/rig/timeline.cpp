/*
 * Keeps the animated channels frame by frame and boils them down to sparse tracks. Samples from
 * keys and from motions form two layers that value merges; a channel in neither rests as the
 * figure does. hold and reverse fill the keyed layer from another timeline, and tracks reads the
 * result at the end. Sample lists have frames_ + 1 entries, because the last frame counts too.
 */
#include "bake/rig/timeline.hpp"

namespace wf::bake {
namespace {

bool multiplies(Channel channel) {
  return channel == Channel::scale_x || channel == Channel::scale_y || channel == Channel::alpha;
}

/// Drops every sample that the straight line between its neighbouring keys passes closely enough.
std::vector<Skeleton::Key> simplified(const Timeline::Samples& samples, double tolerance) {
  // With the samples 0, 0, 0, 1 the line from frame 0 to 3 fails at frame 1, which still equals
  // the start. Frame 2 then gets a key, and the rise begins there.
  const auto is_straight = [&](int from, int to) {
    for (int frame = from + 1; frame < to; ++frame) {
      const double on_line = std::lerp(samples[from], samples[to], double(frame - from) / (to - from));
      // Standing still must be exact: a hidden thing stays wholly hidden until its time.
      const bool leaves_rest = (samples[frame] == samples[from]) != (samples[to] == samples[from]) ||
                               (samples[frame] == samples[to]) != (samples[to] == samples[from]);
      if (leaves_rest || std::abs(on_line - samples[frame]) > tolerance) return false;
    }
    return true;
  };
  std::vector<Skeleton::Key> keys{{0, samples[0]}};
  for (int frame = 1; frame < std::ssize(samples); ++frame) {
    if (frame + 1 == std::ssize(samples) || !is_straight(keys.back().frame, frame + 1)) {
      keys.push_back({frame, samples[frame]});
    }
  }
  // A closing key that repeats the value before it adds nothing. A channel that never changes thus
  // ends up with a single key, which tracks looks for.
  if (keys.size() > 1 && keys.back().value == keys[keys.size() - 2].value) keys.pop_back();
  return keys;
}

}  // namespace

double Timeline::frame_of(const Value& value) const {
  if (!value.is(Value::Type::text)) return value.number();
  if (value.text() == "end") return frames_;
  std::string_view text = value.text();
  const auto share = take_number(text);
  if (!share || text != "%") value.fail("a frame is a number, \"end\" or a share like \"25%\"");
  // For 90 frames, "25%" is 22.5 and becomes 23. Plain numbers are neither rounded nor checked
  // against the length here.
  return std::round(*share * frames_ / 100);
}

void Timeline::add_motion(int group, Channel channel, int frame, double amount) {
  // Starts from the neutral value, so motions on one channel stack: two scales of 1.1 give 1.21,
  // two angles of 5 give 10.
  Samples& samples = motions_.try_emplace({group, channel}, frames_ + 1, multiplies(channel) ? 1.0 : 0.0).first->second;
  samples[frame] = multiplies(channel) ? samples[frame] * amount : samples[frame] + amount;
}

void Timeline::reveal(int group) {
  // Motions multiply alpha and so cannot lift it from 0. A group without alpha keys gets a layer
  // of 1s, as does one whose held alpha stayed 0 throughout; other keys are left alone.
  if (held(group, Channel::alpha) == 0.0 && std::ranges::max(keyed_.at({group, Channel::alpha})) == 0) {
    keyed_.erase({group, Channel::alpha});
  }
  keyed_.try_emplace({group, Channel::alpha}, frames_ + 1, 1.0);
}

double Timeline::resting(int group, Channel channel) const {
  if (channel == Channel::alpha) return figure_->groups[group].alpha;
  return multiplies(channel) ? 1 : 0;
}

double Timeline::value(int group, Channel channel, int frame) const {
  const auto keyed = keyed_.find({group, channel});
  const double course = keyed == keyed_.end() ? resting(group, channel) : keyed->second[frame];
  const auto motion = motions_.find({group, channel});
  if (motion == motions_.end()) return course;
  return multiplies(channel) ? course * motion->second[frame] : course + motion->second[frame];
}

std::optional<std::string> Timeline::attachment(int slot, int frame) const {
  return attachments_.contains(slot) ? attachments_.at(slot)[frame] : figure_->slots[slot].resting;
}

std::optional<double> Timeline::held(int group, Channel channel) const {
  const auto found = held_.find({group, channel});
  return found == held_.end() ? std::nullopt : std::optional(found->second);
}

std::set<Timeline::Address> Timeline::addresses() const {
  std::set<Address> all;
  for (const auto* layer : {&keyed_, &motions_}) {
    for (const auto& [address, samples] : *layer) all.insert(address);
  }
  return all;
}

template <class FrameOf>
void Timeline::copy(const Timeline& other, FrameOf frame_there) {
  for (const auto& [group, channel] : other.addresses()) {
    Samples samples;
    for (int frame = 0; frame <= frames_; ++frame) {
      const double there = frame_there(frame);
      // Frame 2.5 gives the mean of frames 2 and 3. Since value merges both layers, the other
      // timeline's motions arrive here as keys.
      samples.push_back(std::lerp(other.value(group, channel, int(there)),
                                  other.value(group, channel, int(std::ceil(there))), there - int(there)));
    }
    set_keyed(group, channel, std::move(samples));
  }
  for (const auto& [slot, names] : other.attachments_) {
    Attachments copied;
    for (int frame = 0; frame <= frames_; ++frame) copied.push_back(names[int(frame_there(frame))]);
    set_attachments(slot, std::move(copied));
  }
}

void Timeline::hold(const Timeline& other) {
  copy(other, [&](int) { return other.frames_; });
  // Records the first sample of everything keyed so far, so new keys must be applied afterwards;
  // apply_keys starts from these values.
  for (const auto& [address, samples] : keyed_) held_[address] = samples.front();
}

void Timeline::reverse(const Timeline& other) {
  // With 10 frames here and 20 there, frame 0 reads 20, frame 3 reads 14 and frame 10 reads 0.
  copy(other, [&](int frame) { return double(frames_ - frame) * other.frames_ / frames_; });
}

double Timeline::shown_alpha(int group, int frame) const {
  const auto parent = figure_->groups[group].parent;
  return std::clamp(value(group, Channel::alpha, frame), 0.0, 1.0) * (parent ? shown_alpha(*parent, frame) : 1);
}

std::vector<Skeleton::Track> Timeline::tracks() const {
  std::vector<Skeleton::Track> tracks;
  const auto add = [&](int target, Channel channel, double rest, const auto& value_at) {
    Samples samples;
    // Rounding removes tiny errors of arithmetic that would upset the exact comparisons in
    // simplified.
    for (int frame = 0; frame <= frames_; ++frame) samples.push_back(std::round(value_at(frame) * 1e4) / 1e4);
    auto keys = simplified(samples, multiplies(channel) ? 0.001 : 0.02);
    if (keys.size() > 1 || keys.front().value != rest) tracks.push_back({target, channel, std::move(keys)});
  };

  for (const Address& address : addresses()) {
    const int group = address.first;
    const Channel channel = address.second;
    // Alpha goes to slots instead of bones: each slot gets the product of the alphas of its group
    // and those around it, further down.
    if (channel == Channel::alpha) continue;
    const double factor = channel == Channel::x || channel == Channel::y ? figure_->scale : 1;
    add(figure_->groups[group].bone, channel, resting(group, channel),
        [&](int frame) { return value(group, channel, frame) * factor; });
  }
  for (int slot = 0; slot < std::ssize(figure_->slots); ++slot) {
    const int group = figure_->slots[slot].group;
    add(slot, Channel::alpha, figure_->resting_alpha(group), [&](int frame) { return shown_alpha(group, frame); });
  }
  for (const auto& [slot, names] : attachments_) {
    Skeleton::Track& track = tracks.emplace_back(Skeleton::Track{slot, Channel::attachment});
    for (int frame = 0; frame <= frames_; ++frame) {
      // The names a, a, b, b, b need keys at frames 0 and 2 only.
      if (frame == 0 || names[frame] != names[frame - 1]) track.keys.push_back({frame, 0, names[frame]});
    }
  }
  return tracks;
}

}  // namespace wf::bake
