/*
 * Finds one start position for the whole world and moves players there. The constructor registers
 * its callbacks only if no setting or map generator already decides where players appear. The
 * first player who needs the position sets off the search along a spiral from the origin, and the
 * outcome is kept for everyone after.
 */
#include "mods/spawn/spawn.h"

#include "mods/spawn/spiral.h"

namespace keldra::spawn {
namespace {

constexpr std::string_view start_biomes[] = {"taiga", "coniferous_forest", "deciduous_forest", "grassland", "savanna"};
/// Biomes are looked for at this height.
constexpr Vector first_point{0, 8, 0};
constexpr double grid_step = 64;
// With points 64 apart, this covers a square about 128 * 64 = 8192 nodes wide.
constexpr int max_checks = 128 * 128;

bool is_decided_elsewhere(const Core& core) {
  const auto generator = core.mapgen.get_mapgen_setting("mg_name");
  return generator == "v6" || generator == "singlenode" || core.settings.get("static_spawnpoint") ||
         core.settings.get_bool("engine_spawn", false);
}

/// A chunk is not generated when it, or the shell of blocks around it, reaches past the world's edge.
double generated_radius(const Mapgen& mapgen) {
  constexpr double block_size = 16;
  const auto number = [&](std::string_view key) {
    return to_finite_number(mapgen.get_mapgen_setting(key).value_or("")).value_or(0);
  };
  // A limit of 31000 with a chunksize of 5 gives 31000 - 6 * 16 = 30904. A setting that is absent
  // or not a number counts as 0.
  return std::max(0.0, number("mapgen_limit") - (number("chunksize") + 1) * block_size);
}

}  // namespace

Spawn::Spawn(Core& core, const beds::Beds* beds) : mapgen_(core.mapgen), spawn_limit_(generated_radius(mapgen_)) {
  if (is_decided_elsewhere(core)) return;
  for (const std::string_view biome : start_biomes) {
    if (const auto id = mapgen_.get_biome_id(biome)) biome_ids_.push_back(*id);
  }

  core.register_on_newplayer([this](WorldObject player) { place(player); });
  core.register_on_respawnplayer([this, beds](WorldObject player) -> Verdict {
    if (beds && beds->enable_respawn && beds->spawn.contains(player->get_player_name())) return std::nullopt;
    return place(player);
  });
}

std::optional<Vector> Spawn::search() const {
  Spiral spiral(first_point, grid_step);
  for (int checks = 0; checks < max_checks; ++checks, spiral.advance()) {
    const Vector point = spiral.point();
    // The spiral completes each square ring before the next, so no point within the limit is left
    // after the first one beyond it.
    if (std::abs(point.x) > spawn_limit_ || std::abs(point.z) > spawn_limit_) break;

    const auto data = mapgen_.get_biome_data(point);
    if (!data || std::ranges::find(biome_ids_, data->biome) == biome_ids_.end()) continue;
    if (const auto level = mapgen_.get_spawn_level(point.x, point.z)) {
      return Vector{point.x, static_cast<double>(*level), point.z};
    }
  }
  return std::nullopt;
}

bool Spawn::place(WorldObject player) {
  // The flag, not `start_`, tells whether to search, so a search that found nothing is not
  // repeated for every player.
  if (!std::exchange(searched_, true)) start_ = search();
  if (start_) player->set_pos(*start_);
  return start_.has_value();
}

}  // namespace keldra::spawn
