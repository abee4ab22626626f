/*
 * Moves a carried node down and returns it to the map. A new entity gets its node from set_node, a
 * reloaded one from its stored text in on_activate. on_step then waits for a liquid (try_float) or
 * a hit from above (land_on). Both end in try_place, which merges levels, takes over the hit
 * node's place or uses the one above, and then rechecks the neighbours. If land_on finds no place,
 * the node becomes items.
 */
#include "builtin/game/falling/falling_node.h"

#include "builtin/game/core.h"
#include "builtin/game/falling/falling.h"
#include "builtin/game/falling/looks.h"
#include "builtin/game/misc_s.h"
#include "runtime/scope_exit.h"

namespace keldra {

void FallingNode::set_node(CarriedNode carried) {
  const NodeDef* def = core_.registered_nodes[carried.node.name];
  if (!def) {
    core_.log.info("Unknown falling node removed at {}", pos_to_string(object->get_pos()));
    return object->remove();
  }

  // The definition's own name may differ from the one it was looked up by, and try_merge_level
  // compares against this one.
  carried.node.name = def->name;
  floats_ = def->group("float") != 0;
  object->set_properties(falling_node_properties(*def, carried));
  if (const auto rotation = falling_node_rotation(*def, carried.node.param2)) object->set_rotation(*rotation);
  // Moved last, because the lines above still read `carried`.
  carried_ = std::move(carried);
}

std::string FallingNode::get_staticdata() const { return carried_ ? carried_->to_staticdata() : ""; }

void FallingNode::on_activate(std::string_view staticdata, double /*dtime_s*/) {
  object->set_armor_groups({{"immortal", 1}});
  object->set_acceleration({0, -gravity_, 0});
  // With no stored text the entity stays empty, and whoever added it has to call set_node before
  // the first step.
  if (auto carried = CarriedNode::from_staticdata(staticdata)) set_node(std::move(*carried));
}

void FallingNode::on_step(double /*dtime*/, const MoveResult* moveresult) {
  // try_float has already put the node down when it answers true, so only the entity is left to
  // remove.
  if (!carried_ || (floats_ && try_float())) return object->remove();
  if (!moveresult) fail("Collision info missing for a falling node");
  if (!moveresult->collides || !moveresult->touching_ground) return;

  const Collision* with_player = nullptr;
  for (const Collision& collision : moveresult->collisions) {
    if (collision.axis != Axis::y) continue;
    // A node hit on the vertical axis settles the step at once; a player counts only when no such
    // node is among the collisions. Other objects are passed over here.
    if (collision.type == CollisionType::node) return land_on(collision.node_pos);
    if (collision.object->is_player()) with_player = &collision;
  }
  if (with_player) fall_through_player(*with_player);
}

/// Liquids stop nothing, so a node that floats has to look for them itself.
bool FallingNode::try_float() {
  // The offset of 0.7 picks the node underneath once the entity is nearly level with its resting
  // place: at height 10.1 it gives 9.4, so node 9, but at 10.3 it gives 9.6, so still node 10.
  const Vector below = object->get_pos().below(0.7).round();
  const Node node = core_.map.get_node(below);
  const NodeDef* def = core_.registered_nodes[node.name];
  return def && def->is_liquid() && try_place(below, node);
}

void FallingNode::fall_through_player(const Collision& collision) {
  const Vector velocity = object->get_velocity();
  // Brings back the fall speed from before the collision, while the sideways speed stays as it is
  // now.
  object->set_velocity({velocity.x, collision.old_velocity.y, velocity.z});
  // Half a node further down, so that the entity does not stay resting on the player.
  object->set_pos(object->get_pos().below(0.5));
}

void FallingNode::land_on(Vector hit_pos) {
  const Vector pos = object->get_pos();
  const Node hit = core_.map.get_node(hit_pos);
  // Also when a callback of the landing fails: else the node would be put down in every step.
  const ScopeExit remove([this] { object->remove(); });
  // On "ignore" the entity goes without placing or dropping anything.
  if (hit.name == CONTENT_IGNORE || try_land_on(hit_pos, hit)) return;
  for (const ItemStack& drop : core_.get_node_drops(carried_->node, Name())) core_.objects.add_item(pos, drop);
}

bool FallingNode::try_land_on(Vector hit_pos, Node hit) {
  const Vector apart = (object->get_pos() - hit_pos).apply([](double d) { return std::abs(d); });
  if (apart.x >= 1 || apart.z >= 1) return false;  // caught on a part that sticks out sideways
  // Distance is between centres. A hit node whose box ends 0.5 above its centre leaves the two 1
  // apart; one that ends at 1.5 leaves them 2 apart, and the node above has to be looked at
  // instead.
  if (apart.y < 2) return try_place(hit_pos, hit);

  // The hit node reaches into the one above it, as a door does.
  const Node upper = core_.map.get_node(hit_pos.above());
  const NodeDef* def = core_.registered_nodes[upper.name];
  return def && def->walkable && try_place(hit_pos.above(), upper);
}

// Returns false without touching the map when nothing is carried. After that the order matters:
// merging is tried first, since it needs the hit node in place, and only then may that node be
// removed.
bool FallingNode::try_place(Vector hit_pos, Node hit) {
  if (!carried_) return false;
  const NodeDef* hit_def = core_.registered_nodes[hit.name];
  if (hit_def && try_merge_level(hit_pos, *hit_def)) return true;

  // A floating node does not replace a liquid, even one that is `buildable_to`, but goes on top:
  // liquid at height 9 puts it at 10.
  const bool gives_way = hit_def && hit_def->buildable_to && !(floats_ && hit_def->is_liquid());
  if (gives_way) core_.map.remove_node(hit_pos);
  const Vector target = gives_way ? hit_pos : hit_pos.above();
  if (!try_clear(target)) return false;

  put_down(target);
  // The new node may itself have room below, or be what its neighbours were waiting for.
  check_for_falling(core_, target);
  return true;
}

/// True when the landing ends in a leveled node of the same kind; what does not fit is lost.
bool FallingNode::try_merge_level(Vector hit_pos, const NodeDef& hit_def) {
  if (hit_def.paramtype2 != ParamType2::leveled || *hit_def.name != carried_->node.name) return false;
  // An unknown level falls back on the definition's own.
  const int level = carried_->level > 0 ? carried_->level : *hit_def.leveled;
  // An answer below `level` means that at least part was taken: 10 back from 16 ends the landing.
  // If nothing was taken, only a `buildable_to` node still ends it; otherwise the node goes on to
  // be placed.
  return core_.map.add_node_level(hit_pos, level) < level || hit_def.buildable_to;
}

bool FallingNode::try_clear(Vector pos) {
  const Node node = core_.map.get_node(pos);
  const NodeDef* def = core_.registered_nodes[node.name];
  // A liquid needs no removal, since put_down writes over it.
  if (node.name == CONTENT_AIR || (def && def->is_liquid())) return true;
  if (!def || def->buildable_to) {
    core_.map.remove_node(pos);
    return true;
  }
  // A node that has no way to be dug stays, as a refused dig leaves it.
  if (def->on_dig) def->on_dig(pos, node, WorldObject());
  // Success is read from the map, not from on_dig: the place counts as cleared once another name
  // stands there.
  return core_.map.get_node(pos).name != node.name;
}

void FallingNode::put_down(Vector pos) {
  const NodeDef* def = core_.registered_nodes[carried_->node.name];
  if (!def) return;
  core_.map.add_node(pos, carried_->node);
  const NodeMetadataTable& meta = carried_->meta;
  // Metadata is written once the node is in place, and only when there is some to restore.
  if (!meta.fields.empty() || !meta.inventory.empty()) core_.map.get_meta(pos).from_table(meta);
  if (def->sounds->place.has_value()) core_.effects.sound_play(def->sounds->place, {.pos = pos});
}

void play_fall_sound(Core& core, Vector pos, Node node) {
  const NodeDef* def = core.registered_nodes[node.name];
  if (def && def->sounds->fall.has_value()) core.effects.sound_play(def->sounds->fall, {.pos = pos});
}

// The entity is registered invisible and without textures, and set_node gives it a look once the
// node is known. Gravity is read once here, so each entity made later gets the same value.
void register_falling_node_entity(Core& core) {
  const ObjectProperties properties{
      .physical = true,
      .collide_with_objects = true,
      .collisionbox = Box{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5},
      .visual = "item",
      .visual_size = VisualSize{falling_node_scale, falling_node_scale, falling_node_scale},
      .textures = Strings(),
      .is_visible = false,
  };
  const double gravity = movement_gravity(core.settings);
  core.register_entity(":__builtin:falling_node", {.initial_properties = properties, .create = [&core, gravity] {
                                                     return std::make_unique<FallingNode>(core, gravity);
                                                   }});
}

}  // namespace keldra
