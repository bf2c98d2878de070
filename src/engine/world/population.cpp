/*
 * Keeps the owning list of instances in order of id, beside lists of plain pointers for each kind
 * that has been asked for. The kind lists are filled by one scan, then extended by add and trimmed
 * by sweep. Whatever moves instances in or out in bulk drops them all, to be built again on
 * demand.
 */
#include "engine/world/population.hpp"

#include <iterator>

namespace wf {

void Population::add(std::unique_ptr<Instance> instance) {
  for (auto& [test, members] : kinds_) {
    if (test(*instance)) members.push_back(instance.get());
  }
  everyone_.push_back(std::move(instance));
}

void Population::sweep() {
  const auto destroyed = [](const auto& instance) { return !instance->alive(); };
  if (std::ranges::none_of(everyone_, destroyed)) return;
  // The kind lists are trimmed while the destroyed can still be read; after the free their
  // pointers would dangle.
  for (auto& [test, members] : kinds_) std::erase_if(members, destroyed);
  Owned living;
  Owned gone;
  for (auto& instance : everyone_) (instance->alive() ? living : gone).push_back(std::move(instance));
  everyone_ = std::move(living);
  free(std::move(gone));
}

Population::Owned Population::take_residents() {
  sweep();
  kinds_.clear();
  Owned residents;
  // The exchange empties everyone_ before the loop, so the persistent can be put back into it
  // during the walk.
  for (auto& instance : std::exchange(everyone_, {})) {
    (instance->persistent ? everyone_ : residents).push_back(std::move(instance));
  }
  return residents;
}

Population::Owned Population::take_everyone() {
  kinds_.clear();
  return std::exchange(everyone_, {});
}

void Population::free(Owned instances) {
  std::ranges::sort(instances, {}, &Instance::id);
  // All die before the first is freed, so a destructor that looks at a Ref to another of them
  // finds it empty.
  for (const auto& instance : instances) instance->die();
  while (!instances.empty()) instances.pop_back();
}

void Population::bring_back(Owned residents) {
  kinds_.clear();
  std::ranges::move(residents, std::back_inserter(everyone_));
  std::ranges::sort(everyone_, {}, &Instance::id);
}

const std::vector<Instance*>& Population::of_kind(KindTest test) {
  auto [entry, is_new] = kinds_.try_emplace(test);
  if (is_new) {
    for (const auto& instance : everyone_) {
      if (test(*instance)) entry->second.push_back(instance.get());
    }
  }
  return entry->second;
}

}  // namespace wf
