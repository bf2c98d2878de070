/*
 * Builds the platform's pieces for one run, in the order in which the header declares them. That
 * order matters, since the Platform, made last, refers to the input, assets, saves and project
 * held in this same object.
 */
#include "platform/host.hpp"

#include <utility>

namespace wf {
namespace {

std::optional<WritableFolder> editable_project(const Launch& launch) {
  if (launch.build != Build::desktop || launch.project.empty()) return {};
  return WritableFolder(launch.project);
}

}  // namespace

Host::Host(const Launch& launch, Device& device, AudioDevice& audio, Journal journal)
    : settings_(launch.services),
      journal_(std::move(journal)),
      input_(launch.build == Build::desktop),
      assets_(Folder(launch.assets), Folder(launch.saves / installed_packs_folder)),
      saves_(launch.saves),
      project_(editable_project(launch)),
      text_(assets_),
      services_({settings_, launch.build, device, assets_, saves_, answers_, journal_}),
      platform_{launch.build, launch.seed, device,    input_,   assets_, saves_, project_ ? &*project_ : nullptr,
                audio,        text_,       services_, answers_, journal_} {
  // Done here, before the game is handed the platform and can start a write of its own.
  saves_.remove_abandoned_drafts();
}

}  // namespace wf
