/*
 * Turns the registered ores and decorations into placers, and runs them over a chunk in a fixed
 * order: terrain, ores, dungeon, decorations, dust. The constructor fills the lists and the
 * greatest reach and height, which tell the later calls how far around a chunk to look. Spawn
 * heights come from the same terrain and decoration steps, run on a chunk one column wide.
 */
#include "headless/mapgen/landscape.h"

#include "headless/mapgen/dungeons.h"
#include "headless/mapgen/v6_content.h"

namespace keldra::headless {
namespace {

constexpr int player_height = 2;
/// Whether a decoration fits depends on its neighbours, and they on theirs.
constexpr int neighbour_margin = 2;

}  // namespace

Landscape::Landscape(const MapgenParams& params, const MapgenContent& content, const ItemTable& items, Log& log)
    : items_(items),
      seed_(params.seed),
      terrain_(params.mgname == "v6" ? v6_regions() : content.biomes.all(), items, seed_, params.water_level) {
  int id = 0;
  for (const OreDef& def : content.ores.all()) ores_.emplace_back(def, ++id, terrain_, items, seed_);

  // The generator's own trees have negative ids, for which nobody asks.
  id = 0;
  if (params.mgname == "v6") {
    // Their ids run -1, -2 and so on, and they are placed before the registered decorations.
    for (const NativeTree& tree : v6_trees()) add_decoration(tree.def, Stamp(tree.schematic, items), --id);
  }
  id = 0;
  for (const DecorationDef& def : content.decorations.all()) {
    const bool is_simple = def.deco_type == DecorationType::simple;
    add_decoration(def, is_simple ? std::nullopt : Stamp::read(def.schematic, items, log), ++id);
  }
}

void Landscape::add_decoration(const DecorationDef& def, std::optional<Stamp> stamp, int id) {
  const Decoration& added = decorations_.emplace_back(def, std::move(stamp), id, terrain_, items_, seed_);
  reach_ = std::max(reach_, added.reach());
  height_ = std::max(height_, added.height());
}

GenNotices Landscape::generate(Chunk& chunk, const GenNotifyRequest& wanted) const {
  // No ground or decoration gets this high, so the chunk stays as it came.
  if (chunk.bounds().min.y > terrain_.ceiling() + height_) return {};
  Surface surface = build_terrain(chunk);
  for (const Ore& ore : ores_) ore.place(surface, chunk);
  const auto room = build_dungeon(terrain_, seed_, chunk);
  GenNotices notices = decorate(surface, chunk, wanted);
  if (room && wanted.dungeon) notices["dungeon"] = {room->vector()};
  return notices;
}

Surface Landscape::build_terrain(Chunk& chunk) const {
  // A decoration rooted outside the chunk can reach in, and its neighbours decide whether it
  // stands: with a reach of 3, the survey goes 5 nodes past each face.
  const Point margin = Point::all(reach_ + neighbour_margin);
  Surface surface = terrain_.survey({chunk.bounds().min - margin, chunk.bounds().max + margin});
  for (const Column& column : surface.columns()) terrain_.build(column, chunk);
  return surface;
}

GenNotices Landscape::decorate(Surface& surface, Chunk& chunk, const GenNotifyRequest& wanted) const {
  GenNotices notices;
  for (const Decoration& decoration : decorations_) {
    // Each decoration is placed even when nobody wants its notice, since this call also draws it.
    std::vector<Vector> sites = decoration.place(surface, chunk);
    if (sites.empty() || std::ranges::count(wanted.decoration_ids, decoration.id()) == 0) continue;
    notices[concat("decoration#", decoration.id())] = std::move(sites);
  }
  for (const Column& column : surface.columns()) terrain_.dust(column, chunk);
  return notices;
}

int Landscape::standing_level(int x, int z) const {
  const int lowest = std::max(terrain_.height_at(x, z), terrain_.water_level()) + 1;
  Chunk shaft({{x, lowest, z}, {x, terrain_.ceiling() + height_, z}});
  Surface surface = build_terrain(shaft);
  decorate(surface, shaft, {});

  int level = lowest;
  // With a lowest height of 10 and a walkable node at 11, the level rises to 12, and the scan ends
  // once 12 and 13 are clear.
  for (int y = lowest; y < level + player_height && y <= shaft.bounds().max.y; ++y) {
    const NodeDef* def = items_.find_node(shaft.get({x, y, z}));
    if (def && def->walkable) level = y + 1;
  }
  return level;
}

std::optional<int> Landscape::spawn_level(int x, int z) const {
  const int ground = terrain_.height_at(x, z);
  if (ground < terrain_.water_level()) return std::nullopt;
  const int level = standing_level(x, z);
  // On ground at 5, a level of 6 or 7 passes; at 8 or more there is nowhere to spawn.
  return level <= ground + player_height ? std::optional(level) : std::nullopt;
}

}  // namespace keldra::headless
