#pragma once

#include "games/common/lever/tracing_controller.hpp"

namespace wf::city_games {

/// The developer's room for trying out the lever: one way after another, for ever.
class obj_test_tracing final : public GameObject {
 private:
  void on_create() override {
    controller = create<obj_tracing_controller>({}, 0, any_way());
    controller->on_lever_done = {this, [this] { controller->hide_lever(); }};
    controller->on_lever_gone = {this, &obj_test_tracing::next_way};
    controller->show_lever();
  }

  void next_way() {
    controller->replace_way(any_way());
    controller->show_lever();
  }
  int any_way() const { return random().whole(1, lever_ways); }

  Ref<obj_tracing_controller> controller;
};

}  // namespace wf::city_games
