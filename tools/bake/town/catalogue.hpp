#pragma once

#include "bake/svg/drawing.hpp"
#include "bake/town/plan.hpp"

namespace wf::bake::town {

/// The drawings beside the plan, in which a group is found by its id alone.
class Catalogue {
 public:
  explicit Catalogue(Job& job);

  /// `name` is an id or an element's file, and may go on with "/hue:hue" swaps. The picture's origin is the group's.
  /// It follows the statement's options `scale` and `flip`, and lives as long as the catalogue.
  const Picture& picture(const std::string& name, const Statement& statement);
  /// The part of a group that lies in `box`. May be called from several threads at once.
  Picture excerpt(const std::string& id, const Box& box) const;

 private:
  Job& job_;
  std::map<std::string, Path> file_of_;
  std::map<std::pair<Path, std::string>, Drawing> drawings_;
  std::map<std::string, Picture> pictures_;
};

/// The id in a name: "hut" of "hut/tomato:sky", and of "hut.png".
std::string id_in(const std::string& name);

}  // namespace wf::bake::town
