/*
 * Sets what the bare hand can dig and registers the tools with their recipes. Each ToolRow joins a
 * Kind, which gives shape and purpose, with a Material, which gives ingredient and name, and adds
 * the numbers for that pair. register_tools turns a row into an item through tool_def and into a
 * recipe through tool_pattern, and adds a fuel recipe if the material burns. A new tool therefore
 * needs only a new row, plus a Kind or Material if the existing ones do not fit.
 */
#include "mods/default/tools.h"

#include "mods/default/naming.h"
#include "mods/default/recipes.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

struct Material {
  // Becomes part of the item name and of the texture name.
  const char* name = "";
  const char* description = "";
  // Either a single item or, with the prefix group:, anything in that group.
  const char* ingredient = "";
  // Adds the flammable group and a fuel recipe to the tools of this material; only wood sets it.
  bool burns = false;
};

constexpr Material wood{.name = "wood", .description = "Wooden", .ingredient = "group:wood", .burns = true};
constexpr Material stone{.name = "stone", .description = "Stone", .ingredient = "group:stone"};
constexpr Material bronze{.name = "bronze", .description = "Bronze", .ingredient = "default:bronze_ingot"};
constexpr Material steel{.name = "steel", .description = "Steel", .ingredient = "default:steel_ingot"};
constexpr Material mese{.name = "mese", .description = "Mese", .ingredient = "default:mese_crystal"};
constexpr Material diamond{.name = "diamond", .description = "Diamond", .ingredient = "default:diamond"};

struct Kind {
  const char* name = "";
  const char* description = "";
  // The group that the tool itself joins, as opposed to `digs`, which is a group of nodes.
  const char* group = "";
  /// The group of the nodes that it digs.
  const char* digs = "";
  /// Rows of the recipe: M for the material, S for a stick, and a dash for an empty cell.
  std::array<std::string_view, 3> shape{};
  /// In seconds, when it is made of a material that burns.
  double burntime = 0;
  // Turns the image in the hand by 90 degrees and leaves the inventory image as it is.
  bool is_held_sideways = false;
};

constexpr Kind pick{.name = "pick",
                    .description = "Pickaxe",
                    .group = "pickaxe",
                    .digs = "cracky",
                    .shape = {"MMM", "-S-", "-S-"},
                    .burntime = 6};
constexpr Kind shovel{.name = "shovel",
                      .description = "Shovel",
                      .group = "shovel",
                      .digs = "crumbly",
                      .shape = {"M", "S", "S"},
                      .burntime = 4,
                      .is_held_sideways = true};
constexpr Kind axe{
    .name = "axe", .description = "Axe", .group = "axe", .digs = "choppy", .shape = {"MM", "MS", "-S"}, .burntime = 6};
constexpr Kind sword{.name = "sword",
                     .description = "Sword",
                     .group = "sword",
                     .digs = "snappy",
                     .shape = {"M", "M", "S"},
                     .burntime = 5};

/// Seconds to dig a node of rating 1, 2 and 3.
using DigTimes = std::array<double, 3>;
// Marks a rating that the tool cannot dig. by_rating leaves it out of the map, so the engine never
// sees a time of zero.
constexpr double never = 0;

// Rows hold copies of their Kind and Material, and `times` runs from rating 1, the slowest to dig,
// to rating 3.
struct ToolRow {
  Kind kind{};
  Material material{};
  // Seconds between two punches for the second to do full damage.
  double full_punch_interval = 0;
  int max_drop_level = 0;
  DigTimes times{};
  // Holds for nodes whose level equals maxlevel. The engine triples it for every level below that,
  // so the steel pickaxe, with 20 uses and maxlevel 2, lasts for 20 * 9 = 180 plain stones.
  int uses = 0;
  // Nodes with a higher level group cannot be dug at all, whatever the times say.
  int maxlevel = 0;
  int damage = 0;
};

// clang-format off
constexpr ToolRow tools[] = {
    // kind  material  punch  drop   times                   uses  maxlevel  damage
    {pick,   wood,     1.2,   0,     {never, never, 1.60},   10,   1,        2},
    {pick,   stone,    1.3,   0,     {never, 2.00,  1.00},   20,   1,        3},
    {pick,   bronze,   1.0,   1,     {4.50,  1.80,  0.90},   20,   2,        4},
    {pick,   steel,    1.0,   1,     {4.00,  1.60,  0.80},   20,   2,        4},
    {pick,   mese,     0.9,   3,     {2.40,  1.20,  0.60},   20,   3,        5},
    {pick,   diamond,  0.9,   3,     {2.00,  1.00,  0.50},   30,   3,        5},

    {shovel, wood,     1.2,   0,     {3.00,  1.60,  0.60},   10,   1,        2},
    {shovel, stone,    1.4,   0,     {1.80,  1.20,  0.50},   20,   1,        2},
    {shovel, bronze,   1.1,   1,     {1.65,  1.05,  0.45},   25,   2,        3},
    {shovel, steel,    1.1,   1,     {1.50,  0.90,  0.40},   30,   2,        3},
    {shovel, mese,     1.0,   3,     {1.20,  0.60,  0.30},   20,   3,        4},
    {shovel, diamond,  1.0,   1,     {1.10,  0.50,  0.30},   30,   3,        4},

    {axe,    wood,     1.0,   0,     {never, 3.00,  1.60},   10,   1,        2},
    {axe,    stone,    1.2,   0,     {3.00,  2.00,  1.30},   20,   1,        3},
    {axe,    bronze,   1.0,   1,     {2.75,  1.70,  1.15},   20,   2,        4},
    {axe,    steel,    1.0,   1,     {2.50,  1.40,  1.00},   20,   2,        4},
    {axe,    mese,     0.9,   1,     {2.20,  1.00,  0.60},   20,   3,        6},
    {axe,    diamond,  0.9,   1,     {2.10,  0.90,  0.50},   30,   3,        7},

    {sword,  wood,     1.0,   0,     {never, 1.60,  0.40},   10,   1,        2},
    {sword,  stone,    1.2,   0,     {never, 1.40,  0.40},   20,   1,        4},
    {sword,  bronze,   0.8,   1,     {2.75,  1.30,  0.375},  25,   2,        6},
    {sword,  steel,    0.8,   1,     {2.50,  1.20,  0.35},   30,   2,        6},
    {sword,  mese,     0.7,   1,     {2.00,  1.00,  0.35},   30,   3,        7},
    {sword,  diamond,  0.7,   1,     {1.90,  0.90,  0.30},   40,   3,        8},
};
// clang-format on

std::map<int, double> by_rating(const DigTimes& times) {
  std::map<int, double> rated;
  // The rating advances for skipped entries too, so each time keeps its own number: {never, 2.00,
  // 1.00} becomes 2 -> 2.00 and 3 -> 1.00.
  for (int rating = 1; const double time : times) {
    if (time != never) rated[rating] = time;
    ++rating;
  }
  return rated;
}

void override_hand(Core& core) {
  // Zero uses means that the hand does not wear out. It has no entry for cracky or choppy, so
  // stone stays out of reach, but a tree trunk can be dug through oddly_breakable_by_hand: its
  // rating of 1 takes 3.50 seconds.
  const ToolCapabilities capabilities{
      .full_punch_interval = 0.9,
      .max_drop_level = 0,
      .groupcaps = {{"crumbly", {.times = by_rating({never, 3.00, 0.70}), .uses = 0, .maxlevel = 1}},
                    {"snappy", {.times = by_rating({never, never, 0.40}), .uses = 0, .maxlevel = 1}},
                    {"oddly_breakable_by_hand", {.times = by_rating({3.50, 2.00, 0.70}), .uses = 0}}},
      .damage_groups = {{"fleshy", 1}},
  };
  core.override_item("", {.wield_scale = Vector{1, 1, 2.5}, .tool_capabilities = capabilities});
}

ItemDef tool_def(const ToolRow& row) {
  // Becomes the tool's only entry in groupcaps, under the node group that its kind digs.
  const GroupCap digging{.times = by_rating(row.times), .uses = row.uses, .maxlevel = row.maxlevel};
  // The two words are joined before translation, so the translator looks up the whole phrase, such
  // as "Wooden Pickaxe". The texture puts the material first, as in tool_woodpick, while the item
  // name has the kind first, as in pick_wood.
  ItemDef def{.description = S(concat(row.material.description, " ", row.kind.description)),
              .inventory_image = texture_of(concat("tool_", row.material.name, row.kind.name)),
              .tool_capabilities = ToolCapabilities{.full_punch_interval = row.full_punch_interval,
                                                    .max_drop_level = row.max_drop_level,
                                                    .groupcaps = {{row.kind.digs, digging}},
                                                    .damage_groups = {{"fleshy", row.damage}}},
              .groups = {{row.kind.group, 1}},
              .sound = ItemSounds{.breaks = "default_tool_breaks"}};
  // Reads inventory_image, so it must follow the initialiser that sets it.
  if (row.kind.is_held_sideways) def.wield_image = *def.inventory_image + "^[transformR90";
  if (row.material.burns) def.groups.edit().set("flammable", 2);
  return def;
}

Pattern tool_pattern(const ToolRow& row) {
  // Any letter used in a Kind's shape needs an entry here, since at() throws std::out_of_range for
  // one that is missing.
  const std::map<char, Name> ingredients = {{'M', row.material.ingredient}, {'S', "group:stick"}, {'-', ""}};
  Pattern pattern;
  // Each string gives one row of cells. For the wooden pickaxe, "MMM" becomes three times
  // group:wood and "-S-" a stick between two empty cells. The shovel's strings have one letter, so
  // its recipe is a single column.
  for (const std::string_view letters : row.kind.shape) {
    Names& cells = pattern.emplace_back();
    for (const char letter : letters) cells.push_back(ingredients.at(letter));
  }
  return pattern;
}

}  // namespace

void register_tools(Core& core) {
  override_hand(core);
  for (const ToolRow& row : tools) {
    // Serves as the registered name, the recipe's output and the fuel, so the three cannot drift
    // apart.
    const Name name = full_name(concat(row.kind.name, "_", row.material.name));
    core.register_tool(name, tool_def(row));
    core.crafting.register_craft(ShapedRecipe{.output = name, .recipe = tool_pattern(row)});
    // The time depends on the kind alone: a wooden pickaxe burns for 6 seconds, a wooden shovel
    // for 4.
    if (row.material.burns) core.crafting.register_craft(FuelRecipe{.recipe = name, .burntime = row.kind.burntime});
  }
}

}  // namespace keldra::default_
