#pragma once

#include <string>

#include "hub/map/service.hpp"

namespace wf::hub {

/// What a car is about besides driving: parking, or one of the steps through a service.
struct Role {
  enum class Kind {
    none,
    parked,    ///< has a parking place to itself
    entering,  ///< on its way into a queue, whose entrances are closed behind it
    in_queue,
    waiting,  ///< at the front of the queue, until the child taps the label
    called,   ///< on its way from there to the action point
    inside,   ///< at the action point, for as long as the service's game lasts
  };

  Kind kind = Kind::none;
  Service service = Service::service;
  std::string place;  ///< of a parked car

  bool operator==(const Role&) const = default;
  bool is(Kind wanted, Service at) const { return kind == wanted && service == at; }
};

}  // namespace wf::hub
