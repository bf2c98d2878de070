#pragma once

#include <map>

#include "bake/pipeline/value.hpp"
#include "bake/rig/figure.hpp"

namespace wf::bake {

using Channel = Skeleton::Channel;

/// One animation of a figure, with a value for every frame from 0 to `frames`.
/// Keys give a channel its course, and motions are laid on top of that.
class Timeline {
 public:
  using Samples = std::vector<double>;
  using Attachments = std::vector<std::optional<std::string>>;

  Timeline(const Figure& figure, int frames) : figure_(&figure), frames_(frames) {}

  const Figure& figure() const { return *figure_; }
  int frames() const { return frames_; }
  /// A frame as a rig writes it: a number, "end" or a share such as "25%".
  double frame_of(const Value& value) const;

  void set_keyed(int group, Channel channel, Samples samples) { keyed_[{group, channel}] = std::move(samples); }
  void set_attachments(int slot, Attachments names) { attachments_[slot] = std::move(names); }
  /// Adds to a position or an angle, and multiplies a scale or an alpha.
  void add_motion(int group, Channel channel, int frame, double amount);
  /// Lets a hidden group be seen, unless keys already rule its alpha.
  void reveal(int group);

  double value(int group, Channel channel, int frame) const;
  std::optional<std::string> attachment(int slot, int frame) const;
  /// The value that `hold` left in a channel.
  std::optional<double> held(int group, Channel channel) const;

  /// Stands still in the last pose of `other`.
  void hold(const Timeline& other);
  /// Plays `other` backwards, fitted to this length.
  void reverse(const Timeline& other);

  /// As few straight keys as follow the samples.
  std::vector<Skeleton::Track> tracks() const;

 private:
  using Address = std::pair<int, Channel>;

  std::set<Address> addresses() const;
  double resting(int group, Channel channel) const;
  double shown_alpha(int group, int frame) const;
  template <class FrameOf>
  void copy(const Timeline& other, FrameOf frame_there);

  const Figure* figure_;
  int frames_;
  std::map<Address, Samples> keyed_;
  std::map<Address, Samples> motions_;
  std::map<Address, double> held_;
  std::map<int, Attachments> attachments_;
};

}  // namespace wf::bake
