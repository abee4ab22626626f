/*
 * Puts values through serialize and deserialize and demands the same shape back. The inputs run
 * from awkward scalars to random graphs of tables with sharing and cycles, very deep nesting and
 * texts at the size limit. Reading is then tested alone, with older spellings, safe mode, and cut
 * or altered text, where a failure must show as nil and not as an exception. The random inputs use
 * fixed seeds, so a failing round can be repeated.
 */
#include "builtin/common/serialize.h"

#include <gmock/gmock.h>

#include "builtin/common/misc_helpers/dump.h"
#include "runtime/random.h"
#include "tests/common/tables.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The temporary document owns the tables read back and lives until the whole expression is done,
// so same_shape may walk them.
bool survives(const Value& value) { return same_shape(value, deserialize(serialize(value)).value); }

// Returns neither nil nor NaN, because random_tables also uses the result as a key and a table
// throws on both.
Value random_scalar(Random& random) {
  const double sign = random.one_in(2) ? 1 : -1;
  switch (random.next(0, 5)) {
    case 0: return sign > 0;
    case 1: return sign * infinity;
    case 2: return sign * std::floor(random.fraction() * 0x1p50);
    case 3: return sign * std::ldexp(random.next() * 0x1p18 + 1, random.next(-120, 120));
    default: break;
  }
  std::string text(static_cast<std::size_t>(random.next(0, 100)), ' ');
  // Takes arbitrary bytes, including zeros, quotes and line breaks.
  for (char& c : text) c = static_cast<char>(random.next());
  return text;
}

Value random_tables(Arena& arena, Random& random, int steps) {
  // The first table is the root. The values point into the arena, which must outlive the result.
  std::vector<Table*> tables{&arena.new_table()};
  while (steps-- > 0) {
    // This reference survives the emplace_back below, since the vector holds pointers and only
    // those move when it grows.
    Table& table = *random.pick(tables);
    Value value = random_scalar(random);
    // About half the steps store a table, either a new one or one already made. Reusing one
    // creates sharing, and a cycle when it leads back to the table being filled.
    if (random.one_in(2)) value = random.one_in(2) ? *tables.emplace_back(&arena.new_table()) : *random.pick(tables);
    random.one_in(2) ? table.append(value) : table.set(random_scalar(random), value);
  }
  return *tables.front();
}

TEST(Serialize, RoundTripsScalarsAndAwkwardKeys) {
  // In the long string \001 is followed by the digit 1, which a short numeric escape would run
  // into. Negative zero and NaN need the special comparison in same_shape.
  const Value values[] = {{},    0.2695949158945771,   269594915894577,  -0.0, 5e-324, 1e308, std::nan(""),
                          "ßжϕ", "\n\r\t\v\\\"'\0011", FunctionName{"f"}};
  for (const Value& value : values) EXPECT_TRUE(survives(value)) << serialize(value);
  // List items come first without keys; "and" is a reserved word and so needs brackets.
  EXPECT_EQ(serialize(literal("{x = 1, ['and'] = -2.5, 'b'}").value), R"(return {"b", x = 1, ["and"] = -2.5})");
}

TEST(Serialize, RoundTripsRandomSharedAndCyclicTables) {
  Random random(7);
  for (int round = 0; round < 60; ++round) {
    Arena arena;
    const Value value = random_tables(arena, random, random.next(0, 1000));
    ASSERT_TRUE(survives(value)) << serialize(value);
  }
}

TEST(Serialize, RoundTripsAnyDepth) {
  Arena arena;
  Table& root = nested_tables(arena, 50000);
  // The second branch is exactly as deep as the nesting limit, to test its edge; the next line
  // makes the first branch shared.
  root.append(nested_tables(arena, max_serialized_nesting));
  root.append(root.list().front());
  EXPECT_TRUE(survives(root));
}

TEST(Serialize, WritesNothingLongerThanDeserializeReads) {
  // The length of an empty text gives the fixed overhead. Each 'a' adds one byte, so the text
  // below hits the limit exactly and one more letter must fail.
  const std::size_t quoting = serialize("").size();
  const std::string longest = serialize(std::string(max_serialized_size - quoting, 'a'));
  EXPECT_EQ(longest.size(), max_serialized_size);
  EXPECT_EQ(deserialize(longest).value.text_or("").size(), max_serialized_size - quoting);
  EXPECT_EQ(error_of([&] { serialize(std::string(max_serialized_size - quoting + 1, 'a')); }),
            "The value is too large to be serialized");
}

TEST(Deserialize, ReadsOlderStoredText) {
  // Covers semicolons, a trailing comma, an escaped line break and \65 for "A". The nil takes
  // position 2, so true ends up at key 3 outside the list.
  const Document old = deserialize("return { [\"a\"] = {x=1; y = -2.5e1,}, 'b\\\nc\\65', nil, true, f = nil }\n");
  EXPECT_EQ(dump(old.value, ""), "{\"b\\\ncA\", a = {x = 1, y = -25}, [3] = true}");
}

TEST(Deserialize, LeavesOutFunctionsInSafeMode) {
  const std::string text = serialize(literal("{func = loadstring('f'), foo = 'bar'}").value);
  EXPECT_THAT(text, testing::HasSubstr("loadstring"));
  EXPECT_EQ(deserialize(text).value["func"], Value(FunctionName{"f"}));
  EXPECT_EQ(dump(deserialize(text, true).value, ""), R"({foo = "bar"})");
}

TEST(Deserialize, GivesNothingForDamagedHugeOrDeepText) {
  // A reference @n means the nth table counted by opening braces, the outermost being 1, so @0 and
  // numbers past the last table are invalid.
  const std::string texts[] = {"",
                               "default:sand",
                               "returned 1",
                               "return {} {}",
                               "return {1 2}",
                               "return {,}",
                               "return {[nil] = 1}",
                               "return {[0/0] = 1}",
                               "return {@0}",
                               "return {@2}",
                               "return {@3}; {}",
                               "return '\\256'",
                               "return os.exit()",
                               "return " + std::string(100000, '{') + std::string(100000, '}'),
                               "return '" + std::string(max_serialized_size, 'a') + "'"};
  for (const std::string& text : texts) EXPECT_TRUE(deserialize(text).value.is_nil()) << text.substr(0, 40);

  Random random(3);
  Arena arena;
  const std::string whole = serialize(random_tables(arena, random, 30));
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // Even a text that lacks only its last byte must give nil.
    ASSERT_TRUE(deserialize(whole.substr(0, at)).value.is_nil());
    std::string changed = whole;
    changed[at] = static_cast<char>(random.next());
    // A changed byte may still leave valid text, so the result is left open and only exceptions
    // are ruled out.
    ASSERT_NO_THROW(deserialize(changed));
  }
}

}  // namespace
}  // namespace keldra
