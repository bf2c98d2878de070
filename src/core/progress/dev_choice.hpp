#pragma once

namespace wf {

/// What a developer's button can pick besides a room: a chapter and a stage, for the older building tables.
struct DevChoice {
  int cur_chapter = 0;
  int cur_stage = 0;
};

}  // namespace wf
