#pragma once

namespace wf {

/// Something that a demonstrating hand carries to show the child what to do. While the hand holds it, it works as it
/// would under a finger. Only the thing itself keeps that state: the hand says when it takes hold and when it lets go,
/// and a finger, or the end of the work, takes over.
///
///     show_hand(tool.pos, DragHint{.drag_instance = &tool, .target = spot,
///                                  .on_down = {&tool, &Guided::guide_begin}, .on_up = {&tool, &Guided::guide_end}});
class Guided {
 public:
  Guided() = default;
  Guided(const Guided&) = delete;
  Guided& operator=(const Guided&) = delete;

  bool guided() const { return guided_; }

  /// The hand has taken hold.
  void guide_begin() {
    guided_ = true;
    on_guide_begin();
  }
  /// The hand has let go, wherever it is.
  void guide_end() {
    guided_ = false;
    on_guide_end();
  }

 protected:
  ~Guided() = default;

  virtual void on_guide_begin() {}
  virtual void on_guide_end() {}
  /// A finger or the end of the work has taken over from the hand.
  void stop_guiding() { guided_ = false; }

 private:
  bool guided_ = false;
};

}  // namespace wf
