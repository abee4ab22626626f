/*
 * Holds what doors and trapdoors share: names, sounds, ownership and the common part of their node
 * definitions. Ownership checks first move an older owner entry to the current key, so that the
 * rest of the code deals with one key. `fit_out` ties this together by giving protected nodes
 * callbacks that make those checks.
 */
#include "mods/doors/common.h"

#include "mods/default/functions/ownership.h"
#include "mods/default/functions/sounds.h"

namespace keldra::doors {

Name full_name(std::string_view name) {
  // "trapdoor" becomes "doors:trapdoor", while a name with a colon anywhere is kept.
  return name.find(':') == std::string_view::npos ? Name(concat("doors:", name)) : Name(name);
}

void play_door_sound(Core& core, Vector pos, const std::string& sound, double gain) {
  core.effects.sound_play(sound, {.pos = pos, .gain = gain, .max_hear_distance = 10});
}

void replace_old_owner_information(Core& core, Vector pos) {
  Metadata& meta = core.map.get_meta(pos);
  // Nodes without the old key leave here, so calling this before each check is cheap and changes
  // nothing twice.
  if (!meta.contains("doors_owner")) return;
  meta.set_string("owner", meta.get_string("doors_owner"));
  meta.set_string("doors_owner", "");
}

bool may_toggle(Core& core, Vector pos, WorldObject clicker) {
  // Must come before the check of rights, which would otherwise miss an owner stored under the old
  // key.
  replace_old_owner_information(core, pos);
  // The handle of somebody who has left is false as well, but it is an actor, and one without rights.
  const bool has_no_actor = clicker == WorldObject();
  return has_no_actor || default_::can_interact_with_node(core, clicker, pos);
}

void claim(Core& core, Vector pos, WorldObject placer, const std::string& description) {
  const std::string& name = placer->get_player_name();
  Metadata& meta = core.map.get_meta(pos);
  meta.set_string("owner", name);
  meta.set_string("infotext", description + "\n" + S("Owned by @1", name));
}

void Doors::fit_out(NodeDef& node, const Fittings& fittings, const default_::LockTexts& texts) {
  node.paramtype = ParamType::light;
  node.paramtype2 = ParamType2::facedir;
  node.is_ground_content = false;
  // `value_or` keeps the caller's transparency and, below, its sounds; the fields set above this
  // are overwritten whatever the caller chose.
  node.use_texture_alpha = node.use_texture_alpha.value_or("clip");
  node.sounds = node.sounds.value_or(default_::node_sound_wood_defaults());
  node.extras.set(fittings);
  // An unprotected node keeps the digging, blast and key callbacks it came with.
  if (!fittings.protected_) return;

  // An empty prediction keeps the client from removing the node before the server has decided
  // about the dig.
  node.node_dig_prediction = "";
  // This callback and those for keys capture `this`, so the `Doors` object must outlive the
  // registered nodes.
  node.can_dig = [this](Vector pos, WorldObject digger) {
    replace_old_owner_information(core_, pos);
    return default_::can_interact_with_node(core_, digger, pos);
  };
  // Replaces the usual blast handling with nothing, so the node stays.
  node.on_blast = [] {};
  node.on_key_use = [this](Vector pos, WorldObject player) {
    if (const auto door = get(pos)) door->toggle(player);
  };
  // `texts` is captured by copy because the callback runs long after this call and its reference
  // have ended.
  node.on_skeleton_key_use = [this, texts](Vector pos, WorldObject player, std::string_view newsecret) {
    replace_old_owner_information(core_, pos);
    return default_::cut_key(core_, pos, player, newsecret, texts);
  };
}

}  // namespace keldra::doors
