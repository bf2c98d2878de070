/*
 * Shares the indices of a loop between the calling thread and extra threads, one for each idle
 * core it can get. The caller takes indices as well, so a nested loop moves on even when no core
 * is free.
 */
#include "bake/pipeline/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace wf::bake {
namespace {

/// The cores are the machine's, so nested loops share one count of them.
std::counting_semaphore<>& idle_cores() {
  // The calling thread fills one core itself, so 8 cores leave 7 to lend; an unknown count, given
  // as 0, leaves none.
  static std::counting_semaphore<> cores(std::max(1U, std::thread::hardware_concurrency()) - 1);
  return cores;
}

}  // namespace

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto work_on_next = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::jthread> workers;
  do {
    // Tried again before each item the caller takes, so cores that fall idle later still join.
    while (next + 1 < count && workers.size() + 1 < count && idle_cores().try_acquire()) {
      workers.emplace_back([&] {
        while (work_on_next()) continue;
        idle_cores().release();
      });
    }
  } while (work_on_next());
  // Clearing joins the threads, so the failures are complete before they are read.
  workers.clear();

  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace wf::bake
