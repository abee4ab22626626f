#pragma once

#include <deque>

#include "engine/game.h"
#include "headless/map/block_loader.h"

namespace keldra::headless {

/// The latest node changes that players have caused, in memory.
class Rollback : Pinned {
 public:
  Rollback(const Host& host, BlockLoader& loader) : host_(host), loader_(loader) {}

  /// Whose doing the changes are from now on; nobody's for the empty text.
  void set_actor(std::string actor);
  bool is_recording() const { return !actor_.empty(); }
  /// `old_meta` is null when there was none.
  void record(Point pos, Node oldnode, const NodeMetadata* old_meta, Node newnode);

  std::optional<std::vector<RollbackAction>> find_actions(Vector pos, double range, double seconds, int limit) const;
  /// Undoes changes from the newest back, where the node is still the one that they left.
  RollbackOutcome revert(Map& map, std::string_view actor, double seconds);

 private:
  struct Change {
    RollbackAction action;
    NodeMetadataTable old_meta;
  };

  bool is_enabled() const;
  bool is_within(const RollbackAction& action, double seconds) const;
  bool undo(Map& map, const Change& change);

  Host host_;
  BlockLoader& loader_;
  std::string actor_;
  std::deque<Change> changes_;
  // The setting is asked for at every action, and read again only after the settings change.
  mutable std::uint64_t settings_seen_ = ~std::uint64_t{0};
  mutable bool enabled_ = false;
};

}  // namespace keldra::headless
