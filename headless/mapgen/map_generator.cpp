#include "headless/mapgen/map_generator.h"

#include "runtime/random.h"

namespace keldra::headless {
namespace {

class FlatNoise final : public NoiseGenerator {
 public:
  explicit FlatNoise(double level) : level_(level) {}

  double get_2d(Vector2 /*pos*/) const override { return level_; }
  double get_3d(Vector /*pos*/) const override { return level_; }

 private:
  double level_;
};

}  // namespace

/// The block at the origin lies in the middle of its chunk.
Cuboid MapGenerator::chunk_of(Point block) const {
  const int size = parts_.settings.params.chunksize;
  const auto first = [size](int coordinate) { return coordinate - floored_mod(coordinate + size / 2, size); };
  const Point min{first(block.x), first(block.y), first(block.z)};
  return {min, min + Point::all(size - 1)};
}

GeneratedChunk MapGenerator::generate(const Cuboid& nodes) {
  return {.buffer = {.area = nodes.area()},
          .blockseed = Random(parts_.settings.params.seed + PointHash()(nodes.min)).next()};
}

Vector MapGenerator::origin_surface() const { return Vector::zero(); }

std::optional<std::string> MapGenerator::get_mapgen_setting(std::string_view key) const {
  const TextMap<std::string> texts = parts_.settings.texts();
  const std::string* text = find_in(texts, key);
  return text ? std::optional(*text) : std::nullopt;
}

std::string MapGenerator::get_biome_name(int id) const {
  const BiomeDef* biome = parts_.content.biomes.find(id);
  return biome ? biome->name : "";
}

std::optional<BiomeData> MapGenerator::get_biome_data(Vector /*pos*/) const { return std::nullopt; }

std::optional<double> MapGenerator::get_heat(Vector pos) const {
  const auto data = get_biome_data(pos);
  return data ? std::optional(data->heat) : std::nullopt;
}

std::optional<double> MapGenerator::get_humidity(Vector pos) const {
  const auto data = get_biome_data(pos);
  return data ? std::optional(data->humidity) : std::nullopt;
}

std::optional<int> MapGenerator::get_spawn_level(double /*x*/, double /*z*/) const { return 0; }

std::optional<int> MapGenerator::get_decoration_id(std::string_view name) const {
  return parts_.content.decorations.id_of(name);
}

void MapGenerator::set_gen_notify(const GenNotifyRequest& request) {
  requested_.dungeon = requested_.dungeon || request.dungeon;
  requested_.temple = requested_.temple || request.temple;
  std::ranges::copy(request.decoration_ids, std::back_inserter(requested_.decoration_ids));
}

std::unique_ptr<NoiseGenerator> MapGenerator::get_perlin(const NoiseParams& params) const {
  return std::make_unique<FlatNoise>(params.offset);
}

bool MapGenerator::place_schematic(Vector /*pos*/, const std::filesystem::path& /*file*/,
                                   SchematicRotation /*rotation*/, bool /*force_placement*/) {
  return false;
}

}  // namespace keldra::headless
