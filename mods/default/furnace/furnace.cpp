/*
 * Registers the cold and the burning furnace, two nodes that share one timer function, one set of
 * inventory guards and one `FireSounds`. A change to the cold furnace's inventory starts the
 * timer; each run smelts, rewrites the form and info text, and swaps the node if its state has
 * changed. The timer goes on while the furnace burns and is stopped once it is cold. The burning
 * node sets up no inventory and relies on the one that the cold node made.
 */
#include "mods/default/furnace/furnace.h"

#include "mods/default/functions/inventory_drops.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/furnace/fire_sounds.h"
#include "mods/default/furnace/smelting.h"
#include "mods/default/recipes.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

const Name cold_furnace = "default:furnace";
const Name active_furnace = "default:furnace_active";

constexpr double timer_interval = 1;
constexpr int runs_per_sound = 5;

/// True while the furnace burns.
bool furnace_node_timer(Core& core, FireSounds& sounds, Vector pos, double elapsed) {
  const FurnaceStatus status = smelt(core, pos, elapsed);
  const bool burning = status.fuel_percent.has_value();

  NodeMetadata& meta = core.map.get_meta(pos);
  // Counts the timer runs of the present fire and falls back to 0 when it goes out, so the next
  // fire starts again at 1.
  const int runs = burning ? clamp_to(meta.get_float("timer_elapsed") + 1) : 0;
  meta.set_int("timer_elapsed", runs);
  meta.set_string("formspec", furnace_formspec(status));
  meta.set_string("infotext", furnace_infotext(status));

  Node node = core.map.get_node(pos);
  const Name fitting = burning ? active_furnace : cold_furnace;
  // Puts the fitting name in and compares the old one with it, so the node is swapped just when
  // the state changes. The rest of `node` is written back as it was read.
  if (std::exchange(node.name, fitting) != fitting) core.map.swap_node(pos, node);

  if (!burning) {
    core.map.get_node_timer(pos).stop();
    // A crackle starts on runs 1, 5, 10, 15 and so on, so a new fire is heard at once. When the
    // fire is out, whatever still plays is faded.
    sounds.fade_out(pos);
  } else if (runs == 1 || runs % runs_per_sound == 0) {
    sounds.play(pos);
  }
  return burning;
}

// Answers how many items may go in, 0 being a refusal. `src` takes any item, cookable or not,
// `fuel` takes what burns, and other lists, `dst` among them, take nothing from a player.
int allow_put(Core& core, Vector pos, std::string_view list, const ItemStack& stack, WorldObject player) {
  if (core.is_protected(pos, player->get_player_name())) return 0;
  if (list == "src") return stack.get_count();
  if (list != "fuel" || !is_fuel(core, stack)) return 0;

  NodeMetadata& meta = core.map.get_meta(pos);
  // Written while the put is still being checked; it stands until the next timer run replaces it.
  if (meta.get_inventory().is_empty("src")) meta.set_string("infotext", S("Furnace is empty"));
  return stack.get_count();
}

void add_guards(Core& core, NodeDef& def) {
  def.can_dig = [&core](Vector pos) {
    const Inventory& inventory = core.map.get_meta(pos).get_inventory();
    return inventory.is_empty("fuel") && inventory.is_empty("dst") && inventory.is_empty("src");
  };
  def.allow_metadata_inventory_put = [&core](Vector pos, const InventoryTransfer& put) {
    return allow_put(core, pos, put.listname, put.stack, put.player);
  };
  def.allow_metadata_inventory_move = [&core](Vector pos, const InventoryMove& move) {
    // A move names its source slot, not its items, so the stack is looked up there and judged as a
    // put into the target list. Moves within `dst` are therefore refused too.
    const ItemStack stack = core.map.get_meta(pos).get_inventory().get_stack(move.from_list, move.from_index);
    return allow_put(core, pos, move.to_list, stack, move.player);
  };
  def.allow_metadata_inventory_take = [&core](Vector pos, const InventoryTransfer& take) {
    return core.is_protected(pos, take.player->get_player_name()) ? 0 : take.stack.get_count();
  };
}

// `on_timer` holds a share of `sounds`, which keeps the object alive as long as a node definition
// uses it.
NodeDef furnace_node(Core& core, const std::shared_ptr<FireSounds>& sounds, const Tile& front) {
  const char* side = "default_furnace_side.png";
  NodeDef def{
      .description = S("Furnace"),
      .tiles = {"default_furnace_top.png", "default_furnace_bottom.png", side, side, side, front},
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .groups = {{"cracky", 2}},
      .sounds = node_sound_stone_defaults(),
      .legacy_facedir_simple = true,
      .on_timer = [&core, sounds](Vector pos,
                                  double elapsed) { return furnace_node_timer(core, *sounds, pos, elapsed); },
  };
  add_guards(core, def);
  return def;
}

NodeDef cold_node(Core& core, const std::shared_ptr<FireSounds>& sounds) {
  NodeDef def = furnace_node(core, sounds, "default_furnace_front.png");
  // The lists need their sizes before the first run, which reads them. With 0 seconds elapsed
  // nothing is cooked or lit: the run just writes the form and the info text of an empty furnace.
  def.on_construct = [&core, sounds](Vector pos) {
    Inventory& inventory = core.map.get_meta(pos).get_inventory();
    inventory.set_size("src", 1);
    inventory.set_size("fuel", 1);
    inventory.set_size("dst", 2 * 2);
    furnace_node_timer(core, *sounds, pos, 0);
  };
  def.on_blast = [&core](Vector pos) { return blast_container(core, pos, {"src", "fuel", "dst"}, cold_furnace); };

  // A put, move or take leads to a run one interval later, which lights the fire if there is fuel
  // and something to cook, and otherwise refreshes the texts and stops the timer again.
  const auto wake = [&core](Vector pos) { core.map.get_node_timer(pos).start(timer_interval); };
  def.on_metadata_inventory_move = wake;
  def.on_metadata_inventory_put = wake;
  def.on_metadata_inventory_take = wake;
  return def;
}

NodeDef active_node(Core& core, const std::shared_ptr<FireSounds>& sounds) {
  const TileDef flames{.image = "default_furnace_front_active.png",
                       .backface_culling = false,
                       .animation = TileAnimation{.length = 1.5}};
  NodeDef def = furnace_node(core, sounds, flames);
  def.light_source = 8;
  def.groups.edit().set("not_in_creative_inventory", 1);
  // Digging the burning node gives the cold furnace, the one that the recipe makes and that
  // creative players can find.
  def.drop = cold_furnace;
  def.on_destruct = [sounds](Vector pos) { sounds->fade_out(pos); };
  return def;
}

}  // namespace

void register_furnace(Core& core) {
  // Shared by both nodes, because a fire's sounds may be started under one node and faded under
  // the other.
  const auto sounds = std::make_shared<FireSounds>(core);
  core.register_node(cold_furnace, cold_node(core, sounds));
  core.register_node(active_furnace, active_node(core, sounds));
  core.crafting.register_craft(ShapedRecipe{.output = cold_furnace, .recipe = ring("group:stone")});
}

}  // namespace keldra::default_
