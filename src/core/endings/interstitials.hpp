#pragma once

#include "core/game_object.hpp"

namespace wf {

/// What the end gates need of the ads layer, whose object derives from this.
class Interstitials : public GameObject {
 public:
  bool time_inter = true;  ///< false for a while after an interstitial
  bool int_load = false;   ///< one is loaded

  /// Whether the run is old enough for its first interstitial.
  virtual bool first_wait_over() const = 0;
  virtual void load_soon() = 0;
  /// Pauses all sound and shows an interstitial. When it has closed or failed, sound resumes and `on_end` runs.
  virtual void show_interstitial(Callback on_end) = 0;
  /// The caller waits no longer: sound resumes and `on_end` will not run.
  virtual void give_up_interstitial() = 0;
};

/// Whether ads are on, an interstitial is loaded, and the last one is long enough ago.
bool interstitial_ready(World& world);

/// A wait for an interstitial, as a field of whoever waits. It ends once, whatever the ad does.
class AdBreak {
 public:
  AdBreak(GameObject* owner, std::function<void()> on_over);

  /// Shows an interstitial if one is `wanted` and allowed; otherwise the break is over at once.
  void begin(bool wanted);

 private:
  void give_up();
  void end();

  GameObject& owner_;
  std::function<void()> on_over_;
  Timer fallback_;
};

}  // namespace wf
