// The framework's own serialization against a common JSON library, on the same data.
#include <nlohmann/json.hpp>

#include "bench/scene.h"
#include "builtin/common/serialize.h"
#include "headless/host/library_codecs.h"

namespace keldra::bench {
namespace {

// 1 shifted left by 20 bits is 1048576 bytes.
constexpr std::size_t megabyte = std::size_t{1} << 20U;

/// What an entity keeps between loads.
nlohmann::json entity(int number) {
  // The number varies the values but not the shape. Entity 7 holds "default:cobble 8", age 19.25
  // and z 0.1; the item count runs from 1 to 99 and then starts over. Adding 3 keeps the divisor
  // above zero and gives many fractions with long decimals.
  return {{"itemstring", "default:cobble " + std::to_string(1 + number % 99)},
          {"age", 12.25 + number},
          {"dropped_by", "singleplayer"},
          {"always_collect", number % 2 == 0},
          {"velocity", {{"x", 0.5}, {"y", -9.81 * number}, {"z", 1.0 / (number + 3)}}},
          {"groups", {{"cracky", 3}, {"stone", 1}}},
          {"tags", {"carried", "shiny", "old"}}};
}

// Adds up the entities' own dumps without the commas and brackets between them, so the dump of the
// whole list comes out slightly above a megabyte.
nlohmann::json megabyte_of_entities() {
  nlohmann::json list = nlohmann::json::array();
  std::size_t size = 0;
  for (int number = 0; size < megabyte; ++number) {
    list.push_back(entity(number));
    size += list.back().dump().size();
  }
  return list;
}

const nlohmann::json& data(int which) {
  // Both are built on the first call, whichever is asked for, and then kept. Callers fetch the
  // data before their timed loop, so building it is not measured.
  static const nlohmann::json small = entity(7);
  static const nlohmann::json large = megabyte_of_entities();
  return which == 0 ? small : large;
}

/// The same data as a value of the framework's own.
Document as_value(const nlohmann::json& json) {
  // The result is dereferenced unchecked, which relies on the text from `dump` being parsed
  // successfully.
  const headless::LibraryCodecs codecs;
  return *codecs.parse_json(json.dump());
}

void serialize_value(benchmark::State& state) {
  const Document document = as_value(data(static_cast<int>(state.range(0))));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = serialize(document.value);
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  const std::string text = serialize(document.value);
  // The total over the iterations, from which the library works out bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  // Serializing what was read back gives the same text.
  check(state, text.starts_with("return ") && serialize(deserialize(text).value) == text, "the value did not survive");
}

void dump_json(benchmark::State& state) {
  const nlohmann::json& json = data(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = json.dump();
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  check(state, nlohmann::json::parse(json.dump()) == json, "the JSON did not survive");
}

void deserialize_text(benchmark::State& state) {
  // Made once before the loop, so that reading alone is timed.
  const std::string text = serialize(as_value(data(static_cast<int>(state.range(0)))).value);
  std::size_t entries = 0;
  for (auto _ : state) {
    const Document document = deserialize(text);
    // Counts keyed entries and list items together, as an entity has the former and the list of
    // entities the latter. A value that is no table adds 0, and the check then fails.
    entries +=
        document.value.table() ? document.value.table()->entries().size() + document.value.table()->list().size() : 0;
  }
  check(state, entries > 0 && serialize(deserialize(text).value) == text, "the text was not read");
}

void parse_json(benchmark::State& state) {
  const std::string text = data(static_cast<int>(state.range(0))).dump();
  std::size_t entries = 0;
  for (auto _ : state) entries += nlohmann::json::parse(text).size();
  // `text` itself came from `dump`, so parsing and dumping it again must reproduce it exactly.
  check(state, entries > 0 && nlohmann::json::parse(text).dump() == text, "the text was not read");
}

// 0 is one entity, 1 a megabyte of them.
BENCHMARK(serialize_value)->Name("serialize")->Arg(0)->Arg(1);
// Takes the same arguments as `serialize`, so that each pair in the table of ratios works on the
// same data.
BENCHMARK(dump_json)->Name("dump")->Arg(0)->Arg(1);
BENCHMARK(deserialize_text)->Name("deserialize")->Arg(0)->Arg(1);
BENCHMARK(parse_json)->Name("parse")->Arg(0)->Arg(1);

}  // namespace
}  // namespace keldra::bench
