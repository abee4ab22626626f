/*
 * Turns the command line into `Options`. A leading mode word is taken off first, because it
 * decides which options are declared; CLI11 then parses the rest. Plain values go straight into
 * `Options`, while those that need converting wait in `Typed` until parsing is over. Paths that
 * were not given are filled in last. Errors leave as exceptions, and only a call for help is
 * handled here.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/settings.h"
#include "runtime/error.h"

namespace keldra::app {
namespace {

namespace fs = std::filesystem;

/// The options that are not taken as they are typed.
struct Typed {
  Strings settings;
  std::optional<std::string> seed;
  std::string log_level = "action";
};

// The parser keeps references to `options` and `typed` and writes to them while it parses, so both
// must live until then. `options.mode` must already be set, since the options below the early
// return exist in play mode only.
void declare_options(CLI::App& parser, Options& options, Typed& typed) {
  parser.add_option("SCRIPT", options.script, "The lines to carry out; default: standard input")->type_name("");
  parser.add_option("--user", options.user, "Holds keldra.conf, worlds/, mods/ and games/")->type_name("DIR");
  parser.add_option("--config", options.config, "The settings file")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  // One value per `--set`; without the limit, a list option would also swallow the script in
  // `--set a=1 run.txt`.
  parser.add_option("--set", typed.settings, "A setting for this run only")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  parser.add_option("--seed", typed.seed, "Makes the run repeatable")->type_name("N");
  parser.add_option("--log", typed.log_level, "The lowest level logged; default: action")
      ->type_name("LEVEL")
      ->check(CLI::IsMember({"error", "warning", "action", "info"}));
  if (options.mode != Mode::play) return;

  parser.add_option("--world", options.play.world, "The world's folder, made when missing")->type_name("DIR");
  parser.add_flag("--server", options.play.server, "A multiplayer server, empty until `join`");
  parser.add_option("--without", options.play.without, "Leaves out a mod and those that need it, or `all`")
      ->type_name("MOD")
      ->allow_extra_args(false);
  parser.footer("`keldra menu` starts the main menu instead, and `keldra client` the client's scripting.");
}

TextMap<std::string> read_settings(const Strings& assignments) {
  TextMap<std::string> settings;
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    const std::string key = assignment.substr(0, equals);
    // Without a `=`, `key` is the whole text, so the missing sign is tested along with the key. An
    // empty value is accepted, and a later assignment to the same key wins.
    if (equals == std::string::npos || !is_valid_setting_key(key)) fail("--set: \"{}\" is not KEY=VALUE", assignment);
    settings[key] = assignment.substr(equals + 1);
  }
  return settings;
}

std::uint64_t read_seed(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::uint64_t seed = 0;
  // For an unsigned type `from_chars` takes no minus sign, so it is skipped here and applied below
  // by wrapping: -1 becomes 18446744073709551615. Empty text, trailing characters and numbers
  // beyond 64 bits fail.
  const auto [end, error] = std::from_chars(text.begin() + (negative ? 1 : 0), text.end(), seed);
  if (error != std::errc() || end != text.end()) fail("--seed: \"{}\" is not a whole number", text);
  return negative ? -seed : seed;
}

fs::path default_user_folder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "keldra";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/keldra";
  fail("neither XDG_DATA_HOME nor HOME is set: name a folder with --user");
}

void fill_in_paths(Options& options) {
  // Must come first, since the other two defaults lie inside this folder.
  if (options.user.empty()) options.user = default_user_folder();
  if (options.config.empty()) options.config = options.user / "keldra.conf";
  if (options.play.world.empty()) options.play.world = options.user / "worlds/world";
}

}  // namespace

std::optional<Options> parse_options(Strings arguments) {
  Options options;
  std::ranges::reverse(arguments);  // The parser takes them from the back.
  // After the reversal the first argument is at the back. If it names no mode it stays there for
  // the parser, which can take it as the script.
  if (const auto mode = arguments.empty() ? std::nullopt : enum_from_string<Mode>(arguments.back())) {
    options.mode = *mode;
    arguments.pop_back();
  }

  CLI::App parser("Plays Keldra on a headless engine, a line at a time.", concat("keldra ", to_string(options.mode)));
  Typed typed;
  declare_options(parser, options, typed);
  try {
    parser.parse(arguments);
  } catch (const CLI::CallForHelp& help) {
    // Prints the help; the empty result tells the caller that there is nothing to run.
    parser.exit(help);
    return std::nullopt;
  }

  options.settings = read_settings(typed.settings);
  if (typed.seed) options.seed = read_seed(*typed.seed);
  // The parser has let through only the listed level names, so each of them must also be a name of
  // `LogLevel`, or this would dereference nothing.
  options.log_level = *enum_from_string<LogLevel>(typed.log_level);
  fill_in_paths(options);
  return options;
}

}  // namespace keldra::app
