/*
 * Words a set of item groups for the player, with a fixed phrase if the table has exactly that set
 * and a coloured list of the group names if not.
 */
#include "mods/kqg_craftguide/group_names.h"

#include "mods/kqg_craftguide/view.h"

namespace keldra::kqg_craftguide {
namespace {

/// By the sorted names of the groups.
const TextMap<std::string_view> group_names = {
    {"coal", "Any coal"},
    {"sand", "Any sand"},
    {"wool", "Any wool"},
    {"stick", "Any stick"},
    {"vessel", "Any vessel"},
    {"wood", "Any wood planks"},
    {"stone", "Any kind of stone block"},
    {"color_red,flower", "Any red flower"},
    {"color_blue,flower", "Any blue flower"},
    {"color_black,flower", "Any black flower"},
    {"color_green,flower", "Any green flower"},
    {"color_white,flower", "Any white flower"},
    {"color_orange,flower", "Any orange flower"},
    {"color_violet,flower", "Any violet flower"},
    {"color_yellow,flower", "Any yellow flower"},
    {"color_red,dye", "Any red dye"},
    {"color_blue,dye", "Any blue dye"},
    {"color_cyan,dye", "Any cyan dye"},
    {"color_grey,dye", "Any grey dye"},
    {"color_pink,dye", "Any pink dye"},
    {"color_black,dye", "Any black dye"},
    {"color_brown,dye", "Any brown dye"},
    {"color_green,dye", "Any green dye"},
    {"color_white,dye", "Any white dye"},
    {"color_orange,dye", "Any orange dye"},
    {"color_violet,dye", "Any violet dye"},
    {"color_yellow,dye", "Any yellow dye"},
    {"color_magenta,dye", "Any magenta dye"},
    {"color_dark_grey,dye", "Any dark grey dye"},
    {"color_dark_green,dye", "Any dark green dye"},
};

}  // namespace

// The groups are sorted because the table's keys are: "flower,color_red" becomes
// "color_red,flower" and finds "Any red flower". A new key with its names out of order would never
// be found. The whole set has to match, so "color_red" alone falls through to the list.
std::string describe_groups(Names groups) {
  std::ranges::sort(groups, std::less<>{});
  if (const auto* text = find_in(group_names, join(groups, ","))) return S(*text);

  Strings colored;
  // Each name is coloured by itself, which leaves the commas between them in the plain text
  // colour.
  for (const Name group : groups) colored.push_back(colorize("yellow", group));
  return S("Any item belonging to the group(s): @1", join(colored, ", "));
}

}  // namespace keldra::kqg_craftguide
