/*
 * Works out which items a node yields and hands them over. The standard `get_node_drops` chooses
 * between a drop table, a single item and the node itself, and walks a table entry by entry,
 * testing chance and tool. The standard `handle_node_drops` takes such a list, fills the digger's
 * list "main" and scatters what does not fit. Palette colours travel in the metadata of the
 * stacks, which the item string helpers write too.
 */
#include "builtin/game/item/drops.h"

#include <algorithm>

#include "builtin/game/core.h"
#include "builtin/game/item_s.h"
#include "runtime/pattern.h"

namespace keldra {
namespace {

ItemStack with_palette(ItemStack item, std::optional<int> palette_index) {
  if (palette_index) item.get_meta().set_int("palette_index", *palette_index);
  return item;
}

bool names_tool(const Strings& tools, Name toolname) {
  return std::ranges::any_of(tools, [toolname](std::string_view tool) {
    // A leading `~` makes the rest a pattern that may match anywhere in the tool's name, so
    // `~pick` suits each name containing "pick". Without it the whole name must be equal.
    return tool.starts_with('~') ? find_pattern(toolname, tool.substr(1)).has_value() : toolname == tool;
  });
}

// One choice is enough, but within it the tool needs a nonzero rating in all the groups.
bool is_in_groups(const ItemDef& tool, const std::vector<ToolGroups>& choices) {
  return std::ranges::any_of(choices, [&](const ToolGroups& groups) {
    return std::ranges::all_of(groups.all_of, [&](Name group) { return tool.group(group) != 0; });
  });
}

bool suits_tool(const ItemTables& items, const DropEntry& entry, std::optional<Name> toolname) {
  if (!entry.tools.has_value() && !entry.tool_groups.has_value()) return true;
  if (!toolname) return false;
  const ItemDef* tool = items.registered_items[*toolname];
  return tool && !entry.tool_groups->empty() ? is_in_groups(*tool, entry.tool_groups)
                                             : names_tool(entry.tools, *toolname);
}

ItemList draw_drops(Core& core, const DropTable& table, std::optional<Name> toolname,
                    std::optional<int> palette_index) {
  ItemList drops;
  int chosen = 0;
  for (const DropEntry& entry : *table.items) {
    if (entry.rarity.has_value() && !core.random.one_in(entry.rarity)) continue;
    if (!suits_tool(core, entry, toolname)) continue;
    for (const ItemStack& item : entry.items) {
      drops.push_back(with_palette(item, entry.inherit_color ? palette_index : std::nullopt));
    }
    // The limit counts entries, not items, and ends the walk at once: with `max_items` at 1, the
    // first entry to pass wins, so the order of the entries is their priority.
    if (++chosen == table.max_items) break;
  }
  return drops;
}

}  // namespace

std::string itemstring_with_palette(ItemStack item, int palette_index) {
  return with_palette(std::move(item), palette_index).to_string();
}

std::string itemstring_with_color(ItemStack item, std::string_view colorstring) {
  item.get_meta().set_string("color", colorstring);
  return item.to_string();
}

ItemList preserve_node_metadata(Core& core, Vector pos, Node node, ItemList drops) {
  const NodeDef* def = core.registered_nodes[node.name];
  if (def && def->preserve_metadata) def->preserve_metadata(pos, node, core.map.get_meta(pos).to_table().fields, drops);
  return drops;
}

void scatter_item(Core& core, Vector pos, const ItemStack& item) {
  constexpr double reach = 0.25;
  // The offset is drawn anew for each coordinate, up to 0.25 either way.
  core.objects.add_item(pos.apply([&](double centre) { return centre + core.random.between(-reach, reach); }), item);
}

ItemList standard::get_node_drops(Core& core, Node node, std::optional<Name> toolname) {
  const NodeDef* def = core.registered_nodes[node.name];
  if (!def) return {ItemStack(node.name)};

  const auto palette_index = strip_param2_color(node.param2, def->paramtype2);
  if (def->drop->table) return draw_drops(core, *def->drop->table, toolname, palette_index);

  ItemList drops;
  // A drop that was not set yields the node itself, with its colour. One set to an empty item
  // yields nothing.
  if (!def->drop.has_value()) {
    drops.push_back(with_palette(node.name, palette_index));
  } else if (!def->drop->item.is_empty()) {
    drops.push_back(def->drop->item);
  }
  return drops;
}

void standard::handle_node_drops(Core& core, Vector pos, const ItemList& drops, WorldObject digger) {
  for (const ItemStack& drop : drops) {
    const ItemStack leftover = digger->get_inventory().add_item("main", drop);
    if (!leftover.is_empty()) scatter_item(core, pos, leftover);
  }
}

}  // namespace keldra
