/*
 * Runs a Host without a window on a simulated device, and collects what is noted in the journals
 * into one list. The saves, the device, the frame count and that list outlive a restart; the Host
 * is made anew.
 */
#include "platform/headless/headless_platform.hpp"

#include <utility>

#include "platform/host.hpp"

namespace wf {

HeadlessPlatform::HeadlessPlatform(Launch launch) : launch_(std::move(launch)), device_(launch_, recorder()) {
  // The new folder's path is put into the launch settings, so that each restart finds the same
  // saves.
  if (launch_.saves.empty()) launch_.saves = temporary_saves_.emplace().path();
  restart();
}

HeadlessPlatform::~HeadlessPlatform() = default;

const Platform& HeadlessPlatform::platform() const { return host_->platform(); }

void HeadlessPlatform::count_frame(double seconds) {
  ++frame_;
  device_.clock += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void HeadlessPlatform::restart() {
  // The old Host goes before the new one opens the same saves.
  host_.reset();
  device_.has_quit = false;
  host_ = std::make_unique<Host>(launch_, device_, silence_, recorder());
  platform().saves.durable = !temporary_saves_;
}

std::vector<std::string> HeadlessPlatform::names(Happening::Type type) const {
  std::vector<std::string> found;
  for (const Recorded& happening : happenings_) {
    if (happening.type == type) found.push_back(happening.name);
  }
  return found;
}

Journal HeadlessPlatform::recorder() {
  return Journal([this](const Happening& happening) { happenings_.push_back({happening, frame_}); });
}

}  // namespace wf
