/*
 * Holds the verbs that arrange a world for a test or a scene: nodes, metadata, slots, health,
 * liquids and protection. Those that touch nodes first call keep_loaded, which loads the map
 * blocks and settles the engine, and only then write. Names and numbers are read before that, so a
 * bad word leaves the map alone. Changes that the game should notice run as one engine event.
 */
#include "app/play/places.h"
#include "app/play/verbs.h"
#include "headless/map/node_search.h"

namespace keldra::app {
namespace {

using headless::Cuboid;

constexpr int max_param2 = 255;
constexpr std::string_view set_usage = "POS [POS] NODE [PARAM2]";

/// Loads a box for the rest of the run. Returns the part of it that lies in the world.
Cuboid keep_loaded(Play& play, Vector corner, Vector opposite) {
  headless::Engine& engine = play.engine();
  // A box that is partly outside is cut to the world, and one wholly outside has no volume left
  // and fails. The size is checked after the cut but before hold, so no blocks are loaded for a
  // box that is too large.
  const Cuboid nodes = Cuboid::of({corner, opposite}).intersection(engine.grid.world());
  if (nodes.volume() == 0) fail("that lies beyond the edge of the world");
  headless::check_area_size(nodes);
  engine.loader.hold(nodes.blocks());
  engine.settle();
  return nodes;
}

Name read_node_name(Play& play, std::string_view word) {
  // ":mod:old" gives the name mod:old without a look at the registry. A lone ":" falls through to
  // the lookup.
  if (word.starts_with(':') && word.size() > 1) return Name(word.substr(1));
  const auto name = Name::find(word);
  if (!name || !play.engine().items.find_node(*name)) fail("{} is not a registered node", mention(word));
  return *name;
}

// Two quote characters, with or without blanks around them, stand for the empty stack.
ItemStack read_item(const std::string& text) { return trim(text) == R"("")" ? ItemStack() : ItemStack(text); }

void set(Play& play, Words words) {
  // The comma tells the two forms apart: in `set 0,0,0 2,0,0 mod:stone` the node is the third
  // word, in `set 0,0,0 mod:stone 5` the second, with 5 as param2.
  const bool is_box = looks_like_position(words[1]);
  const Words rest = words.subspan(is_box ? 2 : 1);
  // Also catches two positions without a node, where nothing is left after the box.
  if (rest.empty() || rest.size() > 2) fail("usage: set {}", set_usage);
  const Vector corner = read_vector(words[0]);
  const Vector opposite = is_box ? read_vector(words[1]) : corner;
  const Node node{read_node_name(play, rest[0]), rest.size() > 1 ? read_whole_number(rest[1], 0, max_param2) : 0};

  const Cuboid nodes = keep_loaded(play, corner, opposite);
  headless::Engine& engine = play.engine();
  engine.event([&] { nodes.for_each([&](headless::Point pos) { engine.map.set_node(pos.vector(), node); }); });
}

void meta(Play& play, Words words) {
  const Vector pos = read_vector(words[0]);
  // The block has to be loaded before its metadata is fetched, and a position outside the world
  // fails here.
  keep_loaded(play, pos, pos);
  play.engine().map.get_meta(pos).set_string(words[1], words.size() > 2 ? words[2] : "");
}

void put(Play& play, Words words) {
  const headless::Slot slot = read_slot(play, words[0]);
  // Only a node's inventory depends on a loaded block; players and detached inventories need none.
  // It must come before inventory_of, which looks the slot up.
  if (const auto* node = std::get_if<headless::Point>(&slot.owner)) keep_loaded(play, node->vector(), node->vector());
  inventory_of(play, slot).set_stack(slot.list, slot.index, read_item(words[1]));
  play.engine().settle();
}

void hold(Play& play, Words words) { play.player().set_wielded_item(read_item(words[0])); }

void hp(Play& play, Words words) {
  const int hp = clamp_to(read_number(words[0]));
  // The capture calls player() before the event starts, so a missing player fails outside it.
  play.engine().event([hp, &player = play.player()] { player.set_hp(hp, {}); });
}

void breath(Play& play, Words words) {
  const int breath = clamp_to(read_number(words[0]));
  play.engine().event([breath, &player = play.player()] { player.set_breath(breath); });
}

void flood(Play& play, Words words) {
  const Vector pos = read_vector(words[0]);
  const Node liquid{read_node_name(play, words[1])};
  keep_loaded(play, pos, pos);
  play.engine().event([&] { play.engine().map.flood(pos, liquid); });
}

void protect(Play& play, Words words) {
  const Cuboid nodes = Cuboid::of({read_vector(words[0]), read_vector(words[1])});
  // Wraps the previous rule instead of dropping it, so boxes add up: where a box of owner a
  // overlaps one of owner b, each is shut out by the other's box. The box and the owner are copied
  // into the function, because it stays in use after the words of this line are gone.
  play.core().is_protected.replace([nodes, owner = words[2]](const auto& previous, Vector pos, std::string_view name) {
    return (nodes.contains(headless::node_at(pos)) && name != owner) || previous(pos, name);
  });
}

void reload(Play& play, Words /*words*/) {
  headless::Engine& engine = play.engine();
  // Saving comes first, so that what is loaded again includes the latest changes.
  engine.save();
  engine.loader.reload();
  engine.settle();
}

}  // namespace

std::vector<Verb> scene_verbs(Play& play) {
  const Handlers on{play};
  return {
      {"set", set_usage, "sets a node or a box; a leading : allows an unregistered name", on(set)},
      {"meta", "POS KEY [TEXT]", "writes a node's metadata", on(meta)},
      {"put", "SLOT ITEM", "writes an item string into a slot; \"\" empties it", on(put)},
      {"hold", "ITEM", "writes an item string into the wielded slot", on(hold)},
      {"hp", "N", "sets the player's health", on(hp)},
      {"breath", "N", "sets the player's breath", on(breath)},
      {"flood", "POS NODE", "lets a liquid reach a position", on(flood)},
      {"protect", "POS POS OWNER", "closes a box to all but OWNER", on(protect)},
      {"reload", "", "saves, unloads every map block and loads them again", on(reload)},
  };
}

}  // namespace keldra::app
