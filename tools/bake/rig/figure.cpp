/*
 * Reads a drawing's element tree into flat lists of groups, bones, slots and polygons that refer
 * to one another by index. The constructor sets up the root group and bone at index 0 and lets a
 * Reader walk the tree; add_props runs further Readers, whose slots it inserts among the existing
 * ones. A parent is listed before its children. Attachments point into the drawing, which must
 * outlive the figure.
 */
#include "bake/rig/figure.hpp"

#include <fnmatch.h>

#include "bake/svg/outline.hpp"

namespace wf::bake {
namespace {

bool starts_group(const Node& node) {
  return node.has("data-pivot") || node.has("data-slot") || node.has("data-hidden");
}

/// Whether an element can be drawn into one picture together with its neighbours.
bool is_plain(const Node& node) {
  return !starts_group(node) && !node.has("data-attachment") && !node.has("data-bounds") &&
         std::ranges::all_of(node.children, [](const Node& child) { return is_dormant(child) || is_plain(child); });
}

}  // namespace

/// Walks a drawing in the order of painting, ending a slot wherever another group begins.
class Figure::Reader {
 public:
  Reader(Figure& figure, const Drawing& drawing, const Matrix& view)
      : figure_(figure), drawing_(drawing), view_(view) {}

  /// Gives the slots, for the caller to place.
  std::vector<Slot> read(const Node& top, int group, bool as_prop) {
    top.each([this](const Node& node) {
      for (const std::string& skin : words(node.get("data-skin"))) {
        if (skin != default_skin && std::ranges::count(figure_.skins, skin) == 0) figure_.skins.push_back(skin);
      }
    });
    // A prop becomes a group of its own even without any of the markers, since it needs an alpha
    // of 0 to hide it.
    if (as_prop) {
      read_group(top, group, /*hidden=*/true);
    } else {
      visit(top, group);
    }
    return std::move(slots_);
  }

 private:
  void visit(const Node& node, int group) {
    if (node.has("data-bounds")) {
      add_polygon(node, figure_.groups[group].bone);
    } else if (starts_group(node)) {
      read_group(node, group, node.has("data-hidden"));
    } else {
      read_content(node, group);
    }
  }

  void read_group(const Node& node, int parent, bool hidden) {
    const std::string name = node.get("data-slot").empty() ? node.get("id") : node.get("data-slot");
    if (name.empty()) node.fail("a bone, a slot or a hidden group needs an id");
    // Unless it turns out to be a bone, the group keeps the bone of its parent, so a slot inside
    // an arm moves with the arm.
    Group group{name, node.get("id"), parent, figure_.groups[parent].bone, node.has("data-pivot"), hidden ? 0.0 : 1.0};
    if (group.is_bone) group.bone = add_bone(node, node.has("id") ? node.get("id") : name, group.bone);
    const int index = int(figure_.groups.size());
    // The group must be listed before its content is read, because the children look up its name
    // and bone by index.
    figure_.groups.push_back(group);

    const std::size_t slots_before = slots_.size();
    read_content(node, index);
    // The game may want to hang a picture of its own here.
    if (node.has("data-slot") && slots_.size() == slots_before) slots_.push_back({index});
  }

  void read_content(const Node& node, int group) {
    if (node.tag != "g" && node.tag != "svg" && !is_dormant(node)) return add_to_run(node, group);
    std::optional<std::size_t> alternatives;
    for (const Node& child : node.children) {
      if (is_dormant(child)) continue;
      if (child.has("data-attachment")) {
        if (!alternatives) {
          // The alternatives of one parent share a slot, painted where the first of them stands.
          // It is kept as an index because later children may make the vector grow and move.
          alternatives = slots_.size();
          slots_.push_back({group, resting_attachment(node)});
        }
        slots_[*alternatives].attachments.push_back({child.get("data-attachment"), &drawing_, view_, {&child}});
      } else if (!is_plain(child)) {
        visit(child, group);
      } else if (!child.bounds.empty()) {
        add_to_run(child, group);
      }
    }
  }

  void add_to_run(const Node& node, int group) {
    // A run goes on only while its slot is still the last one and belongs to the same group. If it
    // opened the first slot, run_ is 1; once a nested group adds a second, the next plain element
    // opens a third, which keeps the order of painting.
    if (run_ != slots_.size() || slots_.back().group != group) {
      const std::string& name = figure_.groups[group].name;
      slots_.push_back({group, name, {{name, &drawing_, view_}}});
      run_ = slots_.size();
    }
    slots_.back().attachments.front().nodes.push_back(&node);
  }

  int add_bone(const Node& node, const std::string& name, int parent) {
    const Point pivot = view_ * node.to_page * *node.point("data-pivot");
    // The angle is given relative to the skeleton, but a bone stores it relative to its parent: 50
    // under a parent turned by 30 is stored as 20.
    const double angle = node.number("data-angle");
    const Matrix to_parent = figure_.bone_placements[parent].inverse();
    const double parent_angle = std::atan2(to_parent.b, to_parent.a) / radians(1);
    figure_.bones.push_back({name, parent, to_parent * pivot, angle - parent_angle});
    figure_.bone_placements.push_back(Matrix::moving(pivot) * Matrix::turning(angle));
    return int(figure_.bones.size()) - 1;
  }

  void add_polygon(const Node& node, int bone) {
    if (node.tag != "polygon" && node.tag != "rect") node.fail("data-bounds belongs on a polygon or a rect");
    Contour points = outline_of(node).front();
    for (Point& point : points) point = figure_.bone_placements[bone].inverse() * view_ * node.to_page * point;
    const std::string& name = node.get("data-bounds").empty() ? node.get("id") : node.get("data-bounds");
    figure_.polygons.push_back({name, bone, std::move(points)});
  }

  Figure& figure_;
  const Drawing& drawing_;
  Matrix view_;
  std::vector<Slot> slots_;
  std::optional<std::size_t> run_;  ///< The count of slots when the last run of plain elements began.
};

// If the root element starts a group itself, that group carries its id. The alias of group 0 then
// stays empty, so that one id does not match both.
Figure::Figure(const Drawing& drawing, const Node& root, const Matrix& view, double scale)
    : scale(scale),
      groups{{.name = "root", .alias = starts_group(root) ? "" : root.get("id"), .is_bone = true}},
      bones{{"root"}},
      bone_placements(1) {
  slots = Reader(*this, drawing, view).read(root, 0, /*as_prop=*/false);
}

// Inserting shifts the indices of the slots that follow, so this must come before a Timeline
// refers to them.
void Figure::add_props(const Drawing& drawing, const Node& root, const Matrix& view) {
  root.each([&](const Node& node) {
    if (!node.has("data-parent")) return;
    const auto parents = groups_matching(node.get("data-parent"));
    if (parents.empty()) node.fail("the skeleton has no bone \"" + node.get("data-parent") + '"');
    const auto props = Reader(*this, drawing, view).read(node, parents.front(), /*as_prop=*/true);

    // An empty data-behind puts the prop behind everything, a missing one puts it in front, and a
    // name puts it just before the first slot inside that group.
    auto place = node.has("data-behind") ? slots.begin() : slots.end();
    if (const std::string& name = node.get("data-behind"); !name.empty()) {
      const auto fronts = groups_matching(name);
      place = std::ranges::find_if(slots,
                                   [&](const Slot& slot) { return !fronts.empty() && within(slot.group, fronts[0]); });
      if (place == slots.end()) node.fail("the skeleton draws nothing named \"" + name + '"');
    }
    slots.insert(place, props.begin(), props.end());
  });
}

std::vector<int> Figure::groups_matching(const std::string& pattern) const {
  std::vector<int> found;
  for (int index = 0; index < std::ssize(groups); ++index) {
    const Group& group = groups[index];
    // The alias must match exactly. An empty pattern is kept away from it, because a group without
    // an id has an empty alias.
    if (fnmatch(pattern.c_str(), group.name.c_str(), 0) == 0 || (!pattern.empty() && pattern == group.alias)) {
      found.push_back(index);
    }
  }
  return found;
}

bool Figure::within(int group, int ancestor) const {
  return group == ancestor || (groups[group].parent && within(*groups[group].parent, ancestor));
}

double Figure::resting_alpha(int group) const {
  return groups[group].alpha * (groups[group].parent ? resting_alpha(*groups[group].parent) : 1);
}

}  // namespace wf::bake
