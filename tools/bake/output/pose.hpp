#pragma once

#include "bake/output/skeleton.hpp"

namespace wf::bake {

/// A skeleton at one moment, for stills and previews.
class Pose {
 public:
  /// An empty `animation` is the rest pose. Throws std::runtime_error at an unknown name.
  Pose(const Skeleton& skeleton, const std::string& animation = "", int frame = 0, const std::string& skin = "default");

  /// Around all the pictures that show.
  Box bounds() const;
  /// What lies in `box`, at `scale` times its size.
  Picture render(const Box& box, double scale = 1) const;
  /// Only what hangs on this bone or below it. Throws std::runtime_error at an unknown name.
  Pose under(const std::string& bone) const;

 private:
  struct Layer {
    const Picture* picture;
    Matrix placement;
    double alpha;
    int bone;
  };
  const Skeleton* skeleton_;
  std::vector<Layer> layers_;
};

/// Null for the rest pose. Throws std::runtime_error at an unknown name.
const Skeleton::Animation* find_animation(const Skeleton& skeleton, const std::string& name);

}  // namespace wf::bake
