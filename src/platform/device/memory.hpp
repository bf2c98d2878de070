#pragma once

/// Fresh pages cost more than unpacking a picture into them does. So a room loads into the memory that the last one has
/// left, and only what is still free afterwards goes back to the system.
namespace wf {

/// All threads share one heap, so that what one frees another can use. The library fixes the number of heaps when a
/// second thread first asks for memory, so a program calls this before it starts any, its graphics driver's included.
void share_one_heap();
/// From now on the heap keeps whatever is freed until `return_free_memory`; all threads share it.
void hold_on_to_free_memory();
void return_free_memory();

}  // namespace wf
