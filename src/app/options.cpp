/*
 * Turns a command line into Options for three programs and runs the chosen one. run_program first
 * parses, starting from defaults that depend on the program, then checks for the assets, and only
 * then calls the body. The readers for single options throw a runtime_error with a readable
 * message, which passes through the parser and is printed in run_program. Whether the options were
 * complete by then decides the exit code.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/device/locale.hpp"
#include "platform/device/memory.hpp"
#include "platform/files/files.hpp"
#include "platform/number_text.hpp"

namespace wf {
namespace {

constexpr int failed = 1;
constexpr int misused = 2;
constexpr int smallest_side = 64;
constexpr int largest_side = 8192;

struct Title {
  const char* name;
  const char* purpose;
};

Title title_of(Program program) {
  if (program == Program::game) return {"wheelford", "A town of vehicles for small children."};
  if (program == Program::driver) return {"wheelford-drive", "Plays Wheelford from a script, with no window."};
  return {"wheelford-bench", "Measures how fast and how lean Wheelford is."};
}

PixelSize read_size(const std::string& text) {
  const auto side = [&](std::string_view digits) {
    const auto pixels = number_in<int>(digits);
    // Both bounds are allowed: 64 and 8192 pass, 63 and 8193 are refused, as is text that is no
    // number.
    if (pixels && *pixels >= smallest_side && *pixels <= largest_side) return *pixels;
    throw std::runtime_error(
        fmt::format("--size: \"{}\" is not WxH with sides of {} to {}", text, smallest_side, largest_side));
  };
  const std::size_t cross = text.find('x');
  // "800x600" gives 800 and 600. With no x, `cross` is npos, and adding 1 would wrap round to 0,
  // so "800" would be read as 800x800. The check passes an empty second side instead.
  return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

std::uint64_t read_seed(const std::string& text) {
  if (const auto seed = number_in<std::uint64_t>(text)) return *seed;
  throw std::runtime_error(fmt::format("--seed: \"{}\" is not a whole number from 0 up", text));
}

std::string read_language(const std::string& text) {
  if (const auto code = language_of_locale(text)) return *code;
  throw std::runtime_error(fmt::format("--lang: \"{}\" is not a language code", text));
}

std::filesystem::path read_save_folder(Program program, const std::string& text) {
  const SaveFolderCheck check = check_save_folder(text);
  // The two answers weigh differently: a folder that cannot be used stops the program, while one
  // that is only read-only gets a warning and is still accepted.
  if (!check.usable)
    throw std::runtime_error(fmt::format("--save-dir: \"{}\" cannot hold saves: {}", text, check.reason));
  if (!check.writable) {
    fmt::print(stderr, "{}: {}: {}; the game plays from the saves in it, and keeps nothing new\n",
               title_of(program).name, text, check.reason);
  }
  return text;
}

Options defaults_of(Program program) {
  Options options;
  options.launch.project = project_folder();
  // Only the game takes its saves, language and seed from the machine. The other programs keep the
  // values that Launch starts with until an option sets them, so their seed does not change from
  // run to run by itself.
  if (program == Program::game) {
    options.launch.saves = default_save_folder();
    options.launch.language = system_language();
    options.launch.seed = std::random_device()();
  }
  return options;
}

/// Empty when only help was asked for.
std::optional<Options> parse(Program program, std::span<const char* const> arguments) {
  // The defaults go in before parsing, and an option that is not given leaves its default alone.
  // The callbacks below write through references to this local, so it must outlive the call to
  // parse.
  Options options = defaults_of(program);
  Launch& launch = options.launch;
  CLI::App parser(title_of(program).purpose, title_of(program).name);
  using Text = const std::string&;
  // Wraps the parser's function options so that each value reaches `take` as text and is converted
  // there. An exception from `take` leaves the parser and ends up in run_program.
  const auto option = [&](const char* name, const char* value, const char* help,
                          const std::function<void(Text)>& take) {
    return parser.add_option_function<std::string>(name, take, help)->option_text(value);
  };

  option("--save-dir", "DIR", "Where saves and logs go",
         [&](Text text) { launch.saves = read_save_folder(program, text); });
  option("--assets", "DIR", "The baked assets", [&](Text text) { launch.assets = text; });
  option("--services", "FILE", "JSON settings of the outside services",
         [&](Text text) { launch.services = ServiceSettings::load(text); });
  option("--size", "WxH", "The window's size", [&](Text text) { launch.size = read_size(text); });
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  option("--lang", "CODE", "The device's language", [&](Text text) { launch.language = read_language(text); });
  option("--seed", "N", "The random seed", [&](Text text) { launch.seed = read_seed(text); });
  auto* dev = parser.add_flag_callback(
      "--dev", [&] { launch.build = Build::desktop; }, "Editors, overlays and cheat keys");
  // The check lets through just two names, so whatever is not "ios" here is "android". The option
  // excludes --dev because both set launch.build.
  option("--platform", "ios|android", "Behave as that phone's build does",
         [&](Text text) { launch.build = text == "ios" ? Build::ios : Build::android; })
      ->check(CLI::IsMember({"ios", "android"}))
      ->excludes(dev);
  if (program == Program::driver) {
    parser.add_option("script", options.script, "One command a line; standard input by default")
        ->check(CLI::ExistingFile);
  }
  if (program == Program::game) {
    parser.add_flag("--announce-rooms", options.announce_rooms, "Print each room's name as its first picture shows");
  }
  if (program == Program::bench) {
    parser.add_option("measures", options.measures, "Rows of the table, launch, traffic or changes; all by default");
  }

  try {
    // The span still begins with the program's own name, which CLI11 expects as the first
    // argument.
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports a request for help by throwing, though it is no mistake. Catching it here and
    // returning nothing lets run_program finish with code 0; other parsing errors go on to its
    // handler.
    fmt::print("{}", parser.help());
    return {};
  }
  return options;
}

void require_assets(const std::filesystem::path& folder) {
  // The presence of "fonts" alone stands for the whole baked set; nothing else in the folder is
  // looked at.
  if (Folder(folder).exists("fonts")) return;
  throw std::runtime_error(fmt::format("there are no baked assets in {} (./play bakes them)", folder.string()));
}

}  // namespace

int run_program(Program program, std::span<const char* const> arguments, int (*body)(const Options&)) {
  share_one_heap();
  // Declared outside the try so that the handler can see how far things got.
  std::optional<Options> options;
  try {
    options = parse(program, arguments);
    if (!options) return 0;
    require_assets(options->launch.assets);
    return body(*options);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}: {}\n", title_of(program).name, fault.what());
    // Still empty means that parse threw, as for "--size 10x10", which gives 2. Once it is filled,
    // the fault came from the assets check or the body, which gives 1.
    return options ? failed : misused;
  }
}

}  // namespace wf
