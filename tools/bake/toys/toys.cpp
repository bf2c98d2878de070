/*
 * Turns one toy model into a skeleton of 72 pictures, one for each 5 degrees, with an animation
 * that swaps them through a full turn. The same skeleton is written for each asset the model
 * names.
 */
#include "bake/toys/toys.hpp"

#include "bake/output/writers.hpp"
#include "bake/pipeline/parallel.hpp"
#include "bake/toys/painter.hpp"

namespace wf::bake {

bool is_toy_model(const Path& file) { return file.string().ends_with(".toy.json"); }

void bake_toy(Job& job) {
  constexpr int full_turn = 360;
  constexpr int degrees_per_picture = 5;
  constexpr int headings = full_turn / degrees_per_picture;
  const toys::Model model = toys::read_model(job);

  Skeleton skeleton{.pictures = std::vector<Picture>(headings),
                    .bones = {{"root"}},
                    .slots = {{"car", 0, "0"}},
                    .skins = {{"default"}}};
  // Each call writes only its own entry of a vector already at full size.
  parallel_for(headings, [&](std::size_t index) {
    skeleton.pictures[index] = toys::paint_toy(model, toys::View(index * degrees_per_picture));
  });
  // The keys below refer to these names, so both must spell a heading alike.
  for (int index = 0; index < headings; ++index) {
    skeleton.skins[0].attachments.push_back({0, std::to_string(index * degrees_per_picture), index});
  }

  // One frame to a degree, each showing the nearest heading that was drawn.
  Skeleton::Track turning{.channel = Skeleton::Channel::attachment};
  // Heading 5 starts at frame 3 and lasts to frame 7; 360 starts at frame 358 and shows picture 0
  // again, which closes the turn.
  for (int heading = 0; heading <= full_turn; heading += degrees_per_picture) {
    turning.keys.push_back(
        {.frame = std::max(heading - degrees_per_picture / 2, 0), .attachment = std::to_string(heading % full_turn)});
  }
  skeleton.animations = {{"0-360pl", full_turn, {turning}}};
  for (const std::string& asset : model.assets) write_skeleton(job, asset, skeleton);
}

}  // namespace wf::bake
