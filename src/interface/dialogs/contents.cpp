/*
 * Fills a dialog frame with its buttons, texts and pictures, and holds the actions behind the
 * buttons. get_dialog() picks the content by the frame's kind, and Furnisher creates each element
 * at its row of the layout tables, moved and scaled to the current camera. The finished list goes
 * back to the frame.
 */
#include "interface/dialogs/contents.hpp"

#include "core/progress/town.hpp"
#include "interface/dialogs/dev/layout_handle.hpp"
#include "interface/dialogs/layout.hpp"
#include "interface/language/language_room.hpp"
#include "interface/text/shared_texts.hpp"

namespace wf {
namespace {

void scr_yes_exit(World& world) {
  close_dialogs(world);
  world.platform().device.quit();
}

void scr_def_lang(World& world) { choose_language(world, "en"); }

// Offline, it only shows the notice. Online, the dialogs close only if the control reports that
// the retry was taken up; otherwise they stay open for another try.
void scr_retry_download(World& world) {
  const auto control = world.find<lang_control>();
  if (!control) return;
  if (!world.platform().device.online()) {
    for (obj_dlg& dialog : world.all<obj_dlg>()) dialog.toast_no_network();
  } else if (control->retry_download()) {
    close_dialogs(world);
  }
}

/// Puts the elements of one dialog where the layout tables say.
class Furnisher {
 public:
  enum class Width { usual, wide };

  explicit Furnisher(obj_dlg& frame) : frame_(frame), world_(frame.world()) {}

  // Takes the action by value, so the button keeps its own copy of a link. An empty one is not
  // wrapped and leaves the button's action unset.
  void button(int row, Width width, SharedText label, std::function<void(World&)> use) {
    const Sprite plate = width == Width::wide ? loadSprite(world_, "UI/dlg/btn_l_size.png", "spr_btn_long")
                                              : loadSprite(world_, "UI/dlg/btn_m_size.png");
    const auto made = place<obj_dlg_btn>({LayoutTable::buttons, row}, 1, plate);
    made->spr = spr_text(world_, label);
    made->btn_auto_align = false;
    if (use) made->action = {&frame_, [&world = world_, use = std::move(use)] { use(world); }};
  }
  void text(int row, SharedText words) { place<obj_dlg_text>({LayoutTable::texts, row}, 2, spr_text(world_, words)); }
  void picture(int row, std::string_view path, std::string_view name) {
    place<obj_dlg_pic>({LayoutTable::pictures, row}, 3, loadSprite(world_, path, name));
  }

  // Empties the collection, so it is called once, after the last element.
  std::vector<Ref<Instance>> take() { return std::move(made_); }

 private:
  template <class Element>
  Ref<Element> place(LayoutRow row, double layer, const Sprite& sprite) {
    const Placement stage = dialog_stage(world_);
    // Table places are counted around ref_centre; subtracting it makes them relative to the stage.
    // A row without a place lands in the middle of the screen.
    const Vec2 place = world_.state<DialogLayout>().position(row).value_or(ref_centre);
    auto element = world_.create<Element>(stage.to_room(place - ref_centre), frame_.depth - layer, sprite);
    element->scale = stage.scale;
    made_.emplace_back(element);
    // The handle gets the same row and stage, so it can turn a dragged place back into a table
    // entry. It joins the list to be handed over with its element.
    if (world_.desktop()) made_.emplace_back(world_.create<LayoutHandle>({}, 0, *element, row, stage));
    return element;
  }

  obj_dlg& frame_;
  World& world_;
  std::vector<Ref<Instance>> made_;
};

}  // namespace

Placement dialog_stage(World& world) {
  const double zoom = world.in_room(rm_main_menu) ? world.state<TownZoom>().menu_zoom_size : 1;
  return {world.camera.centre(), both(zoom)};
}

// Row numbers count separately in each table, and no row serves two dialogs, so moving one element
// leaves the other dialogs alone.
std::vector<Ref<Instance>> get_dialog(obj_dlg& frame) {
  using enum Furnisher::Width;
  const DialogLinks& links = frame.world().state<DialogLinks>();
  Furnisher add(frame);
  switch (frame.name) {
    case DialogKind::no_inet:
      add.button(3, wide, SharedText::ok, close_dialogs);
      add.text(2, SharedText::no_internet);
      add.picture(1, "UI/dlg/spr_dlg5_6.png", "no_inet");
      break;
    case DialogKind::exit:
      add.button(2, wide, SharedText::ok, scr_yes_exit);
      add.text(1, SharedText::exit);
      break;
    case DialogKind::rate_us:
      add.button(0, usual, SharedText::rate_us, links.scr_rate);
      add.button(1, wide, SharedText::leave_feedback, links.leave_feedback);
      add.text(0, SharedText::like_game_rate_it);
      add.picture(0, "UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic");
      break;
    case DialogKind::start_lang:
      add.button(4, usual, SharedText::retry_download, scr_retry_download);
      add.button(5, usual, SharedText::start_en_language, scr_def_lang);
      add.button(6, usual, SharedText::select_another_language, close_dialogs);
      add.text(3, SharedText::no_internet_wide);
      add.picture(2, "UI/dlg/spr_dlg5_6.png", "no_inet");
      break;
  }
  return add.take();
}

}  // namespace wf
