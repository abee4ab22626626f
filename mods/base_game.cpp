/*
 * Chooses the mods to use, installs all of them, and only then loads them one by one in load
 * order. While a mod loads, its load function receives this BaseGame, through which it can
 * construct and publish its object. Destruction drops those objects from the last to the first.
 */
#include "mods/base_game.h"

#include <algorithm>

#include "mods/load_order.h"

namespace keldra {
namespace {

std::vector<const ModRow*> choose_mods(const Strings& without) {
  const auto is_left_out = [&](std::string_view name) { return std::ranges::find(without, name) != without.end(); };
  for (const std::string& name : without) {
    const bool is_known = std::ranges::any_of(load_order(), [&](const ModRow& row) { return row.name == name; });
    if (!is_known && name != "all") fail("There is no mod named \"{}\"", name);
  }

  std::vector<const ModRow*> chosen;
  const auto is_chosen = [&](Name name) { return std::ranges::find(chosen, name, &ModRow::name) != chosen.end(); };
  for (const ModRow& row : load_order()) {
    // Needs are looked up among the mods chosen so far, so load_order must list them first.
    // Leaving one mod out thereby drops those that need it, also through others.
    if (!is_left_out("all") && !is_left_out(row.name) && std::ranges::all_of(row.needs, is_chosen))
      chosen.push_back(&row);
  }
  return chosen;
}

}  // namespace

BaseGame::BaseGame(Core& core, const Strings& without) : core(core) {
  const std::vector<const ModRow*> chosen = choose_mods(without);
  const std::filesystem::path folder = KELDRA_MODS_FOLDER;
  for (const ModRow* row : chosen) core.mods.install(row->name, folder / row->name.str());
  for (const ModRow* row : chosen) core.mods.load(row->name, [&] { row->load(*this); });
}

BaseGame::~BaseGame() {
  while (!loaded_.empty()) loaded_.pop_back();
}

void* BaseGame::find(std::type_index type) const {
  const auto found = std::ranges::find(loaded_, type, &Loaded::type);
  return found == loaded_.end() ? nullptr : found->mod.get();
}

}  // namespace keldra
