/*
 * Makes two nodes of each kind of TNT, a resting block and a burning twin, and ties both to
 * `boom`. A torch, `on_ignite` or `on_burn` swaps the resting block for its twin, whose timer then
 * sets off the explosion. Another blast or a circuit goes to `boom` without the fuse.
 */
#include "builtin/game/falling/falling.h"
#include "mods/default/functions/sounds.h"
#include "mods/tnt/tnt.h"

namespace keldra::tnt {
namespace {

constexpr double fuse_seconds = 4;
/// How much later a block goes off that another blast has reached.
constexpr double chain_delay = 0.1;

/// How an optional circuit mod sets a block off.
struct Effector {
  Callback<void(Vector pos)> action_on{};
  KELDRA_RECORD(action_on)
};
struct Mesecons {
  Effector effector{};
  KELDRA_RECORD(effector)
};
// The nesting puts the callback at mesecons, effector, action_on within the node definition.
struct CircuitField {
  Mesecons mesecons{};
  KELDRA_RECORD(mesecons)
};

// A bare "bomb" becomes "tnt:bomb", and its empty top texture "bomb_top.png". With "mymod:bomb"
// the prefix stays and the texture is still "bomb_top.png". Textures that were given are kept.
void complete_names(TntDef& def) {
  if (def.name.find(':') == std::string::npos) def.name.insert(0, "tnt:");
  const std::string short_name = def.name.substr(def.name.find(':') + 1);
  const auto complete = [&](std::string& texture, std::string_view ending) {
    if (texture.empty()) texture = concat(short_name, ending);
  };
  complete(def.tiles.top, "_top.png");
  complete(def.tiles.bottom, "_bottom.png");
  complete(def.tiles.side, "_side.png");
  complete(def.tiles.burning, "_top_burning_animated.png");
}

}  // namespace

// The burning twin is registered even while TNT is disabled. The leading colon lets a mod register
// a name outside its own namespace.
void Tnt::register_tnt(TntDef def) {
  if (!def.radius) fail("The TNT {} has no radius", def.name);
  complete_names(def);
  if (enabled_) core_.register_node(":" + def.name, resting_block(def));
  core_.register_node(concat(":", burning_name(def.name)), burning_block(def));
}

// The callbacks outlive this call, so they hold copies of `def` and of the burning name.
NodeDef Tnt::resting_block(const TntDef& def) {
  const auto light = [this, burning = burning_name(def.name)](Vector pos) { light_block(pos, burning); };
  const auto explode = [this, def](Vector pos) { boom(pos, def); };
  const auto light_by_torch = [this, light](Vector pos, Node node, WorldObject puncher) {
    if (!wields_torch(puncher)) return;
    light(pos);
    // `node` is the block as it was when punched, so the log names the resting block although the
    // map already holds its twin.
    base_.log_player_action(puncher, "ignites", node.name, "at", pos);
  };
  const auto note_owner = [this](Vector pos, WorldObject placer) {
    core_.map.get_meta(pos).set_string("owner", placer->get_player_name());
  };

  // `on_blast` only schedules the next explosion, so the running one finishes its work on the map
  // before this block goes off.
  return {
      .description = def.description,
      .tiles = {def.tiles.top, def.tiles.bottom, def.tiles.side},
      .is_ground_content = false,
      .groups = {{"dig_immediate", 2}, {"mesecon", 2}, {"tnt", 1}, {"flammable", 5}},
      .sounds = default_::node_sound_wood_defaults(),
      .on_punch = light_by_torch,
      .after_place_node = note_owner,
      .on_blast = [this, explode](Vector pos) { core_.after(chain_delay, [=] { explode(pos); }); },
      .on_ignite = light,
      .on_burn = light,
      .extras = {CircuitField{{Effector{explode}}}},
  };
}

NodeDef Tnt::burning_block(const TntDef& def) {
  const auto start_fuse = [this](Vector pos) {
    core_.effects.sound_play("tnt_ignite", {.pos = pos});
    core_.map.get_node_timer(pos).start(fuse_seconds);
    check_for_falling(core_, pos);
  };

  // The empty `on_blast` still counts as a callback, so a blast that respects callbacks leaves a
  // burning block standing with its own fuse.
  return {
      .tiles = {TileDef{.name = def.tiles.burning, .animation = TileAnimation{.length = 1}}, def.tiles.bottom,
                def.tiles.side},
      .light_source = 5,
      .groups = {{"falling_node", 1}, {"not_in_creative_inventory", 1}},
      .drop = "",
      .sounds = default_::node_sound_wood_defaults(),
      .on_construct = start_fuse,
      .on_timer = [this, def](Vector pos) { boom(pos, def); },
      .on_blast = [] {},
  };
}

/// By a swap, so that the owner stays.
void Tnt::light_block(Vector pos, Name burning) {
  core_.map.swap_node(pos, {burning});
  // A swap does not run the constructor, so it is called here. Without it the fuse would never
  // start.
  if (const NodeDef* def = core_.registered_nodes[burning]) def->on_construct(pos);
}

}  // namespace keldra::tnt
