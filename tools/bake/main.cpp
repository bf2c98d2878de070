/*
 * Parses the command line, then bakes the content, draws a picture for viewing, or does both.
 * Without a subcommand it only bakes. `view` draws straight from the sources, while `sheet` and
 * `film` bake first and then read the asset tree. The three share one list of words and one set of
 * options, which works because at most one of them can be given. The exit code tells whether the
 * bake was sound, even when a picture was written.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/pipeline/bakery.hpp"
#include "bake/pipeline/files.hpp"
#include "bake/view/viewers.hpp"

namespace {

using namespace wf::bake;

/// A terminal gets one line that counts up; a log gets a line now and then.
void show_progress(int done, int total, const Path& source) {
  constexpr int log_interval = 50;
  if (isatty(STDOUT_FILENO)) {
    // The last call wipes the line again, so that the summary starts on an empty one.
    fmt::print("\r\x1b[KBaking {}/{} {}{}", done, total, source.string(), done == total ? "\r\x1b[K" : "");
  } else if (done % log_interval == 0) {
    // With 120 sources a log gets lines at 50 and 100, and none for the end.
    fmt::print("Baking {}/{}\n", done, total);
  }
  std::fflush(stdout);
}

/// Gives whether every source was sound.
bool run_bake(BakeRequest request) {
  request.kinds = source_kinds();
  // The running program's own bytes are the version, so a rebuilt baker that differs at all makes
  // every older record out of date.
  request.version = digest(read_file("/proc/self/exe").value_or(""));
  request.on_progress = show_progress;
  const auto start = std::chrono::steady_clock::now();
  const BakeReport report = bake(request);
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  // Each error begins with the file that it names, which is shown where it lies.
  for (const std::string& error : report.errors) {
    // Without a colon, find gives npos and the whole message counts as the file.
    const auto file = error.substr(0, error.find(':'));
    fmt::print(stderr, "{}{}\n", request.content.locate(file).string(), error.substr(file.size()));
  }
  fmt::print("Assets: {} sources baked, {} unchanged, {} errors, {:.1f} s\n", report.baked, report.unchanged,
             report.errors.size(), time.count());
  return report.errors.empty();
}

/// A command that makes a picture to look at. Its words end with the file to write.
CLI::App* add_viewer(CLI::App& app, const char* name, const char* usage, std::vector<std::string>& words,
                     ViewOptions& options) {
  CLI::App* viewer = app.add_subcommand(name, usage);
  viewer->add_option("words", words, usage)->required();
  viewer->add_option("--scale", options.scale, "Size, 1 being the game's")->check(CLI::PositiveNumber);
  viewer->add_option("--skin", options.skin, "The skin to wear");
  viewer->add_flag("--guides", options.guides, "Show origins, or a grid and the pivots");
  // The callback runs during parsing and writes through the reference, so the options must outlive
  // the parse.
  viewer->add_option_function<std::array<double, 4>>(
      "--box", [&options](const std::array<double, 4>& box) { options.box = Box::at(box[0], box[1], box[2], box[3]); },
      "Show only x y width height");
  return viewer;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Turns Wheelford's content into its assets, and shows the results.");
  std::vector<Path> content{"content", "build/generated"};
  BakeRequest request{.content = content, .assets = "build/assets"};
  app.add_option("--content", content, "The folders of sources: the project's own, then those that scripts write")
      ->capture_default_str();
  app.add_option("--assets", request.assets, "The baked tree")->capture_default_str();
  // One value for each --only; otherwise a subcommand's name after it would be taken as another
  // text.
  app.add_option("--only", request.only, "Bake only sources whose path holds this text")->allow_extra_args(false);
  // Lets --assets and the like follow a subcommand. Subcommands inherit this when they are added,
  // so it has to come before add_viewer.
  app.fallthrough();

  std::vector<std::string> words;
  ViewOptions options;
  CLI::App* view = add_viewer(app, "view", "FILE.svg OUT.png", words, options);
  CLI::App* sheet = add_viewer(app, "sheet", "ASSET_FOLDER... OUT.png", words, options);
  CLI::App* film = add_viewer(app, "film", "SKELETON ANIMATION OUT.png", words, options);
  view->add_option("--id", options.id, "Show only this element");
  sheet->add_option("--cell", options.cell, "The longest side of an entry")->check(CLI::PositiveNumber);
  film->add_option("--frames", options.frames, "How many frames to show");
  app.require_subcommand(0, 1);

  CLI11_PARSE(app, argc, argv);
  // The option fills only the vector, so the tree is made anew from the folders that were really
  // asked for.
  request.content = ContentTree(content);
  // Each viewer requires its words, so an empty list means that no subcommand was given.
  if (words.empty()) return run_bake(request) ? EXIT_SUCCESS : EXIT_FAILURE;

  const Path output = words.back();
  words.pop_back();
  if (output.extension() != ".png" || words.empty() || (*view && words.size() != 1) || (*film && words.size() != 2)) {
    throw std::runtime_error("expected " + app.get_subcommands().front()->get_description());
  }
  // A viewer that bakes keeps to the art unless --only says otherwise.
  if (request.only.empty()) request.only = {"art/"};
  const bool sound = *view || run_bake(request);
  // A path below the asset tree wins over the same words taken as a path of their own.
  const Path skeleton = exists(request.assets / words[0]) ? request.assets / words[0] : Path(words[0]);
  write_file(output, encode_png(*view    ? view_drawing(request.content, words[0], options)
                                : *sheet ? contact_sheet(request.assets, {words.begin(), words.end()}, options)
                                         : film_strip(skeleton, words[1], options)));
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
