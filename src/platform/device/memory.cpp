/*
 * Tunes glibc's malloc through `mallopt`; with another C library the three functions do nothing.
 */
#include "platform/device/memory.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace wf {

#ifdef __GLIBC__

void share_one_heap() { mallopt(M_ARENA_MAX, 1); }

void hold_on_to_free_memory() {
  constexpr int largest_block = 32 << 20;  // the most that the library allows
  // Smaller blocks now come from the heap, not from mappings that go back to the system once
  // freed.
  mallopt(M_MMAP_THRESHOLD, largest_block);
  mallopt(M_TRIM_THRESHOLD, 4 * largest_block);
  share_one_heap();
}

void return_free_memory() { malloc_trim(0); }

#else

void share_one_heap() {}
void hold_on_to_free_memory() {}
void return_free_memory() {}

#endif

}  // namespace wf
