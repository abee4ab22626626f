/*
 * Keeps node changes in a bounded queue in memory, oldest at the front, and searches or undoes
 * them from the back. `set_actor` holds a name only while the setting is on; `record` does not
 * check this itself, so its caller must ask `is_recording` first. A revert takes its changes out
 * of the queue, then writes the old nodes back through the map.
 */
#include "headless/map/rollback.h"

namespace keldra::headless {
namespace {

constexpr std::size_t max_changes = 100'000;

}  // namespace

bool Rollback::is_enabled() const {
  if (const std::uint64_t changes = host_.settings.changes(); changes != settings_seen_) {
    enabled_ = host_.settings.get_bool("enable_rollback_recording", false);
    settings_seen_ = changes;
  }
  return enabled_;
}

void Rollback::set_actor(std::string actor) { actor_ = !actor.empty() && is_enabled() ? std::move(actor) : ""; }

void Rollback::record(Point pos, Node oldnode, const NodeMetadata* old_meta, Node newnode) {
  if (oldnode == newnode) return;
  if (changes_.size() == max_changes) changes_.pop_front();
  // The metadata is copied into a table now, since the caller may clear it once the node is
  // written.
  changes_.push_back({
      .action =
          {.pos = pos.vector(), .actor = actor_, .oldnode = oldnode, .newnode = newnode, .time = host_.clock.time()},
      .old_meta = old_meta ? old_meta->to_table() : NodeMetadataTable{},
  });
}

bool Rollback::is_within(const RollbackAction& action, double seconds) const {
  return static_cast<double>(host_.clock.time() - action.time) <= seconds;
}

std::optional<std::vector<RollbackAction>> Rollback::find_actions(Vector pos, double range, double seconds,
                                                                  int limit) const {
  if (!is_enabled()) return std::nullopt;
  // A negative range becomes 0 and matches one node; a huge one stops at `far_away`, so that the
  // corners do not overflow.
  const Cuboid near = Cuboid::around(node_at(pos), std::clamp(clamp_to(range), 0, far_away));
  std::vector<RollbackAction> actions;
  for (auto change = changes_.rbegin(); change != changes_.rend() && std::ssize(actions) < limit; ++change) {
    const RollbackAction& action = change->action;
    if (near.contains(node_at(action.pos)) && is_within(action, seconds)) actions.push_back(action);
  }
  return actions;
}

RollbackOutcome Rollback::revert(Map& map, std::string_view actor, double seconds) {
  if (!is_enabled()) return {.success = false, .log = {"Changes are not recorded."}};
  const auto is_meant = [&](const Change& change) {
    return change.action.actor == actor && is_within(change.action, seconds);
  };
  // The changes leave the queue before the first undo, because `undo` writes through the map,
  // which may record again and so alter `changes_`. Those that fail are not kept for another try.
  std::vector<Change> newest_first;
  std::copy_if(changes_.rbegin(), changes_.rend(), std::back_inserter(newest_first), is_meant);
  std::erase_if(changes_, is_meant);

  RollbackOutcome outcome{.success = true};
  if (newest_first.empty()) outcome.log.emplace_back("Nothing to do.");
  for (const Change& change : newest_first) {
    const RollbackAction& action = change.action;
    const bool undone = undo(map, change);
    outcome.success = outcome.success && undone;
    outcome.log.push_back(fmt::format("{} ({}) {} -> {}", undone ? "Reverted" : "Could not revert",
                                      node_at(action.pos).text(), action.oldnode.name, action.newnode.name));
  }
  return outcome;
}

bool Rollback::undo(Map& map, const Change& change) {
  const Vector pos = change.action.pos;
  loader_.load(blocks_at(pos));
  // Only names are compared. If one actor turned A into B and B into C, C goes back to B and then
  // B to A; if the node is D by now, both fail.
  if (map.get_node(pos).name != change.action.newnode.name) return false;
  map.swap_node(pos, change.action.oldnode);
  map.get_meta(pos).from_table(change.old_meta);
  return true;
}

}  // namespace keldra::headless
