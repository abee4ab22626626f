// One fuzz target over every reader of outside text. The first byte picks the reader; the rest is its
// input. Each reader must answer, or refuse with its own error, for any bytes at all.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "builtin/common/misc_helpers/formspec.h"
#include "builtin/common/misc_helpers/positions.h"
#include "builtin/common/misc_helpers/strings.h"
#include "builtin/common/serialize.h"
#include "engine/item_stack.h"
#include "headless/mapgen/schematic.h"
#include "runtime/error.h"
#include "tests/common/tables.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

// A value that a reader gave must come back whole through the writer.
void read_serialized(std::string_view text) {
  for (const bool safe : {false, true}) {
    const Document first = deserialize(text, safe);
    if (first.value.is_nil()) continue;
    const std::string again = serialize(first.value);
    if (!same_shape(first.value, deserialize(again).value)) {
      std::fprintf(stderr, "deserialized value does not survive serialize: %s\n", again.c_str());
      __builtin_trap();
    }
  }
}

void read_item_string(std::string_view text) {
  const ItemStack stack(text);
  const ItemStack again(stack.to_string());
  if (again.to_string() != stack.to_string()) {
    std::fprintf(stderr, "item string does not round-trip: %s\n", stack.to_string().c_str());
    __builtin_trap();
  }
}

void read_positions(std::string_view text) {
  if (const auto pos = string_to_pos(text)) {
    if (string_to_pos(pos_to_string(*pos)) != pos) {
      std::fprintf(stderr, "position does not round-trip: %s\n", pos_to_string(*pos).c_str());
      __builtin_trap();
    }
  }
  (void)string_to_area(text);
  (void)string_to_area(text, Vector{1, 2, 3});
  const Strings words = split_words(text);
  if (words.size() >= 3) {
    for (const auto& reference : {std::optional<Vector>{}, std::optional<Vector>{{-5, 0.5, 1e9}}}) {
      const auto pos = parse_coordinates(words[0], words[1], words[2], reference);
      if (pos && !(std::isfinite(pos->x) && std::isfinite(pos->y) && std::isfinite(pos->z))) {
        std::fprintf(stderr, "coordinates are not finite\n");
        __builtin_trap();
      }
    }
  }
}

void read_form_events(std::string_view text) {
  (void)explode_table_event(text);
  (void)explode_textlist_event(text);
  (void)explode_scrollbar_event(text);
}

void read_schematic(std::string_view text) {
  try {
    (void)headless::Schematic::parse(text);
  } catch (const Error&) {
    // A clear refusal is the answer for what is no schematic.
  }
}

// A callback that raises an error is a fault of the game, whatever the player typed.
void expect_no_mod_error(const Strings& printed) {
  for (const std::string& line : printed) {
    if (!line.starts_with("error: mod ")) continue;
    std::fprintf(stderr, "%s\n", line.c_str());
    __builtin_trap();
  }
}

// One game for all chat lines, typed by a player with every privilege and by one with none.
Scenario& chat_game() {
  static Scenario game({.server = true});
  static const bool ready = [] {
    for (const char* line : {"join admin", "/grant admin all", "join guest", "/revoke guest all"}) {
      expect_no_mod_error(game.run(line));
    }
    return true;
  }();
  (void)ready;
  return game;
}

void read_chat_line(std::string_view text) {
  const bool as_admin = !text.empty() && (static_cast<unsigned char>(text.front()) & 1U) != 0;
  if (!text.empty()) text.remove_prefix(1);
  std::string line(text.substr(0, text.find_first_of("\r\n")));
  if (!line.starts_with('/')) line.insert(0, "say ");
  Scenario& game = chat_game();
  expect_no_mod_error(game.run(as_admin ? "as admin" : "as guest"));
  expect_no_mod_error(game.run(line));
  expect_no_mod_error(game.run("step 0.1"));
}

// The files that mods keep in the world folder, damaged in any way.
void read_world_file(std::string_view text) {
  static const char* const names[] = {"beds_spawns", "beds_player_spawns", "homes"};
  const auto which = text.empty() ? 0 : static_cast<unsigned char>(text.front()) % std::size(names);
  if (!text.empty()) text.remove_prefix(1);
  Scenario game({.world_files = {{names[which], std::string(text)}}});
  expect_no_mod_error(game.run("/home"));
  expect_no_mod_error(game.run("respawn"));
  game.restart();
}

}  // namespace
}  // namespace keldra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldra;
  using Reader = void (*)(std::string_view);
  static constexpr Reader readers[] = {read_serialized, read_item_string, read_positions, read_form_events,
                                       read_schematic,  read_chat_line,   read_world_file};
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  readers[data[0] % std::size(readers)](text);
  return 0;
}
