#pragma once

#include <span>

#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// One kind of file under content/, and how it becomes assets.
struct SourceKind {
  /// Whether a file, named from the content root, is a source of this kind.
  bool (*matches)(const Path& file);
  /// Bakes `job.source()`. Throws SourceError at a fault. Many sources are baked at once.
  void (*bake)(Job& job);
};

/// Every kind. The first that matches a file takes it; a file that none matches is only there to be read by others.
std::span<const SourceKind> source_kinds();

}  // namespace wf::bake
