#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "engine/entity.h"
#include "engine/mod_context.h"
#include "engine/node_actions.h"

namespace keldra {

/// What the engine runs by itself: entities, and periodic and load-time node actions.
class ActionRegistry {
 public:
  explicit ActionRegistry(const ModContext& mods) : loading_(mods) {}

  const std::map<Name, EntityPrototype>& registered_entities = entities_;
  const std::deque<AbmSpec>& registered_abms = abms_;
  const std::deque<LbmSpec>& registered_lbms = lbms_;

  /// A prototype of the same name is replaced.
  void register_entity(std::string_view name, EntityPrototype prototype);
  void register_abm(AbmSpec spec);
  void register_lbm(LbmSpec spec);

 private:
  const ModContext& loading_;
  std::map<Name, EntityPrototype> entities_;
  std::deque<AbmSpec> abms_;
  std::deque<LbmSpec> lbms_;
};

}  // namespace keldra
