/*
 * Turns a finished explosion into harm, pushes and particles. Objects are handled first, because
 * the items that blasted entities give up join the same drops that later pick the look of the
 * debris. Players lose health and gain speed directly, while an entity's own `on_blast` decides
 * what happens to it. Strength falls with distance from the centre, and the sizes of the particles
 * grow with the radius.
 */
#include "mods/tnt/aftermath.h"

namespace keldra::tnt {
namespace {

constexpr double top_speed = 250;
constexpr int particles_per_spawner = 64;

// The push weakens with distance, but anything nearer than one node counts as one node away. With
// a power of 60, an object 3 nodes off gains 20 away from the centre, then each axis shifts by up
// to 0.5. An object exactly at the centre has no direction to go and keeps its old velocity.
Vector calc_velocity(Random& random, Vector from, Vector to, Vector old_velocity, double power) {
  if (from == to) return old_velocity;
  const Vector pushed = from.direction(to) * (power / std::max(1.0, from.distance(to))) + old_velocity;
  const Vector velocity = pushed.apply([&](double speed) { return speed + random.between(-0.5, 0.5); });
  return velocity.length() > top_speed ? velocity.normalize() * top_speed : velocity;
}

void blast_entity(Core& core, Entity& entity, Vector centre, double radius, double damage, Drops& drops) {
  const WorldObject object = entity.object;
  const BlastResponse response = entity.on_blast(damage);
  if (response.do_knockback) {
    object->set_velocity(calc_velocity(core.random, centre, object->get_pos(), object->get_velocity(), 10 * radius));
  }
  // An entity may ask for damage and still be spared by its armour group. The punch comes from the
  // object itself, and its elapsed time equals the full interval, so it lands at full force.
  if (response.do_damage && !object->get_armor_groups().contains("immortal")) {
    const ToolCapabilities force{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", clamp_to(damage)}}};
    object->punch({.puncher = object, .time_from_last_punch = 1.0, .tool_capabilities = &force});
  }
  drops.add(response.drops);
}

/// Makes the debris show the node of which most has dropped.
void choose_debris(const Core& core, const Drops& drops, ParticleSpawner& debris) {
  // Only a strictly larger stack takes over, so of two equal ones the earlier stays. Without drops
  // the spawner keeps the texture it came with.
  int most = 0;
  for (const ItemStack& stack : drops.stacks()) {
    if (stack.get_count() <= most) continue;
    most = stack.get_count();
    const NodeDef* def = core.registered_nodes[stack.get_name()];
    if (!def) continue;
    debris.node = Node{stack.get_name()};
    if (!def->tiles->empty() && def->tiles->front().is_plain()) debris.texture = def->tiles->front().texture();
  }
}

}  // namespace

void entity_physics(Core& core, Vector centre, double radius, Drops& drops) {
  for (const WorldObject object : core.objects.get_objects_inside_radius(centre, radius)) {
    // With a radius of 6, a player 3 nodes away meets a strength of 2, which costs 8 health and
    // adds a speed of 4. Closer than one node the strength stops rising, at 6 here.
    const double strength = radius / std::max(1.0, centre.distance(object->get_pos()));
    const double damage = 4 * strength;
    if (object->is_player()) {
      object->add_velocity(centre.direction(object->get_pos()) * (2 * strength));
      object->set_hp(clamp_to(object->get_hp() - damage));
    } else if (Entity* entity = object->get_entity_instance()) {
      blast_entity(core, *entity, centre, radius, damage, drops);
    }
  }
}

void add_effects(Core& core, Vector centre, double radius, const Drops& drops) {
  const auto [minpos, maxpos] = Area::around(centre, radius / 2);
  core.effects.add_particle(
      {.pos = centre, .expirationtime = 0.4, .size = 10 * radius, .texture = "tnt_boom.png", .glow = 15});
  core.effects.add_particlespawner({
      .amount = particles_per_spawner,
      .time = 0.5,
      .minpos = minpos,
      .maxpos = maxpos,
      .minvel = Vector::all(-10),
      .maxvel = Vector::all(10),
      .minexptime = 1,
      .maxexptime = 2.5,
      .minsize = 3 * radius,
      .maxsize = 5 * radius,
      .texture = "tnt_smoke.png",
  });

  // Lower and upper acceleration are equal, so each piece falls alike and only the starting speeds
  // differ.
  ParticleSpawner debris{
      .amount = particles_per_spawner,
      .time = 0.1,
      .minpos = minpos,
      .maxpos = maxpos,
      .minvel = {-3, 0, -3},
      .maxvel = {3, 5, 3},
      .minacc = {0, -10, 0},
      .maxacc = {0, -10, 0},
      .minexptime = 0.8,
      .maxexptime = 2,
      .minsize = 0.33 * radius,
      .maxsize = radius,
      .collisiondetection = true,
      .texture = "tnt_blast.png",
  };
  choose_debris(core, drops, debris);
  core.effects.add_particlespawner(debris);
}

}  // namespace keldra::tnt
