#include "builtin/common/misc_helpers/strings.h"
#include "headless/engine.h"
#include "headless/mapgen/schematic.h"
#include "tests/mods/default/default_game.h"

// One pass over everything that the game registers, as a content mistake shows nowhere else: a recipe,
// a drop or a decoration that names what no mod registers is simply never used.
namespace keldra::default_ {
namespace {

using testing::IsEmpty;

/// Collects the names that lead nowhere, each with the place where it stands.
class NameCheck {
 public:
  explicit NameCheck(const Core& core) : core_(core) {}

  /// An item, an alias of one, or "group:a,b" where each group has a member. A recipe may well ask for
  /// a combination that no item has yet.
  void item(std::string_view where, Name name) { check(where, name, core_.registered_items); }
  void node(std::string_view where, Name name) { check(concat(where, ": node"), name, core_.registered_nodes); }
  /// A world without biomes has none of the names that decorations of other map generators use.
  void biome(std::string_view where, std::string_view name) {
    if (core_.registered_biomes.size() == 0 || core_.registered_biomes[name]) return;
    dangling.push_back(concat(where, ": biome ", name));
  }

  Strings dangling;

 private:
  void check(std::string_view where, Name name, const ItemMap& registry) {
    if (!name.empty() && !resolves(name, registry)) dangling.push_back(concat(where, ": ", name));
  }

  static bool resolves(Name name, const ItemMap& registry) {
    constexpr std::string_view prefix = "group:";
    if (!name.str().starts_with(prefix)) return registry[name] != nullptr;
    return std::ranges::all_of(split(name.str().substr(prefix.size()), ","), [&](const std::string& group) {
      return std::ranges::any_of(registry, [&](const ItemDef* def) { return def->group(Name(group)) != 0; });
    });
  }

  const Core& core_;
};

void check_recipes(NameCheck& check, const headless::RecipeBook& book) {
  for (const auto& [info, replacements] : book.all_recipes()) {
    const std::string where = concat("recipe of ", info.output.get_name());
    check.item(where, info.output.get_name());
    for (const Name item : info.items) check.item(where, item);
    for (const Replacement& replacement : replacements) {
      check.item(where, replacement.ingredient);
      check.item(where, replacement.leaves.get_name());
    }
  }
}

void check_drops(NameCheck& check, const Core& core) {
  for (const ItemDef* def : core.registered_nodes) {
    if (!def->drop.has_value()) continue;
    const std::string where = concat("drop of ", *def->name);
    check.item(where, def->drop->item.get_name());
    if (!def->drop->table || !def->drop->table->items.has_value()) continue;
    for (const DropEntry& entry : *def->drop->table->items) {
      for (const ItemStack& item : entry.items) check.item(where, item.get_name());
    }
  }
}

void check_world_generation(NameCheck& check, const Core& core) {
  for (const auto& [alias, target] : core.registered_aliases) check.item(concat("alias ", alias), target);
  for (const auto& [name, biome] : core.registered_biomes) {
    const std::string where = concat("biome ", name);
    for (const Name node : {biome.node_dust, biome.node_top, biome.node_filler, biome.node_stone, biome.node_water_top,
                            biome.node_river_water, biome.node_riverbed, biome.node_dungeon, biome.node_dungeon_alt,
                            biome.node_dungeon_stair}) {
      check.node(where, node);
    }
    for (const Name node : biome.node_cave_liquid) check.node(where, node);
  }
  for (const auto& [id, ore] : core.registered_ores) {
    const std::string where = concat("ore ", id, " of ", ore.ore);
    check.node(where, ore.ore);
    for (const Name node : ore.wherein) check.node(where, node);
    for (const std::string& biome : ore.biomes) check.biome(where, biome);
  }
  for (const auto& [name, decoration] : core.registered_decorations) {
    const std::string where = concat("decoration ", name);
    for (const Names* nodes : {&decoration.place_on, &decoration.spawn_by, &decoration.decoration}) {
      for (const Name node : *nodes) check.node(where, node);
    }
    for (const std::string& biome : decoration.biomes) check.biome(where, biome);
    if (decoration.deco_type != DecorationType::schematic) continue;
    for (const auto& entry : headless::Schematic::read(decoration.schematic).palette) {
      check.node(concat(where, " in ", decoration.schematic.filename().string()), Name(entry.name));
    }
  }
}

TEST(Content, NamesOnlyWhatIsRegistered) {
  for (const char* generator : {"v7", "v6"}) {
    Scenario game({.settings = {{"mg_name", generator}}});
    NameCheck check(game.core());
    check_recipes(check, game.engine().recipes);
    check_drops(check, game.core());
    check_world_generation(check, game.core());
    EXPECT_THAT(check.dangling, IsEmpty()) << "with the map generator " << generator;
  }
}

}  // namespace
}  // namespace keldra::default_
