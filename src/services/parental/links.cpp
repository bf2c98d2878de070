/*
 * Sends the player to pages outside the game through one store call that tells whether the page
 * opened.
 */
#include "services/parental/links.hpp"

#include "core/helpers/log.hpp"
#include "interface/dialogs/dialog.hpp"
#include "platform/services/outside_services.hpp"

namespace wf {
namespace {

bool open_page(World& world, Page page) { return world.platform().services.store.open_page(page); }

}  // namespace

void scr_privacy(World& world) {
  sd(world, "PRIVACY");
  open_page(world, Page::privacy);
}

void scr_terms(World& world) {
  sd(world, "TERMS");
  open_page(world, Page::terms);
}

void scr_rate(World& world) {
  // Dialogs close before the page is asked for, so they are gone even if it fails to open.
  close_dialogs(world);
  if (open_page(world, Page::store)) world.state<Saves>().setting.store(keys::rate, 1);
}

void open_other_games(World& world) { open_page(world, Page::developer); }

void leave_feedback(World& world) {
  close_dialogs(world);
  open_page(world, Page::feedback);
}

}  // namespace wf
