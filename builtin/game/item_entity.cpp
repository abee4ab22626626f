/*
 * Implements the dropped item: an entity that holds one stack, falls, slides, joins with others
 * nearby and is picked up by a punch. `itemstring` is the record of its contents, and `set_item`
 * keeps size and looks in step with it. In each step the item ages, may expire, finishes a push
 * out of solid ground, or slides until it rests, and coming to rest is what triggers merging. Age
 * serves both expiry and telling items apart when they merge. `spawn_item` creates the entity and
 * then fills it.
 */
#include "builtin/game/item_entity.h"

#include <numbers>

#include "builtin/common/serialize.h"
#include "builtin/game/core.h"
#include "builtin/game/misc_s.h"

namespace keldra {
namespace {

const Name slippery_group = "slippery";

constexpr double push_speed = 3;
constexpr double slowest_slide = 0.1;
constexpr double merge_radius = 1;

constexpr Box cube(double half_edge) { return {-half_edge, -half_edge, -half_edge, half_edge, half_edge, half_edge}; }

}  // namespace

DroppedItem::Rules::Rules(const Settings& settings)
    : time_to_live(to_number(settings.get("item_entity_ttl").value_or("")).value_or(900)),
      gravity(movement_gravity(settings)) {}

void DroppedItem::set_item(const ItemStack& stack) {
  const ItemStack item = core_.resolved(stack);
  itemstring = item.to_string();
  // An empty stack is recorded but leaves size and looks alone.
  if (item.is_empty()) return;

  const ItemDef& def = core_.get_definition(item);
  const double stack_max = core_.get_stack_max(item);
  // The cube root makes volume, not edge length, follow the count. A full stack has a half edge of
  // 0.3, and 8 of 64 give 0.2 + 0.1 * 0.5 = 0.25. Counts above the maximum look like a full stack.
  size_ = 0.2 + 0.1 * std::pow(std::min<double>(item.get_count(), stack_max) / stack_max, 1.0 / 3);
  // Two items in one place would flicker against each other at the very same size.
  const double shown_size = size_ + 0.001 * core_.random.fraction();

  ObjectProperties looks{
      .collisionbox = cube(size_),
      .visual = "wielditem",
      .visual_size = VisualSize{shown_size, shown_size},
      .textures = {def.name->str()},
      .wield_item = itemstring,
      .is_visible = true,
      .automatic_rotate = std::numbers::pi * 0.5 * 0.2 / size_,
  };
  if (def.light_source.has_value()) looks.glow = (def.light_source + 1) / 2;
  object->set_properties(looks);
}

std::string DroppedItem::get_staticdata() const {
  Arena arena;
  Table& record = arena.new_table();
  record.set("itemstring", itemstring);
  record.set("age", age);
  if (dropped_by) record.set("dropped_by", *dropped_by);
  return serialize(record);
}

void DroppedItem::on_activate(std::string_view staticdata, double dtime_s) {
  // Two forms are accepted: a serialized record, which starts with "return", and a bare item
  // string.
  if (!staticdata.starts_with("return")) {
    itemstring = staticdata;
  } else if (const Document stored = deserialize(staticdata, true); stored.value.table()) {
    itemstring = stored.value["itemstring"].text_or("");
    const double stored_age = stored.value["age"].number_or(0);
    // The time spent inactive counts towards expiry. A stored age that is not finite starts again
    // from 0, since NaN would never exceed the limit.
    age = (std::isfinite(stored_age) ? stored_age : 0) + dtime_s;
    if (const std::string* dropper = stored.value["dropped_by"].text()) dropped_by = *dropper;
  }

  object->set_armor_groups({{"immortal", 1}});
  object->set_velocity({0, 2, 0});
  object->set_acceleration({0, -rules_.gravity, 0});
  set_item(ItemStack(itemstring));
}

bool DroppedItem::try_merge_with(DroppedItem& other) {
  if (age == other.age) return false;  // which also rules out this item itself
  ItemStack own(itemstring);
  const ItemStack theirs(other.itemstring);
  const int free_space = core_.get_free_space(own);
  // Merging is all or nothing: the other stack must fit whole, so no remainder has to be shown.
  if (!own.stacks_with(theirs) || free_space == 0 || theirs.get_count() > free_space) return false;

  // Moves to the other item's place, raised by the share of a full stack that is taken over: 33 of
  // 99 lift it by 0.05.
  object->move_to(other.object->get_pos().above(0.15 * theirs.get_count() / core_.get_stack_max(own)));
  // The merged item counts as new, so its time to live starts again.
  age = 0;
  own.set_count(own.get_count() + theirs.get_count());
  set_item(own);
  other.vanish();
  return true;
}

void DroppedItem::set_physics(bool on) {
  // Repeating the current state does nothing; a real switch zeroes the velocity. A push must
  // therefore set its speed after switching physics off.
  if (std::exchange(physical_state, on) == on) return;
  object->set_properties({.physical = on});
  object->set_velocity({});
  object->set_acceleration({0, on ? -rules_.gravity : 0, 0});
}

void DroppedItem::vanish() {
  // Emptied as well as removed, so that a later punch on this object finds nothing to hand out.
  itemstring.clear();
  object->remove();
}

void DroppedItem::on_step(double dtime, const MoveResult* moveresult) {
  age += dtime;
  // Noted before any merging, so that neighbours can tell whether this item's age already includes
  // the current step.
  stepped_at_ = core_.server_time();
  const Vector pos = object->get_pos();
  if ((rules_.time_to_live > 0 && age > rules_.time_to_live) || is_at_world_edge(pos)) return vanish();

  // While being pushed the item has physics off, so this check comes before the return for that
  // state.
  if (force_out_ && is_push_done(pos)) {
    force_out_.reset();
    return enable_physics();
  }
  if (!physical_state) return;
  if (!moveresult) fail("Collision info missing, this is caused by an out-of-date/buggy mod or game");
  // In free flight there is nothing more to do. A stuck item with no way out goes on to `slide`
  // like any other.
  if (!moveresult->collides || (is_stuck(pos) && start_push(pos))) return;

  const bool moving = slide(dtime, *moveresult);
  const bool was_moving = std::exchange(moving_state, moving);
  // Merging runs once, on the change from moving to resting, which spares resting items a search
  // in each step.
  if (was_moving && !moving) merge_with_neighbours(pos, dtime);
}

bool DroppedItem::is_at_world_edge(Vector pos) const {
  // Looks just under the bottom of the collision box. A position that is not loaded gives no node
  // and does not remove the item.
  const auto below = core_.map.get_node_or_nil(pos.below(size_ + 0.05));
  return below && below->name == CONTENT_IGNORE;
}

bool DroppedItem::is_stuck(Vector pos) const {
  const auto node = core_.map.get_node_or_nil(pos);
  if (!node) return false;
  const NodeDef* def = core_.registered_nodes[node->name];
  return !def || (def->walkable && def->collision_box->type == NodeBoxType::regular &&
                  def->node_box->type == NodeBoxType::regular);
}

/// Sideways if there is room, else up; false when even that leads out of the map.
bool DroppedItem::start_push(Vector pos) {
  constexpr Vector up{0, 1, 0};
  for (const Vector direction : {Vector{1, 0, 0}, Vector{-1, 0, 0}, Vector{0, 0, 1}, Vector{0, 0, -1}, up}) {
    const Name neighbour = core_.map.get_node(pos + direction).name;
    const NodeDef* def = core_.registered_nodes[neighbour];
    const bool is_free = def && !def->walkable;
    // Up comes last and is taken even through a solid node, but no direction may lead into
    // "ignore".
    if (neighbour == CONTENT_IGNORE || (!is_free && direction != up)) continue;

    disable_physics();
    force_out_ = {.velocity = direction * push_speed, .from_node = pos.round()};
    object->set_velocity(force_out_->velocity);
    return true;
  }
  return false;
}

bool DroppedItem::is_push_done(Vector pos) const {
  // Measures the way along the push and subtracts the half edge, so the item's rear must have
  // passed the node's face. With a size of 0.3 it must be more than 0.8 from the node's centre.
  return (pos - force_out_->from_node).dot(force_out_->velocity.normalize()) - size_ > 0.5;
}

/// Slows the item down on slippery ground, and stops it on any other. True while it moves.
bool DroppedItem::slide(double dtime, const MoveResult& moveresult) {
  const auto ground = std::ranges::find(moveresult.collisions, Axis::y, &Collision::axis);
  const Vector velocity = object->get_velocity();
  // Below the threshold the item counts as resting; a speed that only shrinks by a factor would
  // otherwise take long to die out.
  const bool may_slide = moveresult.touching_ground && ground != moveresult.collisions.end() &&
                         (std::abs(velocity.x) > slowest_slide || std::abs(velocity.z) > slowest_slide);
  const int slippery = may_slide ? core_.get_item_group(core_.map.get_node(ground->node_pos).name, slippery_group) : 0;
  if (slippery == 0) {
    object->set_velocity({});
    return false;
  }

  // Higher ratings brake less. A rating of 4 over 0.1 s keeps 1 - 4 / 8 * 0.1 = 0.95 of the speed;
  // the cap keeps a long step from reversing it.
  const double kept = 1 - std::min(4.0 / (slippery + 4) * dtime, 1.0);
  object->set_velocity({velocity.x * kept, 0, velocity.z * kept});
  return true;
}

void DroppedItem::merge_with_neighbours(Vector pos, double dtime) {
  // Reads `itemstring` anew each time, because a successful merge changes it.
  const auto is_full = [this] { return core_.get_free_space(ItemStack(itemstring)) == 0; };
  if (is_full()) return;
  for (const WorldObject neighbour : core_.objects.get_objects_inside_radius(pos, merge_radius)) {
    auto* other = neighbour.as<DroppedItem>();
    // An item of the same age looks younger until it has had its turn in this step.
    if (!other || (other->stepped_at_ != stepped_at_ && other->age + dtime == age)) continue;
    if (try_merge_with(*other) && is_full()) return;
  }
}

void DroppedItem::on_punch(const Punch& punch) {
  if (punch.puncher->is_player() && !itemstring.empty()) {
    const ItemStack leftover = punch.puncher->get_inventory().add_item("main", ItemStack(itemstring));
    // What does not fit stays in this entity, which shrinks to match the smaller count.
    if (!leftover.is_empty()) return set_item(leftover);
  }
  vanish();
}

WorldObject spawn_item(Core& core, Vector pos, const ItemStack& item) {
  const WorldObject object = core.objects.add_entity(pos, "__builtin:item");
  // If no entity came about there is nothing to fill, and the caller gets the empty object.
  if (auto* dropped = object.as<DroppedItem>()) dropped->set_item(item);
  return object;
}

void load_item_entity(Core& core) {
  // Invisible until `set_item` gives it something to show; the box is that of a full stack.
  const ObjectProperties properties{
      .hp_max = 1,
      .physical = true,
      .collide_with_objects = false,
      .collisionbox = cube(0.3),
      .visual = "wielditem",
      .visual_size = VisualSize{0.4, 0.4},
      .textures = {""},
      .is_visible = false,
  };
  // Read once here and copied into the factory, so later changes to the settings do not reach new
  // items.
  const DroppedItem::Rules rules(core.settings);
  core.register_entity(":__builtin:item", {.initial_properties = properties, .create = [&core, rules] {
                                             return std::make_unique<DroppedItem>(core, rules);
                                           }});
}

}  // namespace keldra
