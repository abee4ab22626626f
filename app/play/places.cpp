/*
 * Turns the words of a console line into positions, objects and inventory slots. A slot is cut
 * from the right into index, list and owner, because an owner may itself hold colons, and the
 * owner then becomes a player handle, a detached name or a node. read_slot only reads the text;
 * inventory_of checks it against the engine's inventories. A missing word or a lookup without
 * result ends in fail, except that read_pointed gives an empty thing for no words.
 */
#include "app/play/places.h"

namespace keldra::app {
namespace {

// A player hides an entity of the same name. Distance counts from the current player, so an entity
// is found only while somebody is online.
WorldObject find_object(Play& play, std::string_view name) {
  if (const headless::Player* player = play.engine().players.find(name)) return player->handle();

  const Vector from = play.player().get_pos();
  WorldObject nearest;
  for (const WorldObject entity : play.engine().entities.in_world()) {
    if (entity->get_entity_instance()->name != name) continue;
    if (!nearest || entity->get_pos().distance(from) < nearest->get_pos().distance(from)) nearest = entity;
  }
  if (!nearest) fail("there is no player or entity {}", mention(name));
  return nearest;
}

/// Cuts what follows the last colon off `word`.
std::string_view take_last_part(std::string_view& word) {
  // From "3,0,2:fuel:1" the first call returns "1" and leaves "3,0,2:fuel", the second returns
  // "fuel" and leaves "3,0,2". Without a colon, npos + 1 wraps to 0, so the whole word is returned
  // and nothing is left.
  const std::size_t colon = word.rfind(':');
  const std::string_view part = word.substr(colon + 1);
  word = word.substr(0, colon == std::string_view::npos ? 0 : colon);
  return part;
}

headless::InventoryOwner read_owner(Play& play, std::string_view word) {
  constexpr std::string_view detached = "detached:";
  if (word.empty()) return play.player().handle();
  if (word.starts_with(detached)) return std::string(word.substr(detached.size()));
  return headless::node_at(read_vector(word));
}

}  // namespace

bool looks_like_position(std::string_view word) { return word.find(',') != std::string_view::npos; }

PointedThing read_pointed(Play& play, Words words) {
  if (words.empty()) return {};
  const auto above = words.size() > 1 ? std::optional(read_vector(words[1]).round()) : std::nullopt;
  if (words[0].starts_with('@')) return {.type = PointedType::object, .ref = find_object(play, words[0].substr(1))};
  const Vector under = read_vector(words[0]).round();
  return {.type = PointedType::node, .under = under, .above = above.value_or(under.above())};
}

headless::Slot read_slot(Play& play, std::string_view word) {
  std::string_view owner = word;
  const std::string_view index = take_last_part(owner);
  const std::string_view list = take_last_part(owner);
  // "1" alone is all index, which leaves the list empty and ends here.
  if (list.empty()) fail("{} is not a slot such as main:1", mention(word));
  return {.owner = read_owner(play, owner), .list = std::string(list), .index = read_whole_number(index, 1)};
}

Inventory& inventory_of(Play& play, const headless::Slot& slot) {
  Inventory* inventory = play.engine().inventories.find(slot);
  if (!inventory) fail("that inventory has no slot {} in a list {}", slot.index, mention(slot.list));
  return *inventory;
}

}  // namespace keldra::app
