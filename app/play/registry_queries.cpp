/*
 * Answers queries about what the mods have registered, reading from the core alone and changing
 * nothing. `list` looks its word up in a table that maps each kind to a function returning names,
 * while `item` and `recipes` turn whole records into JSON. An unknown kind is a failure, but an
 * unknown item gives an empty answer.
 */
#include "app/console/json.h"
#include "app/play/verbs.h"

namespace keldra::app {
namespace {

// Keeps the order of the range. std::invoke lets name_of be a lambda or a pointer to a member, and
// the text is copied at once, so the result does not depend on the entries.
template <class Range, class NameOf>
Strings names_in(const Range& entries, NameOf name_of) {
  Strings names;
  for (const auto& entry : entries) names.emplace_back(std::string_view(std::invoke(name_of, entry)));
  return names;
}

Strings sorted(Strings names) {
  std::ranges::sort(names);
  return names;
}

Strings item_names(const ItemMap& items) {
  return sorted(names_in(items, [](const ItemDef* def) { return *def->name; }));
}

template <class Map>
Strings keys_of(const Map& map) {
  return sorted(names_in(map, [](const auto& entry) { return entry.first; }));
}

template <class Def>
Strings mirror_keys(const Mirror<Def>& mirror) {
  // Left unsorted on purpose, as a mirror keeps an order of its own.
  return names_in(mirror, &Mirror<Def>::Entry::key);
}

/// What is registered under a name is listed in sorted order; what has an order of its own, in that.
struct ListKind {
  std::string_view name;
  Strings (*names)(const Core& core);
};

// The size must follow the number of rows: too small does not compile, and too large leaves a kind
// at the end with an empty name and a null function. The lambdas capture nothing, which lets them
// become plain function pointers.
constexpr std::array<ListKind, 13> list_kinds{{
    {"items", [](const Core& core) { return item_names(core.registered_items); }},
    {"nodes", [](const Core& core) { return item_names(core.registered_nodes); }},
    {"tools", [](const Core& core) { return item_names(core.registered_tools); }},
    {"aliases", [](const Core& core) { return keys_of(core.registered_aliases); }},
    {"entities", [](const Core& core) { return keys_of(core.registered_entities); }},
    {"abms", [](const Core& core) { return names_in(core.registered_abms, &AbmSpec::label); }},
    {"lbms", [](const Core& core) { return names_in(core.registered_lbms, &LbmSpec::name); }},
    {"ores", [](const Core& core) { return mirror_keys(core.registered_ores); }},
    {"biomes", [](const Core& core) { return mirror_keys(core.registered_biomes); }},
    {"decorations", [](const Core& core) { return mirror_keys(core.registered_decorations); }},
    {"commands", [](const Core& core) { return keys_of(core.registered_chatcommands); }},
    {"privileges", [](const Core& core) { return keys_of(core.registered_privileges); }},
    {"mods", [](const Core& core) { return names_in(core.mods.get_modnames(), std::identity()); }},
}};

Json list(Play& play, Words words) {
  const auto* kind = std::ranges::find(list_kinds, words[0], &ListKind::name);
  if (kind != list_kinds.end()) return kind->names(play.core());
  fail("{} is none of the kinds {}", mention(words[0]), join(names_in(list_kinds, &ListKind::name), ", "));
}

Json item(Play& play, Words words) {
  const auto name = Name::find(words[0]);
  // Two things can be missing, the name itself and an item registered under it, and both end in
  // the empty Json() below.
  const ItemDef* def = name ? play.core().registered_items[*name] : nullptr;
  return def ? record_to_json(*def) : Json();
}

Json recipes(Play& play, Words words) {
  // Made an array from the start, so an item without recipes gives an empty list.
  Json json = Json::array();
  for (const RecipeInfo& recipe : play.core().crafting.get_all_craft_recipes(Name::find(words[0]).value_or(Name()))) {
    json.push_back(record_to_json(recipe));
  }
  return json;
}

}  // namespace

std::vector<Query> registry_queries(Play& play) {
  const Handlers on{play};
  return {
      {"item", "NAME", "an item's definition; \"\" is the hand", on(item)},
      {"recipes", "NAME", "the recipes that make an item", on(recipes)},
      {"list", "KIND", "the names of items, nodes, tools, entities, commands, mods and more", on(list)},
  };
}

}  // namespace keldra::app
