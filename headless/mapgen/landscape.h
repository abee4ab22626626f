#pragma once

#include "headless/mapgen/decorations.h"
#include "headless/mapgen/mapgen_content.h"
#include "headless/mapgen/ores.h"

namespace keldra::headless {

/// What the mods have registered, resolved and put to work. A chunk depends on the seed and on its own
/// bounds alone.
class Landscape : Pinned {
 public:
  Landscape(const MapgenParams& params, const MapgenContent& content, const ItemTable& items, Log& log);

  /// Fills a chunk of air, and returns the notices that `wanted` asks for.
  GenNotices generate(Chunk& chunk, const GenNotifyRequest& wanted) const;

  /// The lowest height above the ground and the sea at which nothing is in a player's way.
  int standing_level(int x, int z) const;
  /// Nothing in the sea, and where a tree stands.
  std::optional<int> spawn_level(int x, int z) const;

 private:
  void add_decoration(const DecorationDef& def, std::optional<Stamp> stamp, int id);
  /// Surveys the chunk and what may reach into it, and builds the bare terrain.
  Surface build_terrain(Chunk& chunk) const;
  GenNotices decorate(Surface& surface, Chunk& chunk, const GenNotifyRequest& wanted) const;

  const ItemTable& items_;
  Seed seed_;
  Terrain terrain_;
  std::vector<Ore> ores_;
  std::vector<Decoration> decorations_;
  /// The greatest reach and height of a decoration.
  int reach_ = 0;
  int height_ = 1;
};

}  // namespace keldra::headless
