#pragma once

#include "bake/output/skeleton.hpp"
#include "bake/svg/drawing.hpp"

namespace wf::bake {

/// The bones and slots that a drawing's groups describe, before anything is rendered.
class Figure {
 public:
  /// What an animation can name: a bone, or a slot without one. Its alpha passes down to the groups inside it.
  struct Group {
    std::string name;
    std::string alias;
    std::optional<int> parent;
    int bone = 0;  ///< Its own, or the one that carries it.
    bool is_bone = false;
    double alpha = 1;
  };
  /// One picture that a slot can show.
  struct Attachment {
    std::string name;
    const Drawing* drawing = nullptr;
    Matrix view;  ///< From that drawing's page to the skeleton.
    std::vector<const Node*> nodes;
  };
  struct Slot {
    int group = 0;
    std::optional<std::string> resting;
    std::vector<Attachment> attachments;
  };

  /// `view` maps the drawing's page to the skeleton.
  Figure(const Drawing& drawing, const Node& root, const Matrix& view, double scale);

  /// Hangs the elements with `data-parent` on the bones they name, hidden at rest.
  void add_props(const Drawing& drawing, const Node& root, const Matrix& view);

  /// The groups whose name fits `pattern`, in which * stands for any text.
  std::vector<int> groups_matching(const std::string& pattern) const;
  /// Whether `group` is `ancestor` or lies inside it.
  bool within(int group, int ancestor) const;
  /// The product of the resting alphas of a group and of those around it.
  double resting_alpha(int group) const;

  double scale;  ///< The skeleton's pixels to one of the drawing's.
  std::vector<Group> groups;
  std::vector<Skeleton::Bone> bones;
  std::vector<Matrix> bone_placements;  ///< From each bone to the skeleton, at rest.
  std::vector<Slot> slots;
  std::vector<Skeleton::Polygon> polygons;
  std::vector<std::string> skins;  ///< Those that `data-skin` names.

 private:
  class Reader;
};

}  // namespace wf::bake
