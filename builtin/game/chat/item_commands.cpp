/*
 * Carries out the commands that give, spawn and destroy things. Each handler checks its input step
 * by step and returns a refusal at the first failure, so the world or an inventory is changed only
 * after the checks have passed. /give and /giveme share one handler and differ in who receives.
 * The handlers write to the action log under the caller's name.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

/// How the result of a gift is told to its receiver, and to another giver.
struct GiftOutcome {
  // @1 is the stack. This text also goes to a receiver who is not the giver.
  const char* own = "";
  const char* other = "";
};

constexpr GiftOutcome all_added{.own = "@1 added to inventory.", .other = "@1 added to inventory of @2."};
constexpr GiftOutcome some_added{.own = "@1 partially added to inventory.",
                                 .other = "@1 partially added to inventory of @2."};
constexpr GiftOutcome none_added{.own = "@1 could not be added to inventory.",
                                 .other = "@1 could not be added to inventory of @2."};

/// A name that nothing answers to reads as "unknown".
ItemStack read_typed_stack(const Core& core, std::string_view text) {
  const auto known = core.parse_known(text);
  // The rest of the text is kept: "no_such 5" becomes "unknown 5", which handle_give_command
  // refuses by that name.
  return known ? core.resolved(*known) : ItemStack(concat("unknown ", cut_first_word(text).rest));
}

CommandResult handle_give_command(Core& core, std::string_view command, std::string_view giver,
                                  std::string_view receiver, std::string_view text) {
  // Logged before the checks, so refused attempts are on record too.
  core.log.action("{} invoked {}, stackstring=\"{}\"", giver, command, text);
  const ItemStack stack = read_typed_stack(core, text);
  if (stack.is_empty()) return refuse("Cannot give an empty item.");
  if (*core.get_definition(stack).name == "unknown") return refuse("Cannot give an unknown item.");
  if (stack.get_name() == CONTENT_IGNORE) return refuse("Giving 'ignore' is not allowed.");
  const WorldObject player = core.objects.get_player_by_name(receiver);
  if (!player) return refuse("@1 is not a known player.", receiver);

  // add_item returns what did not fit. Of 99 items, 0 left means all were added, 99 left none, and
  // 40 left a part.
  const int left = player->get_inventory().add_item("main", stack).get_count();
  const GiftOutcome& outcome = left == 0 ? all_added : (left == stack.get_count() ? none_added : some_added);
  // One message is enough when giver and receiver are the same; otherwise the receiver is told as
  // well, even if nothing could be added.
  if (giver == receiver) return answer(outcome.own, stack.to_string());
  core.server.chat_send_player(receiver, S(outcome.own, stack.to_string()));
  return answer(outcome.other, stack.to_string(), receiver);
}

CommandResult give(Core& core, std::string_view caller, std::string_view param) {
  const auto [receiver, text] = cut_first_word(param);
  if (receiver.empty() || text.empty()) return refuse("Name and ItemString required.");
  return handle_give_command(core, "/give", caller, receiver, text);
}

CommandResult giveme(Core& core, std::string_view caller, std::string_view param) {
  // The whole parameter is the item, and the caller is both giver and receiver.
  return param.empty() ? refuse("ItemString required.") : handle_give_command(core, "/giveme", caller, caller, param);
}

CommandResult spawnentity(Core& core, std::string_view caller, std::string_view param) {
  const auto [entity, where] = cut_first_word(param);
  if (entity.empty()) return refuse("EntityName required.");
  core.log.action("{} invokes /spawnentity, entityname={}", caller, dump(entity));

  // The caller must be online even when coordinates follow, for "~" is read relative to this
  // position.
  auto pos = position_of(core, caller);
  if (!pos) {
    core.log.error("Unable to spawn entity, player is nil");
    return refuse("Unable to spawn entity, player is nil.");
  }
  const auto name = Name::find(entity);
  if (!name || !core.registered_entities.contains(*name)) return refuse("Cannot spawn an unknown entity.");
  if (!where.empty()) {
    const auto coordinates = TypedCoordinates::cut(where);
    // Both a wrong shape and parts that cannot be read leave pos empty, which the next line
    // refuses. From (10,2,10), "~ ~5 ~" gives (10,7,10).
    pos = coordinates ? coordinates->read(pos) : std::nullopt;
    if (!pos) return refuse("Invalid parameters (@1).", param);
  }
  // A failed spawn is told through a different text, not through refuse().
  return answer(core.objects.add_entity(pos->above(), *name) ? "@1 spawned." : "@1 failed to spawn.", entity);
}

CommandResult pulverize(Core& core, std::string_view caller, std::string_view /*param*/) {
  const WorldObject player = core.objects.get_player_by_name(caller);
  if (!player) {
    core.log.error("Unable to pulverize, no player.");
    return refuse("Unable to pulverize, no player.");
  }
  const ItemStack wielded = player->get_wielded_item();
  if (wielded.is_empty()) return refuse("Unable to pulverize, no item in hand.");

  core.log.action("{} pulverized \"{} {}\"", caller, wielded.get_name(), wielded.get_count());
  // An empty stack replaces the whole wielded one, whatever its count.
  player->set_wielded_item({});
  return answer("An item was pulverized.");
}

CommandResult clearinv(Core& core, std::string_view caller, std::string_view param) {
  const std::string_view target = param.empty() ? caller : param;
  if (target != caller) {
    // The command row asks for no privilege, so that players can clear their own inventory; the
    // one needed for others is checked here.
    if (!core.has_privilege(caller, "server")) {
      return refuse("You don't have permission to clear another player's inventory (missing privilege: @1).", "server");
    }
    core.server.chat_send_player(target, S("@1 cleared your inventory.", caller));
  }
  const WorldObject player = core.objects.get_player_by_name(target);
  if (!player) return refuse("Player must be online to clear inventory!");

  // The crafting grid and its preview are emptied along with the main list; other lists stay as
  // they are.
  for (const char* list : {"main", "craft", "craftpreview"}) player->get_inventory().set_list(list, {});
  core.log.action("{} clears {}'s inventory", caller, target);
  return answer("Cleared @1's inventory.", target);
}

constexpr CommandRow commands[] = {
    {.name = "give",
     .params = "<name> <ItemString> [<count> [<wear>]]",
     .description = "Give item to player",
     .privs = "give",
     .run = give},
    {.name = "giveme",
     .params = "<ItemString> [<count> [<wear>]]",
     .description = "Give item to yourself",
     .privs = "give",
     .run = giveme},
    {.name = "spawnentity",
     .params = "<EntityName> [<X>,<Y>,<Z>]",
     .description = "Spawn entity at given (or your) position",
     .privs = "give, interact",
     .run = spawnentity},
    {.name = "pulverize", .description = "Destroy item in hand", .run = pulverize},
    {.name = "clearinv",
     .params = "[<name>]",
     .description = "Clear the inventory of yourself or another player",
     .run = clearinv},
};

}  // namespace

void register_item_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
