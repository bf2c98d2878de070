#include "bake/rig/motions.hpp"

#include "bake/rig/easing.hpp"
#include "bake/rig/keys.hpp"

namespace wf::bake {
namespace {

using enum Skeleton::Channel;

/// One use of a motion: its bone, its stretch of frames and its options.
class Motion {
 public:
  Motion(Timeline& timeline, const MotionTarget& target, const Value& options)
      : timeline_(timeline), target_(target), options_(options) {
    if (options.is(Value::Type::object)) {
      options.allow_only({"by", "from", "to", "times", "period", "phase", "stagger", "settle", "ease", "x", "grow",
                          "radius", "with", "at", "tilt", "once"});
    } else {
      options.number();
    }
    from_ = options.find("from") ? timeline.frame_of(options.at("from")) : 0;
    to_ = options.find("to") ? timeline.frame_of(options.at("to")) : timeline.frames();
    if (from_ >= to_) options.fail("\"from\" must lie before \"to\" and before the last frame");
  }

  void rock() { swing(angle, amount(3)); }
  void bob() { swing(y, -amount(4)); }
  void slide() { swing(x, amount(4)); }

  void pulse() {
    each_frame([&](int frame) {
      const double swell = amount(0.08) * strength(frame) * (1 - std::cos(2 * pi * cycles(frame))) / 2;
      add(scale_x, frame, 1 + swell);
      add(scale_y, frame, 1 + swell);
    });
  }

  void squash() {
    each_frame([&](int frame) {
      add(scale_x, frame, 1 + amount(0.1) * wave(frame));
      add(scale_y, frame, 1 - amount(0.1) * wave(frame));
    });
  }

  void shake() {
    constexpr double period = 4;
    each_frame([&](int frame) {
      const double turn = 2 * pi * cycles(frame, whole_times(period));
      const double reach = amount(2) * strength(frame);
      add(x, frame, reach * std::sin(turn) * std::cos(turn / whole_times(period) * 3));
      add(y, frame, reach * 0.7 * std::sin(turn + std::sin(turn / whole_times(period) * 2)));
    });
  }

  void spin() {
    each_frame([&](int frame) { add(angle, frame, amount(-360) * eased(frame) * options_.number("times", 1)); });
  }

  void hop() {
    each_frame([&](int frame) {
      const double flight = fraction(cycles(frame));
      add(y, frame, -amount(30) * strength(frame) * 4 * flight * (1 - flight));
      add(x, frame, options_.number("x", 0) * progress(frame));
    });
  }

  /// Leans back a little, and then gathers speed.
  void drive_off() {
    constexpr double run_up = 0.012, run_up_time = 0.3;
    each_frame([&](int frame) {
      const double t = progress(frame);
      const double back = run_up * std::pow(std::sin(pi * std::min(t / run_up_time, 1.0)), 2);
      const double away = std::pow(std::max(0.0, (t - run_up_time / 2) / (1 - run_up_time / 2)), 2.2);
      add(x, frame, amount(1400) * (away - back));
    });
  }

  void blink() {
    constexpr double lids[] = {0.55, 0.1, 0.1, 0.55};
    std::vector<double> starts;
    if (options_.is(Value::Type::number)) {
      starts.push_back(options_.number());
    } else if (const Value* at = options_.find("at")) {
      for (const Value& each : at->one_or_many()) starts.push_back(timeline_.frame_of(each));
    } else {
      const double count = times(whole_times(80));
      for (int index = 0; index < count; ++index) starts.push_back(from_ + (index + 0.6) * (to_ - from_) / count);
    }
    for (const double start : starts) {
      int frame = std::max(0, int(start));
      for (const double lid : lids) {
        if (frame < timeline_.frames()) add(scale_y, frame++, lid);
      }
    }
  }

  /// Rises, grows and fades, again and again. Several bones take turns.
  void puff() {
    const double count = times(whole_times(30));
    const double lag = options_.number("phase", 0) + target_.index * options_.number("stagger", 1.0 / target_.count);
    timeline_.reveal(target_.group);
    each_frame([&](int frame) {
      const double cycle = progress(frame) * count - lag;
      // In a stretch that does not loop, only puffs that live their whole life inside it are shown.
      const bool alive = loops() || (frame >= from_ && cycle >= 0 && std::floor(cycle) + 1 + lag <= count + 1e-6);
      const double age = alive ? fraction(cycle) : 0;
      add(y, frame, -amount(50) * age);
      add(x, frame, options_.number("x", 0) * age * age);
      for (const Channel side : {scale_x, scale_y}) add(side, frame, std::lerp(0.5, options_.number("grow", 1.6), age));
      add(alpha, frame, std::min(1.0, age * 8) * (1 - age * age));
    });
  }

  /// Appears at a point and flies from there to its place, where it settles. Several bones take turns.
  void toss() {
    constexpr double settling = 6;
    const double start = turn_start(target_.index);
    each_frame([&](int frame) {
      add(alpha, frame, frame >= start ? 1 : 0);
      fly(frame, 1 - std::clamp((frame - start) / flight_time(), 0.0, 1.0));
      const double bump = 0.14 * std::sin(pi * std::clamp((frame - start - flight_time()) / settling, 0.0, 1.0));
      add(scale_x, frame, 1 + bump / 2);
      add(scale_y, frame, 1 - bump);
    });
  }

  /// Flies from its place to a point, and is gone. Several bones take turns from the top of the pile down.
  void take() {
    const double start = turn_start(target_.count - 1 - target_.index);
    each_frame([&](int frame) {
      add(alpha, frame, frame < start + flight_time() ? 1 : 0);
      fly(frame, std::clamp((frame - start) / flight_time(), 0.0, 1.0));
    });
  }

  /// Comes towards the viewer as what stands by a track does, seen from the cab of a moving train: out of the far
  /// point `at`, growing as it nears, through its place and on until it is `grow` times its size. It starts `by` times
  /// farther away than its place and keeps one speed; `ease` speeds it up or slows it down as a train does. Several
  /// bones take turns; with `once`, each goes by only once and does not come back.
  void approach() {
    const Figure& figure = timeline_.figure();
    const Point place = figure.bone_placements[figure.groups[target_.group].bone] * Point{};
    const Point way = options_.at("at").point() + place * (-1 / figure.scale);
    const double farthest = amount(10);
    const double nearest = 1 / options_.number("grow", 1.6);
    if (farthest <= nearest) options_.fail("it must start farther away than it ends");
    const double count = times(1);
    const double lag = options_.number("phase", 0) + target_.index * options_.number("stagger", 1.0 / target_.count);
    const bool once = options_.flag("once");
    each_frame([&](int frame) {
      const double cycle = eased(frame) * count - lag;
      const double age = once ? cycle - std::floor(-lag) : fraction(cycle);
      const bool shown = frame >= from_ && frame <= to_ && age <= 1;
      const double size = 1 / std::lerp(farthest, nearest, std::clamp(age, 0.0, 1.0));
      add(x, frame, way.x * (1 - size));
      add(y, frame, way.y * (1 - size));
      for (const Channel side : {scale_x, scale_y}) add(side, frame, size);
      add(alpha, frame, shown ? std::min(1.0, age * 10) : 0);
    });
  }

  /// Turns as far as the wheel has travelled, with its own bone and those that carry it.
  void roll() {
    const Figure& figure = timeline_.figure();
    std::vector<int> carriers;
    if (const Value* with = options_.find("with")) {
      carriers = figure.groups_matching(with->text());
      if (carriers.empty()) with->fail("there is no bone \"" + with->text() + '"');
    } else {
      for (std::optional group = target_.group; group; group = figure.groups[*group].parent) carriers.push_back(*group);
    }
    const double radius =
        options_.is(Value::Type::number) ? options_.number() : options_.number("radius", drawn_radius());
    if (radius <= 0) options_.fail("this wheel needs a \"radius\"");
    each_frame([&](int frame) {
      const int moment = std::clamp(frame, int(from_), std::min(int(to_), timeline_.frames()));
      double travel = options_.number("by", 0) * eased(frame);
      for (const int group : carriers)
        travel += timeline_.value(group, x, moment) - timeline_.value(group, x, int(from_));
      add(angle, frame, -travel / radius / radians(1));
    });
  }

  /// Rides on a wheel as the pin of its crank does: it goes round the wheel's axle as far as the wheel has turned,
  /// keeping its own direction, as a side rod does. The wheel is the one of those named whose axle lies nearest.
  void crank() {
    const Figure& figure = timeline_.figure();
    const Value& with = options_.at("with");
    std::vector<int> wheels = figure.groups_matching(with.text());
    std::erase(wheels, target_.group);
    if (wheels.empty()) with.fail("there is no bone \"" + with.text() + '"');
    const auto place = [&](int group) { return figure.bone_placements[figure.groups[group].bone] * Point{}; };
    const auto arm_to = [&](int wheel) { return (place(target_.group) - place(wheel)) * (1 / figure.scale); };
    const int wheel = *std::ranges::min_element(wheels, std::less{}, [&](int each) {
      const Point arm = arm_to(each);
      return std::hypot(arm.x, arm.y);
    });
    const Point arm = arm_to(wheel);
    each_frame([&](int frame) {
      const double turn = timeline_.value(wheel, angle, frame) * radians(1);
      // Angles run counter-clockwise with y down.
      add(x, frame, arm.x * std::cos(turn) + arm.y * std::sin(turn) - arm.x);
      add(y, frame, -arm.x * std::sin(turn) + arm.y * std::cos(turn) - arm.y);
    });
  }

 private:
  static double fraction(double value) { return value - std::floor(value); }

  template <class Step>
  void each_frame(Step step) const {
    for (int frame = 0; frame <= timeline_.frames(); ++frame) step(frame);
  }
  void add(Channel channel, int frame, double value) { timeline_.add_motion(target_.group, channel, frame, value); }
  void swing(Channel channel, double reach) {
    each_frame([&](int frame) { add(channel, frame, reach * wave(frame)); });
  }

  double flight_time() const { return std::clamp(options_.number("period", to_ - from_), 1.0, to_ - from_); }
  double turn_start(int turn) const {
    return std::round(std::lerp(from_, to_ - flight_time(), double(turn) / std::max(1, target_.count - 1)));
  }
  /// Puts the bone that share of the way along an arc from its place to the point `at`.
  void fly(int frame, double away) {
    const Figure& figure = timeline_.figure();
    const Point place = figure.bone_placements[figure.groups[target_.group].bone] * Point{};
    const Point way = options_.at("at").point() + place * (-1 / figure.scale);
    add(x, frame, way.x * away);
    add(y, frame, way.y * away - amount(100) * 4 * away * (1 - away));
    add(angle, frame, options_.number("tilt", 0) * std::sin(pi * away));
    for (const Channel side : {scale_x, scale_y}) add(side, frame, std::lerp(1.0, options_.number("grow", 1), away));
  }

  double amount(double usual) const {
    return options_.is(Value::Type::number) ? options_.number() : options_.number("by", usual);
  }
  bool loops() const { return from_ == 0 && to_ == timeline_.frames(); }
  double progress(int frame) const { return std::clamp((frame - from_) / (to_ - from_), 0.0, 1.0); }
  double eased(int frame) const {
    return options_.find("ease") ? easing_named(options_.at("ease"))(progress(frame)) : progress(frame);
  }

  /// Whole cycles only, so that a loop has no jump.
  double whole_times(double period) const { return std::max(1.0, std::round((to_ - from_) / std::max(period, 1.0))); }
  double times(double usual) const {
    return options_.number("times", options_.find("period") ? whole_times(options_.at("period").number()) : usual);
  }
  double phase() const { return options_.number("phase", 0) + target_.index * options_.number("stagger", 0); }
  double cycles(int frame, double usual_times = 1) const { return progress(frame) * times(usual_times) - phase(); }

  double strength(int frame) const {
    if (frame < from_ || frame > to_) return 0;
    const double settling = options_.flag("settle") ? std::pow(1 - progress(frame), 1.5) : 1;
    if (loops() || phase() == 0) return settling;
    // Out of phase, the motion would begin and end with a jump.
    constexpr double ramp = 5;
    return settling * std::min({1.0, (frame - from_) / ramp, (to_ - frame) / ramp});
  }
  double wave(int frame) const { return strength(frame) * std::sin(2 * pi * cycles(frame)); }

  /// Half the height of what the bone carries, in the units of the tracks.
  double drawn_radius() const {
    const Figure& figure = timeline_.figure();
    Box box;
    for (const Figure::Slot& slot : figure.slots) {
      if (!figure.within(slot.group, target_.group)) continue;
      for (const Figure::Attachment& each : slot.attachments) {
        const Picture picture = each.drawing->render({each.nodes}, Matrix::scaling(1 / figure.scale) * each.view);
        if (!picture.empty()) box.add(picture.box());
      }
    }
    return box.empty() ? 0 : box.height() / 2;
  }

  Timeline& timeline_;
  MotionTarget target_;
  const Value& options_;
  double from_ = 0;
  double to_ = 0;
};

}  // namespace

bool apply_motion(Timeline& timeline, const MotionTarget& target, const std::string& name, const Value& options) {
  static const std::map<std::string, void (Motion::*)()> motions{
      {"roll", &Motion::roll},         {"spin", &Motion::spin},
      {"rock", &Motion::rock},         {"sway", &Motion::rock},
      {"bob", &Motion::bob},           {"slide", &Motion::slide},
      {"pulse", &Motion::pulse},       {"squash", &Motion::squash},
      {"shake", &Motion::shake},       {"blink", &Motion::blink},
      {"puff", &Motion::puff},         {"hop", &Motion::hop},
      {"arc", &Motion::hop},           {"drive_off", &Motion::drive_off},
      {"toss", &Motion::toss},         {"take", &Motion::take},
      {"approach", &Motion::approach}, {"crank", &Motion::crank},
  };
  const auto found = motions.find(name);
  if (found == motions.end()) return false;
  require_bone(timeline.figure(), target.group, options);
  for (const Value& each : options.one_or_many()) (Motion(timeline, target, each).*found->second)();
  return true;
}

}  // namespace wf::bake
