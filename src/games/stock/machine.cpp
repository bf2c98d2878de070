/*
 * Picks the vehicle's drawing and its departure animation, holds it still at the dock while items
 * are loaded, and sends it off. Creation shows the skeleton, freezes it and measures the contour
 * that later drops are tested against. The ends of animations go to the controller until the
 * vehicle drives off, and to the base class from then on.
 */
#include "games/stock/machine.hpp"

#include <fmt/format.h>

#include "campaigns/railway/voices.hpp"
#include "core/art/measuring.hpp"
#include "core/helpers/log.hpp"
#include "core/progress/railway_stages.hpp"
#include "games/stock/controller.hpp"

namespace wf::stock {
namespace {

constexpr std::string_view storage_drive_off = "storage_action";
/// What every rolling stock's drawing starts with, and drives off with where it has nothing of the warehouse's own.
constexpr std::string_view first_animation = "action";
constexpr std::string_view first_grow_step = "action_stock_0";

VehicleEntry undrawn_vehicle(const std::string& name) {
  return {.name = name,
          .skeleton = fmt::format("trains_game/transport/animations/{}_garage.json", name),
          .contour = fmt::format("trains_game/transport/puzzle/{}/spr_c_{}_0.png", name, name)};
}

}  // namespace

// The fallback entry is built from the member, since the parameter has already been moved from.
// This relies on machine_name being declared before undrawn, as members are initialised in order
// of declaration.
LoadedVehicle::LoadedVehicle(WarehouseController* game, std::string machine_name)
    : machine_name(std::move(machine_name)), game(game), undrawn(undrawn_vehicle(this->machine_name)) {}

VehicleStage LoadedVehicle::staging() const {
  const VehicleEntry* listed = railway_vehicle(world(), machine_name);
  // A catalogue entry without a skeleton counts as missing, and the fallback's file names are
  // used.
  const VehicleEntry* entry = listed && !listed->skeleton.empty() ? listed : &undrawn;
  std::string leaving(storage_drive_off);
  if (ckstage(world(), 2, 2)) leaving = "storage_kostil_action";
  if (ckstage(world(), 6, 10)) leaving = "storage_action_1";
  // The name chosen for the stage is checked against the skeleton that will be shown, so a drawing
  // without it leaves with the general animation.
  if (!Figure(wf::loadSprite(world(), entry->skeleton)).has_animation(leaving)) leaving = first_animation;
  return {.vehicle = entry, .drive_off_animation = std::move(leaving)};
}

void LoadedVehicle::on_create() {
  show_skeleton();
  figure.play(storage_drive_off);
  figure.speed = 0;
  figure.frame = 0;
  if (game->dev_mode) {
    std::string names;
    for (const std::string_view slot : figure.slots()) names += fmt::format("{}\n", slot);
    sd(world(), "Slots list:", fmt::format("{}\n\n{}{}", std::string(21, '='), names, std::string(19, '=')));
  }
  // A vehicle that grows its load waits in its first growth step instead, also at speed 0.
  if (figure.has_animation(first_grow_step)) set_animation(first_grow_step, 0);
  contour_box = get_anim_dim(loadSprite(vehicle().contour, "spr_countor_transport"), rest_pose);
}

std::optional<Vec2> LoadedVehicle::slot_place(std::string_view slot) const {
  const auto& markers = vehicle().markers;
  const auto found = markers.find(slot);
  // Markers are relative to the vehicle and unscaled: at (100, 50) with a scale of 2, a marker at
  // (10, 20) gives (120, 90).
  return found == markers.end() ? std::nullopt : std::optional(pos + found->second * scale);
}

void LoadedVehicle::set_animation(std::string_view animation, double speed) {
  figure.play(animation);
  figure.speed = speed;
}

void LoadedVehicle::show_slot(const std::string& slot, double shown) {
  // Remembered here because slot_shown answers from this map and not from the figure.
  shown_slots[slot] = shown;
  figure.set_slot_colour(slot, colours::white, shown);
}

double LoadedVehicle::slot_shown(const std::string& slot) const {
  const auto found = shown_slots.find(slot);
  return found == shown_slots.end() ? 1 : found->second;
}

void LoadedVehicle::set_off() {
  sndPlay(fmt::format("trains_game/sounds/{}", get_snd_engine_car(world())));
  drive_off({game.get(), &WarehouseController::finish});
}

void LoadedVehicle::on_animation_end() {
  if (driving_off()) return StageVehicle::on_animation_end();
  game->machine_animation_ended(figure.animation());
}

}  // namespace wf::stock
