/*
 * Answers queries about the running world as JSON: nodes, the current player, loaded entities,
 * effects and the time. The small converters at the top are shared, so inventories and metadata
 * look the same for a node and for a player. Values that may be absent, such as a timer or a
 * sound's position, are written as an empty Json() and keep their key. The queries only report,
 * except that `effects` takes what it returns out of the engine.
 */
#include "app/console/json.h"
#include "app/play/verbs.h"
#include "builtin/game/item_entity.h"
#include "headless/map/node_search.h"

namespace keldra::app {
namespace {

// One string for each stack, in slot order, so the element at index 0 is slot 1.
Json stacks_to_json(const ItemList& stacks) {
  Json json = Json::array();
  for (const ItemStack& stack : stacks) json.push_back(stack.to_string());
  return json;
}

Json lists_to_json(const Inventory& inventory) {
  // Made an object from the start, so an inventory without lists still gives an object.
  Json json = Json::object();
  for (const auto& [name, stacks] : inventory.get_lists()) json[name] = stacks_to_json(stacks);
  return json;
}

Json meta_to_json(const Metadata& meta) { return record_to_json(meta.fields()); }

/// A record whose vectors are positions.
template <Record R>
Json particle_to_json(const R& particle) {
  // The whole record is written first, then each Vector field is written over by its position
  // form. The type test is made at compile time, so other fields never reach position_to_json.
  Json json = record_to_json(particle);
  for_each_field(particle, [&]<class T>(std::string_view name, const T& field) {
    if constexpr (std::is_same_v<T, Vector>) json[std::string(name)] = position_to_json(field);
  });
  return json;
}

Json node(Play& play, Words words) {
  Map& map = play.engine().map;
  const Vector pos = read_vector(words[0]);
  const Node node = map.get_node(pos);
  const NodeMetadata& meta = map.get_meta(pos);
  // The answer gives the time left and not the time run: a timeout of 5 with 3 elapsed gives 2.
  // Once elapsed passes the timeout the result stays at 0, and a node without a timer gives an
  // empty value.
  const auto timer = map.get_timer_state(pos);
  return {{"name", node.name.str()},
          {"param2", node.param2},
          {"light", or_null(map.get_node_light(pos))},
          {"meta", meta_to_json(meta)},
          {"lists", lists_to_json(meta.get_inventory())},
          {"timer", timer ? Json(std::max(0.0, timer->timeout - timer->elapsed)) : Json()}};
}

Json count(Play& play, Words words) {
  const auto nodes = headless::Cuboid::of({read_vector(words[0]), read_vector(words[1])});
  // Counts on the engine's grid directly, where `node` goes through the game's map.
  return record_to_json(headless::count_nodes(play.engine().grid, nodes));
}

Json player(Play& play, Words /*words*/) {
  // Fails when nobody is online, so the rest may rely on a player.
  headless::Player& player = play.player();
  const headless::PlayerScreen& screen = player.screen;
  const ItemStack wielded = player.get_wielded_item();
  // Null when the player is not attached to an entity, which makes "attached" empty below.
  const Entity* parent = player.get_attach()->get_entity_instance();
  const Json frames{screen.animation_frames.x, screen.animation_frames.y};
  Json hud = Json::array();
  // Only the elements are listed; the ids they are stored under are left out.
  for (const auto& [id, element] : screen.hud) hud.push_back(record_to_json(element));

  return {{"name", player.get_player_name()},
          {"pos", position_to_json(player.get_pos())},
          {"velocity", position_to_json(player.get_velocity())},
          {"hp", player.get_hp()},
          {"breath", player.get_breath()},
          {"privs", play.engine().players.privileges_of(player.get_player_name())},
          {"lists", lists_to_json(player.get_inventory())},
          {"meta", meta_to_json(player.get_meta())},
          {"wielded", wielded.to_string()},
          {"wielded_meta", meta_to_json(wielded.get_meta())},
          {"attached", parent ? Json(parent->name.str()) : Json()},
          {"properties", record_to_json(player.get_properties())},
          {"physics", record_to_json(player.get_physics_override())},
          {"animation", {{"frames", frames}, {"speed", or_null(screen.animation_speed)}}},
          {"hud", hud},
          {"hud_flags", record_to_json(screen.hud_flags)},
          {"clouds", record_to_json(screen.clouds)},
          {"sky", record_to_json(screen.sky)},
          {"lighting", record_to_json(screen.lighting)},
          {"inventory_form", screen.inventory_form},
          {"form", record_to_json(screen.last_form)}};
}

Json inv(Play& play, Words /*words*/) {
  // Gives the same strings as "lists" does under the main list in the answer of `player`.
  return stacks_to_json(play.player().get_inventory().get_list(headless::Player::main_list));
}

Json objects(Play& play, Words /*words*/) {
  Json json = Json::array();
  for (const WorldObject object : play.engine().entities.in_world()) {
    json.push_back({{"name", object->get_entity_instance()->name.str()},
                    {"pos", position_to_json(object->get_pos())},
                    {"velocity", position_to_json(object->get_velocity())}});
    // The key "item" appears only on dropped items; for other entities the cast gives null and the
    // key is left out.
    if (const auto* dropped = object.as<DroppedItem>()) json.back()["item"] = dropped->itemstring;
  }
  return json;
}

Json effects(Play& play, Words /*words*/) {
  Json sounds = Json::array();
  // Taking removes: a second `effects` right after the first lists only what has happened in
  // between. A sound without a position belongs to no place, and its "pos" is empty.
  for (const headless::PlayedSound& sound : play.engine().effects.take_sounds()) {
    sounds.push_back(
        {{"name", sound.name}, {"gain", sound.gain}, {"pos", sound.pos ? position_to_json(*sound.pos) : Json()}});
  }
  Json particles = Json::array();
  for (const auto& particle : play.engine().effects.take_particles()) {
    // A particle is one of several record types, so the visit picks the converter for the type it
    // holds.
    particles.push_back(std::visit([](const auto& record) { return particle_to_json(record); }, particle));
  }
  return {{"sounds", sounds}, {"particles", particles}};
}

Json time(Play& play, Words /*words*/) { return play.engine().calendar.timeofday(); }

}  // namespace

std::vector<Query> world_queries(Play& play) {
  // As with the verbs, the handlers keep a reference to the Play and must not outlive it.
  const Handlers on{play};
  return {
      {"node", "POS", "name, param2, light, meta, lists and timer", on(node)},
      {"count", "POS POS", "how many of each node are in a box", on(count)},
      {"player", "", "all about the current player", on(player)},
      {"inv", "", "short for: player lists main", on(inv)},
      {"objects", "", "the loaded entities", on(objects)},
      {"effects", "", "the sounds and particles since it was last asked", on(effects)},
      {"time", "", "the time of day, from 0 to 1", on(time)},
  };
}

}  // namespace keldra::app
