/*
 * Renders groups from the drawings beside the plan into pictures. The constructor reads the
 * drawings and notes which file holds each group id. `picture` then loads recoloured variants as
 * they are asked for and keeps its results, while `excerpt` renders afresh from what the
 * constructor loaded.
 */
#include "bake/town/catalogue.hpp"

#include <fmt/format.h>

namespace wf::bake::town {

std::string id_in(const std::string& name) { return name.substr(0, name.find_first_of("./")); }

Catalogue::Catalogue(Job& job) : job_(job) {
  for (const Path& file : job.list(job.source().parent_path(), ".svg")) {
    drawings_.try_emplace({file, ""}, job, file);
    const Node source = parse_svg(file, job.read(file));
    source.each([&](const Node& node) {
      if (node.tag == "g" && node.has("id")) file_of_.emplace(node.get("id"), file);
    });
  }
}

const Picture& Catalogue::picture(const std::string& name, const Statement& statement) {
  const double scale = statement.number("scale").value_or(1);
  const double scale_x = statement.number("flip") ? -scale : scale;
  const std::string key = fmt::format("{} {}", name, scale_x);
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

  const std::string id = id_in(name);
  if (!file_of_.contains(id)) statement.fail(fmt::format("no drawing has a group \"{}\"", id));
  // For "hut/tomato:sky" this leaves " tomato:sky". Without a slash it is empty, which finds the
  // drawing that the constructor loaded.
  std::string swaps = name.substr(std::min(name.find('/'), name.size()));
  std::ranges::replace(swaps, '/', ' ');
  const Path& file = file_of_.at(id);
  const Drawing& drawing = drawings_.try_emplace({file, swaps}, job_, file, swaps).first->second;
  const Node* group = Drawing::find(drawing.root(), id);
  if (!group) statement.fail(fmt::format("\"{}\" is repeated, and cannot be placed", id));
  // Undoing the group's place on the page brings its own origin to zero before the scaling.
  return pictures_[key] = drawing.render({{group}}, Matrix::scaling(scale_x, scale) * group->to_page.inverse());
}

// Changes no member, unlike `picture`, which adds to the maps and must not run beside it.
Picture Catalogue::excerpt(const std::string& id, const Box& box) const {
  if (!file_of_.contains(id)) throw SourceError(job_.source(), 0, fmt::format("no drawing has a group \"{}\"", id));
  const Drawing& drawing = drawings_.at({file_of_.at(id), ""});
  return drawing.render({{Drawing::find(drawing.root(), id)}}, Matrix{}, box);
}

}  // namespace wf::bake::town
