/*
 * Brings the game up behind a logo and then leaves for the main menu or the choice of a language.
 * StartUp works in stages: first the saves and listeners, then the services, then the ads, then
 * the departure, with timers spacing the last three. On Android the services also wait for the
 * assets to be copied. The desktop build skips the logo and runs the stages almost at once.
 */
#include "app/start_up.hpp"

#include "app/dev/overlay.hpp"
#include "core/helpers/log.hpp"
#include "core/packs/downloader.hpp"
#include "core/progress/trains_data.hpp"
#include "core/rooms/background.hpp"
#include "core/saves/version.hpp"
#include "core/sound/sound_control.hpp"
#include "core/touch/dispatcher.hpp"
#include "hub/return_button.hpp"
#include "interface/buttons/button.hpp"
#include "interface/dialogs/dialog.hpp"
#include "platform/services/outside_services.hpp"
#include "services/ads/ad_screen.hpp"
#include "services/ads/mediation.hpp"
#include "services/age_gate/age_request.hpp"
#include "services/analytics/ad_counter.hpp"
#include "services/analytics/session.hpp"
#include "services/billing.hpp"
#include "services/promotion/promotion.hpp"

namespace wf {
namespace {

constexpr std::string_view first_start_marker = "first_start.txt";
constexpr int frames_between_steps = 10;
constexpr double seconds_between_first_steps = 3;

void prepare_services(World& world) {
  world.platform().device.keep_awake();
  // The returned states are dropped: the calls matter only for what asking for a state does, and
  // they come before the other start objects are created.
  world.state<Saves>();
  world.state<TrainsData>();
  world.state<Installation>();
}

void ask_before_quitting(World& world) {
  // Nothing opens while buttons are frozen or another dialog is up, so repeated requests to quit
  // do not stack dialogs.
  if (!btn_frozen(world) && !world.exists<obj_dlg>()) open_dialog(world, DialogKind::exit);
}

/// Plays the logo, makes the services in their order, and leads on to the town or the choice of a language.
class StartUp final : public GameObject {
 public:
  static constexpr std::string_view known_as = "obj_start";

 private:
  void on_create() override {
    dlog(world(), "[DEBUG]: OBJ_START CREATE");
    prepare_services(world());
    create<ConsentListener>();
    create<BannerCounter>();
    create<PackDownloader>();
    if (world().desktop()) return start_at_once();

    set_sprite(builtin("spr_start_logo"));
    snd("snd_start_logo");
    // Must come before the wait below: set afterwards, it would wipe out an answer that came at
    // once, and on Android the start would never go on.
    assets_init = world().platform().build != Build::android;
    world().platform().services.await_assets_copy(Callback(this, &StartUp::take_assets));
    // Without a sprite no animation can end, so the step is taken by hand; otherwise the start
    // would hang on the logo.
    if (!sprite()) on_animation_end();
  }

  void on_animation_end() override {
    figure.hold_last_frame();
    logo_over = true;
    // On Android the logo's end and the assets' arrival can come in either order. Each notes
    // itself and checks the other, so the later one makes the services.
    if (assets_init) make_services();
  }

  void start_at_once() {
    make_services();
    // make_services has just started this timer. Left running, it would call make_ads a second
    // time.
    before_ads.stop();
    make_ads();
    // Replaces the longer wait that make_ads has just set, so the room is left after one frame.
    before_leaving.start(1);
  }

  void take_assets() {
    assets_init = true;
    // Only the marker's existence counts, not what is in it. It is written straight away, so the
    // next start finds it and uses the short waits.
    start_optimize = !world().platform().saves.exists(first_start_marker);
    if (start_optimize) write_save(world().platform(), first_start_marker, "kek");
    if (logo_over) make_services();
  }

  int wait() const { return start_optimize ? seconds(seconds_between_first_steps) : frames_between_steps; }

  void make_services() {
    create<Analytic>();
    create<Billing>();
    create<obj_mtPool>();
    create<obj_bg>({}, 0, ask_before_quitting);
    create<hub::obj_notification_controller>();
    create<MusicControl>();
    if (world().desktop()) create<obj_dev_functions>();
    before_ads.start(wait());
  }

  void make_ads() {
    before_leaving.start(wait());
    create<mediation>();
    create<PromotionScheduler>();
    if (world().platform().services.ads.serves()) create<AdScreen>();
  }

  void leave() {
    // A device set to English is not asked: the language is chosen and saved here. This has to
    // come before `must_choose` is worked out, since it can change the answer.
    if (saves().current_mod == no_language && world().platform().device.language() == "en") {
      saves().current_mod = "en";
      saves().save_settings();
    }
    const bool must_choose = saves().current_mod == no_language;
    // Recorded before the room change, so that the next room can already read it.
    world().state<LanguageChoice>().start_lang = must_choose;
    room_goto_ext(must_choose ? rm_langSel : rm_main_menu);
  }

  bool assets_init = true;
  bool start_optimize = false;  ///< an Android device's first start, which is given longer between the steps
  bool logo_over = false;
  Timer before_ads{this, &StartUp::make_ads};
  Timer before_leaving{this, &StartUp::leave};
};

void enter_start_room(World& world) {
  setup_view_start(world);
  world.create<StartUp>(ref_centre);
}

}  // namespace

void add_start_room(World& world) {
  world.add_room({.id = rm_start, .enter = enter_start_room, .background = colours::white});
}

}  // namespace wf
