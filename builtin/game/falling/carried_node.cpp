/*
 * Turns a carried node into the text that its entity is stored as, and back. Writing nests a
 * "node" record, which also holds the level, and a "meta" record in one table. Reading tries that
 * form first and falls back to the older ones.
 */
#include "builtin/game/falling/carried_node.h"

#include "builtin/common/serialize.h"
#include "runtime/to_value.h"

namespace keldra {
namespace {

// A missing or non-numeric value reads as 0, and the result stays within 0 to 255.
int byte_of(const Value& value) { return clamp_to<std::uint8_t>(value.number_or(0)); }

/// Calls `visit(key, value)` for the entries of a table that have texts as keys.
template <class Visit>
void for_each_named(const Value& table, Visit visit) {
  if (!table.table()) return;
  for (const auto& [key, value] : table.table()->entries()) {
    if (key.text()) visit(*key.text(), value);
  }
}

NodeMetadataTable read_metadata(const Value& stored) {
  NodeMetadataTable meta;
  for_each_named(stored["fields"], [&](const std::string& key, const Value& text) {
    if (text.text()) meta.fields.emplace(key, *text.text());
  });
  for_each_named(stored["inventory"], [&](const std::string& list, const Value& stacks) {
    if (!stacks.table()) return;
    // Adds one stack for each entry, even one that is not a text, so that the stacks after it keep
    // their slots.
    for (const Value& stack : stacks.table()->list()) meta.inventory[list].emplace_back(stack.text_or(""));
  });
  return meta;
}

}  // namespace

std::string CarriedNode::to_staticdata() const {
  Arena arena;
  Table& node_record = record_to_table(arena, node);
  node_record.set("level", level);
  Table& meta_record = arena.new_table();
  meta_record.set("fields", to_value(arena, meta.fields));
  meta_record.set("inventory", to_value(arena, meta.inventory));

  Table& record = arena.new_table();
  record.set("node", node_record);
  record.set("meta", meta_record);
  return serialize(record);
}

std::optional<CarriedNode> CarriedNode::from_staticdata(std::string_view staticdata) {
  if (staticdata.empty()) return std::nullopt;
  const Document stored = deserialize(staticdata, true);
  // What does not deserialize to a value is taken whole as the node's name.
  if (stored.value.is_nil()) return CarriedNode{.node = {Name(staticdata)}};

  // A table without a "node" entry is itself the node record.
  const Value& node = stored.value["node"].is_nil() ? stored.value : stored.value["node"];
  const std::string* name = node["name"].text();
  if (!name) return std::nullopt;
  return CarriedNode{
      .node = {.name = Name(*name), .param2 = byte_of(node["param2"]), .param1 = byte_of(node["param1"])},
      .level = byte_of(node["level"]),
      .meta = read_metadata(stored.value["meta"]),
  };
}

}  // namespace keldra
