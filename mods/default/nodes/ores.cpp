/*
 * Registers the ores found in stone and the solid blocks of their materials. An ore goes through
 * `register_ore`, which derives its name and texture from the mineral, and a metal block through
 * `register_metal_block`. Coal and diamond blocks use `register_block` directly, and the mese
 * block is built by hand because it needs light added before it is registered.
 */
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

// `mineral` is the bare word from which both the node name and the overlay texture are made.
// `drop` is a full item name with its prefix, as it is used unchanged.
struct OreRow {
  const char* mineral = "";
  const char* description = "";
  int cracky = 0;
  const char* drop = "";
};

void register_ore(Core& core, const OreRow& row) {
  // Kept in a local because the row below stores a bare pointer into it, which must stay valid
  // until `register_block` returns. "coal" becomes "stone_with_coal".
  const std::string name = concat("stone_with_", row.mineral);
  // `make` is left at `natural`, so caves cut through ore as they do through stone. The `^` in the
  // tile lays the mineral's picture over the stone texture.
  register_block(core, {.name = name.c_str(),
                        .description = row.description,
                        .groups = {{"cracky", row.cracky}},
                        .drop = row.drop,
                        .tiles = {concat("default_stone.png^", texture_of("mineral_", row.mineral))}});
}

void register_metal_block(Core& core, const char* name, const char* description, const Groups& groups) {
  register_block(core, {.name = name,
                        .description = description,
                        .groups = groups,
                        .make = Make::built,
                        .sounds = node_sound_metal_defaults()});
}

}  // namespace

void register_ore_nodes(Core& core) {
  const Groups hard = {{"cracky", 1}, {"level", 2}};

  register_ore(core, {.mineral = "coal", .description = "Coal Ore", .cracky = 3, .drop = "default:coal_lump"});
  // Not a metal block, so it keeps the stone sounds that `block` falls back to.
  register_block(core, {"coalblock", "Coal Block", {{"cracky", 3}}, Make::built});

  register_ore(core, {.mineral = "iron", .description = "Iron Ore", .cracky = 2, .drop = "default:iron_lump"});
  register_metal_block(core, "steelblock", "Steel Block", hard);

  register_ore(core, {.mineral = "copper", .description = "Copper Ore", .cracky = 2, .drop = "default:copper_lump"});
  register_metal_block(core, "copperblock", "Copper Block", hard);

  register_ore(core, {.mineral = "tin", .description = "Tin Ore", .cracky = 2, .drop = "default:tin_lump"});
  register_metal_block(core, "tinblock", "Tin Block", hard);
  register_metal_block(core, "bronzeblock", "Bronze Block", hard);

  register_ore(core, {.mineral = "mese", .description = "Mese Ore", .cracky = 1, .drop = "default:mese_crystal"});
  // `natural` makes this ground content, unlike the other material blocks here, which are `built`.
  NodeDef mese = block({"mese", "Mese Block", hard, Make::natural});
  mese.paramtype = ParamType::light;
  mese.light_source = 3;
  core.register_node("default:mese", std::move(mese));

  register_ore(core, {.mineral = "gold", .description = "Gold Ore", .cracky = 2, .drop = "default:gold_lump"});
  // Leaves out the "level" group that the `hard` blocks carry.
  register_metal_block(core, "goldblock", "Gold Block", {{"cracky", 1}});

  register_ore(core, {.mineral = "diamond", .description = "Diamond Ore", .cracky = 1, .drop = "default:diamond"});
  register_block(core, {"diamondblock", "Diamond Block", {{"cracky", 1}, {"level", 3}}, Make::built});
}

}  // namespace keldra::default_
