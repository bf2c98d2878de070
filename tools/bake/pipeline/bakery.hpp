#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bake/pipeline/content.hpp"
#include "bake/source_kinds.hpp"

namespace wf::bake {

struct BakeRequest {
  ContentTree content;
  Path assets;
  std::span<const SourceKind> kinds;
  /// Stands for the baker's own code: when it changes, everything is baked again.
  std::string version;
  /// If any are given, only sources whose path holds one of these texts are baked, and those that read them.
  std::vector<std::string> only;
  std::function<void(int done, int total, const Path& source)> on_progress;
};

struct BakeReport {
  int baked = 0;
  int unchanged = 0;
  std::vector<std::string> errors;
};

/// Brings the asset tree up to date. A faulty source keeps its earlier assets and does not stop the others.
BakeReport bake(const BakeRequest& request);

}  // namespace wf::bake
