/*
 * Answers the mods' questions about the world and makes chunks, leaving their shape to the
 * landscape. The landscape exists only after start, and not at all for "singlenode", where heights
 * are 0. Biome queries bypass it and work from the climate and the registered biomes. Requests for
 * notices gather over calls and go to the landscape with each chunk.
 */
#include "headless/mapgen/map_generator.h"

namespace keldra::headless {

void MapGenerator::start() {
  const MapgenParams& params = parts_.settings.params;
  if (params.mgname != "singlenode") landscape_.emplace(params, parts_.content, parts_.items, parts_.log);
}

/// The block at the origin lies in the middle of its chunk.
Cuboid MapGenerator::chunk_of(Point block) const {
  const int size = parts_.settings.params.chunksize;
  // With a size of 5, block 0 falls in -2 to 2 and block 3 in 3 to 7. The floored remainder keeps
  // this even below zero: block -3 falls in -7 to -3.
  const auto first = [size](int coordinate) { return coordinate - floored_mod(coordinate + size / 2, size); };
  const Point min{first(block.x), first(block.y), first(block.z)};
  return {min, min + Point::all(size - 1)};
}

GeneratedChunk MapGenerator::generate(const Cuboid& nodes) const {
  GeneratedChunk chunk{.nodes = Chunk(nodes), .blockseed = seed_.at(nodes.min).random().next()};
  if (landscape_) chunk.notices = landscape_->generate(chunk.nodes, requested_);
  return chunk;
}

Vector MapGenerator::origin_surface() const {
  return Vector::zero().above(landscape_ ? landscape_->standing_level(0, 0) : 0);
}

std::optional<std::string> MapGenerator::get_mapgen_setting(std::string_view key) const {
  // This map is local, so the text found in it is copied out before it goes.
  const TextMap<std::string> texts = parts_.settings.texts();
  const std::string* text = find_in(texts, key);
  return text ? std::optional(*text) : std::nullopt;
}

std::string MapGenerator::get_biome_name(int id) const {
  const BiomeDef* biome = parts_.content.biomes.find(id);
  return biome ? biome->name : "";
}

std::optional<BiomeData> MapGenerator::get_biome_data(Vector pos) const {
  const std::string& name = parts_.settings.params.mgname;
  if (name == "singlenode" || name == "v6") return std::nullopt;
  const Point node = node_at(pos);
  const Climate climate = climate_.at(node.x, node.z);
  const BiomeDef* biome = nearest_biome(parts_.content.biomes.all(), climate, node.y);
  if (!biome) return std::nullopt;
  // An id is counted from the start of the vector, so the biome must be an element of it and no
  // copy.
  return BiomeData{.biome = parts_.content.biomes.id_of(*biome), .heat = climate.heat, .humidity = climate.humidity};
}

std::optional<double> MapGenerator::get_heat(Vector pos) const {
  const auto data = get_biome_data(pos);
  return data ? std::optional(data->heat) : std::nullopt;
}

std::optional<double> MapGenerator::get_humidity(Vector pos) const {
  const auto data = get_biome_data(pos);
  return data ? std::optional(data->humidity) : std::nullopt;
}

std::optional<int> MapGenerator::get_spawn_level(double x, double z) const {
  return landscape_ ? landscape_->spawn_level(node_coordinate(x), node_coordinate(z)) : 0;
}

std::optional<int> MapGenerator::get_decoration_id(std::string_view name) const {
  return parts_.content.decorations.id_of(name);
}

void MapGenerator::set_gen_notify(const GenNotifyRequest& request) {
  // Adds to earlier requests: a flag once set stays set, and an id may occur twice.
  requested_.dungeon = requested_.dungeon || request.dungeon;
  requested_.temple = requested_.temple || request.temple;
  std::ranges::copy(request.decoration_ids, std::back_inserter(requested_.decoration_ids));
}

std::unique_ptr<NoiseGenerator> MapGenerator::get_perlin(const NoiseParams& params) const {
  return std::make_unique<PerlinNoise>(params, seed_);
}

// Returns false, with the map untouched, when the schematic cannot be read or the corner lies too
// far out. Calls share one random state, so a random turn or chance depends on the calls before
// it.
bool MapGenerator::place_schematic(Vector pos, const std::filesystem::path& file, SchematicRotation rotation,
                                   bool force_placement) {
  const auto stamp = Stamp::read(file, parts_.items, parts_.log);
  const Point corner = node_at(pos);
  if (!stamp || !Cuboid::around({}, parts_.settings.limit + Schematic::max_size).contains(corner)) return false;

  // However it is turned, its lowest corner stays at `pos`.
  const int turns = Stamp::turns_of(rotation, schematic_random_);
  // A turn about the origin can send the far corner below zero. If turned.min.x is -4, the origin
  // moves to corner.x + 4, and the lowest cell lies on the corner again.
  const Cuboid turned = Cuboid::of({{}, Stamp::turned(stamp->size() - Point::all(1), turns).vector()});
  const Point origin = corner - turned.min;

  VoxelManip buffer = parts_.map.read_from_map(Cuboid{corner, origin + turned.max}.area());
  const Cuboid bounds = Cuboid::of(buffer.area);
  const Name air = "air";
  stamp->draw({}, turns, schematic_random_, [&](Point offset, Node node, bool force) {
    Node& present = buffer.nodes[bounds.index_of(origin + offset)];
    if (force || force_placement || present.name == air) present = node;
  });
  parts_.map.write_to_map(buffer);
  return true;
}

}  // namespace keldra::headless
