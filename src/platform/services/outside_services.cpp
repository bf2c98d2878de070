/*
 * Hands one ground to all the services, and drops the assets callback uncalled on builds other
 * than Android.
 */
#include "platform/services/outside_services.hpp"

#include <utility>

namespace wf {

OutsideServices::OutsideServices(const ServiceGround& ground)
    : packs(ground), reports(ground), remote(ground), ads(ground), store(ground), ground_(ground) {}

void OutsideServices::await_assets_copy(std::function<void()> report) {
  if (ground_.build == Build::android) ground_.answers.post(std::move(report));
}

}  // namespace wf
