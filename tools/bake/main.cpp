#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/pipeline/bakery.hpp"
#include "bake/pipeline/files.hpp"

namespace {

using namespace wf::bake;

/// A terminal gets one line that counts up; a log gets a line now and then.
void show_progress(int done, int total, const Path& source) {
  constexpr int log_interval = 50;
  if (isatty(STDOUT_FILENO)) {
    fmt::print("\r\x1b[KBaking {}/{} {}{}", done, total, source.string(), done == total ? "\r\x1b[K" : "");
  } else if (done % log_interval == 0) {
    fmt::print("Baking {}/{}\n", done, total);
  }
  std::fflush(stdout);
}

/// Gives whether every source was sound.
bool run_bake(BakeRequest request) {
  request.kinds = source_kinds();
  request.version = digest(read_file("/proc/self/exe").value_or(""));
  request.on_progress = show_progress;
  const auto start = std::chrono::steady_clock::now();
  const BakeReport report = bake(request);
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", (request.content / error).string());
  fmt::print("Assets: {} sources baked, {} unchanged, {} errors, {:.1f} s\n", report.baked, report.unchanged,
             report.errors.size(), time.count());
  return report.errors.empty();
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Turns Wheelford's content into its assets, and shows the results.");
  BakeRequest request{.content = "content", .assets = "build/assets"};
  app.add_option("--content", request.content, "The folder of sources")->capture_default_str();
  app.add_option("--assets", request.assets, "The baked tree")->capture_default_str();
  app.add_option("--only", request.only, "Bake only sources whose path holds this text")->allow_extra_args(false);
  app.fallthrough();

  CLI11_PARSE(app, argc, argv);
  return run_bake(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
