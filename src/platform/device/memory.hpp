#pragma once

/// Fresh pages cost more than unpacking a picture into them does. So a room loads into the memory that the last one has
/// left, and only what is still free afterwards goes back to the system.
namespace wf {

/// From now on all threads share one heap, which keeps whatever is freed until `return_free_memory`.
void hold_on_to_free_memory();
void return_free_memory();

}  // namespace wf
