/*
 * Opens dialogs in bare rooms and checks how they close, whether their texts fit in the listed
 * languages, and how the desktop build lets their layout be edited. Fit is judged by the opaque
 * pixels of a sprite and not by its frame, so empty margins do not count. A last test covers the
 * text sprites that shrink to a given box.
 */
#include "core/touch/screen_locker.hpp"
#include "interface/dialogs/contents.hpp"
#include "interface/text/text_sprites.hpp"
#include "interface/text/text_table.hpp"
#include "support/bare_rooms.hpp"

namespace wf {
namespace {

// Steps one frame after opening, so callers see the dialog as it is after its first frame.
Ref<obj_dlg> open(BareGame& game, DialogKind kind) {
  const auto dialog = open_dialog(game.world(), kind);
  game.wait();
  return dialog;
}

// Joining with a rectangle that lies inside changes nothing; shared edges count as inside.
bool holds(const Rect& outer, const Rect& inner) { return outer.joined(inner) == outer; }

TEST(Dialogs, EveryWayOfClosingTakesAllOfThemAndTheirLockers) {
  const std::function<void(BareGame&)> ways[] = {
      [](BareGame& game) { game.key(Key::back); },
      [](BareGame& game) {
        game.tap({20, 300});
      },
      [](BareGame& game) { game.press<obj_btn_close>(); },
      [](BareGame& game) { game.press<obj_dlg_btn>(); },
  };
  for (const auto& close : ways) {
    BareGame game(rm_main_menu);
    // Compared again at the end, so that anything left behind by either dialog shows up.
    const int before = game.stats().instances;
    open(game, DialogKind::no_inet);
    // A second dialog on top of the first: one act of closing has to take both.
    open(game, DialogKind::no_inet);
    game.tap({200, 300});  // on the frame
    EXPECT_EQ(game.world().count<obj_dlg>(), 2);
    game.tap({200, 300});
    close(game);
    EXPECT_FALSE(game.world().exists<obj_screen_locker>());
    EXPECT_EQ(game.stats().instances, before);
  }
}

TEST(Dialogs, BackKeyInTownAsksBeforeQuitting) {
  BareGame game(rm_main_menu);
  game.key(Key::back);
  const auto ok = game.await<obj_dlg_btn>(3);
  EXPECT_FALSE(game.has_quit());
  game.tap(ok->pos);
  game.wait_until([&] { return game.has_quit(); }, 10);
}

TEST(Dialogs, NoTextOutgrowsItsPlaceInAnyLanguage) {
  BareGame game(rm_main_menu);
  World& world = game.world();
  for (const char* language : {"ar", "de", "en", "es", "fa", "fr", "hi", "id", "it", "nl", "pl", "pt", "ro", "ru", "th",
                               "tr", "uk", "vi", "zh"}) {
    SCOPED_TRACE(language);
    world.state<Saves>().current_mod = language;
    for (const char* key : {"exit", "leave_feedback", "like_game", "no_internet", "other_games", "rate_it", "rate_us",
                            "yes", "privacy_policy"}) {
      // XX yields the English text. In another language, equality would mean that the translation
      // is missing; in English it is required.
      EXPECT_EQ(loc_text(world, key) == world.state<TextTable>().lookup("XX", key), language == std::string("en"))
          << key;
    }
    for (const auto kind : {DialogKind::no_inet, DialogKind::exit, DialogKind::rate_us, DialogKind::start_lang}) {
      // The text must keep 36 px away from the dialog's edges, and button labels 14 px from
      // theirs.
      const Rect inside = open(game, kind)->box().grown(-36);
      const auto text = world.find<obj_dlg_text>();
      const Rect ink = text->sprite().opaque_box().moved(text->pos);
      EXPECT_TRUE(holds(inside, ink));
      for (const obj_dlg_pic& picture : world.all<obj_dlg_pic>()) EXPECT_FALSE(picture.box().overlaps(ink));
      for (const obj_dlg_btn& button : world.all<obj_dlg_btn>()) {
        EXPECT_TRUE(holds(button.box().grown(-14), button.spr.opaque_box().moved(button.pos)));
      }
      // Closed before the next kind opens, so that the searches above find the parts of one dialog
      // only.
      close_dialogs(world);
    }
  }
}

TEST(Dialogs, MissingVoicesCannotBeDismissedAndToastSparingly) {
  BareGame game(rm_langSel);
  game.device().connected = false;
  const auto dialog = open(game, DialogKind::start_lang);
  // A tap beside the dialog closes other kinds but must leave this one open.
  game.tap({20, 300});
  EXPECT_TRUE(dialog);
  // The second press follows at once and adds no toast; after 90 more frames a press shows one
  // again.
  for (const auto& [wait, toasts] : {std::pair{0, 1}, {0, 1}, {90, 2}}) {
    game.wait(wait);
    game.press<obj_dlg_btn>();
    EXPECT_EQ(game.count(Happening::Type::toast), toasts);
  }
}

TEST(Dialogs, OnlyTheDesktopBuildEditsTheLayout) {
  for (const Build build : {Build::desktop, Build::player}) {
    const TemporaryFolder project;
    BareGame game(bare_room, {.build = build, .project = project.path()});
    open(game, DialogKind::exit);
    game.key(Key::tab);
    // The drag goes 8 px aside and 24 px up. The saved record has x back at 512 but keeps the new
    // y of 200.5.
    game.drag({512, 224.5}, {520, 200.5});  // near enough to snap back to the middle
    game.key(Key::home);
    const auto table = Folder(project.path()).read("content/data/UI/dlg/get_text_pos.json");
    if (build == Build::player) {
      // The same keys and drag leave no file in the player's build.
      EXPECT_FALSE(table);
    } else {
      EXPECT_EQ(table, "[\n  [512, 152.5],\n  [512, 200.5],\n  [512, 298.5],\n  [512, 288.5]\n]\n");
    }
  }
}

TEST(TextSprites, ShrinkToTheirBoxOrGiveUp) {
  BareGame game;
  const auto height_in = [&](double box) {
    return kav_resize(game.world(), 60, "one\ntwo", Lettering::ordinary, 500, box).get().height();
  };
  // The lower bound rules out text that is shrunk much more than the box asks for.
  EXPECT_THAT(height_in(80), testing::AllOf(testing::Le(80), testing::Gt(70)));
  // No text fits in a height of 1, so the result stays taller than its box.
  EXPECT_GT(height_in(1), 1);
}

}  // namespace
}  // namespace wf
