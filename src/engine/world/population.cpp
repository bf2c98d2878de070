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
  for (auto& [test, members] : kinds_) std::erase_if(members, destroyed);
  std::erase_if(everyone_, destroyed);
}

Population::Owned Population::take_residents() {
  sweep();
  kinds_.clear();
  Owned residents;
  for (auto& instance : std::exchange(everyone_, {})) {
    (instance->persistent ? everyone_ : residents).push_back(std::move(instance));
  }
  return residents;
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
