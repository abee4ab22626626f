#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/groups.h"
#include "runtime/record.h"

namespace keldra {

/// What a tool can do to the nodes of one digging group.
struct GroupCap {
  /// Seconds to dig, by the node's rating in the group.
  std::map<int, double> times{};
  /// 0 means no wear.
  Field<int> uses{};
  /// The highest `level` of a node that can be dug; the engine takes 1 when it is not given.
  Field<int> maxlevel{};

  KELDRA_RECORD(times, uses, maxlevel)
};

struct ToolCapabilities {
  Field<double> full_punch_interval{};
  Field<int> max_drop_level{};
  Field<std::vector<std::pair<Name, GroupCap>>> groupcaps{};
  Field<Groups> damage_groups{};
  Field<int> punch_attack_uses{};
  // The older description of a tool, which is only carried along.
  Field<double> basetime{};
  Field<double> dt_weight{};
  Field<double> dt_crackiness{};
  Field<double> dt_crumbliness{};
  Field<double> dt_cuttability{};
  Field<double> basedurability{};
  Field<double> dd_weight{};
  Field<double> dd_crackiness{};
  Field<double> dd_crumbliness{};
  Field<double> dd_cuttability{};

  KELDRA_RECORD(full_punch_interval, max_drop_level, groupcaps, damage_groups, punch_attack_uses, basetime, dt_weight,
                dt_crackiness, dt_crumbliness, dt_cuttability, basedurability, dd_weight, dd_crackiness, dd_crumbliness,
                dd_cuttability)
};

struct DigParams {
  bool diggable = false;
  double time = 0;
  /// What this dig adds to the tool's wear.
  int wear = 0;
};

/// How a tool that has `wear` digs a node of `groups`: by the quickest capability that applies.
DigParams get_dig_params(const Groups& groups, const ToolCapabilities& capabilities, int wear = 0);

}  // namespace keldra
