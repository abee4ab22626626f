/*
 * Tests tables as Lua-like containers, then the helpers that copy, search, shuffle and dump them.
 * The central rule is that keys 1 to n without a gap form the list and the remaining keys are
 * entries. Random writes are compared with a plain map to check that rule; later tests build their
 * input from literals, in which @n refers to the nth table opened.
 */
#include "runtime/value.h"

#include <gmock/gmock.h>

#include "builtin/common/misc_helpers.h"
#include "tests/common/tables.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

using testing::ElementsAre;

TEST(Table, AgreesWithAMapThroughRandomWritesAndRemovals) {
  Random random(1);
  Table table;
  std::map<int, int> model;
  for (int step = 0; step < 20000; ++step) {
    const int key = random.next(-10, 40);
    const bool removes = random.one_in(4);
    // Setting nil removes the key. Removing 2 from keys 1, 2, 3 leaves a list of one and turns 3
    // into an entry; writing 2 again joins them.
    table.set(key, removes ? Value() : Value(step));
    removes ? void(model.erase(key)) : void(model[key] = step);

    std::size_t list_size = 0;
    while (model.contains(static_cast<int>(list_size) + 1)) ++list_size;
    ASSERT_EQ(table.list().size(), list_size);
    ASSERT_EQ(table.entries().size(), model.size() - list_size);
    const int asked = random.next(-10, 40);
    ASSERT_EQ(table.get(asked), model.contains(asked) ? Value(model[asked]) : Value());
  }
}

TEST(Table, StaysQuickWhenLargeAndTellsKeysApart) {
  constexpr int size = 100000;
  Table table;
  // Filling downwards keeps each key out of the list until 1 arrives, and then all of them have to
  // move into it.
  for (int key = size; key >= 1; --key) table.set(key, key);
  EXPECT_EQ(table.list().size(), size);

  table.set(0.0, "zero");
  table.set("1", "text");
  // Both zeros are the same key, whereas the text "1" and the number 1 are different ones.
  EXPECT_EQ(table.get(-0.0), Value("zero"));
  EXPECT_EQ(table.get(1), Value(1));
  EXPECT_TRUE(table.get(1.5).is_nil());
  EXPECT_THROW(table.set({}, 1), Error);
  EXPECT_THROW(table.set(std::nan(""), 1), Error);
}

TEST(Table, CopiesKeepSharingAndCyclesAtAnyDepth) {
  // Here a and b are the same table, and both it and c point back to the root.
  Document source = literal("{a = {@1}, b = @2, c = {@1}}");
  Arena arena;
  EXPECT_TRUE(same_shape(source.value, copy(arena, *source.value.table())));
  const Value deep = nested_tables(source.arena, 100000);
  EXPECT_TRUE(same_shape(deep, arena.copy(deep)));

  // Packing copies the values together, so b inside the first and the separately packed a are
  // still one table.
  const PackedValues packed = PackedValues::pack({source.value, {}, source.value["a"]});
  EXPECT_NE(packed.values[0], source.value);
  EXPECT_TRUE(packed.values[1].is_nil());
  EXPECT_EQ(packed.values[0]["b"], packed.values[2]);
}

TEST(TableHelpers, FindAppendAndSwap) {
  Document document = literal("{'foo', 'bar', [4] = 'gap', k = 'v'}");
  Table& table = *document.value.table();
  EXPECT_EQ(indexof(table, "bar"), 2);
  // Key 4 lies beyond the gap at 3 and is no part of the list, so its value is not found.
  EXPECT_EQ(indexof(table, "gap"), -1);
  EXPECT_EQ(dump(key_value_swap(document.arena, table), ""), R"({foo = 1, bar = 2, gap = 4, v = "k"})");
  // Appending a table to itself must fix the number of items first, or it would never end. The
  // copies land on keys 3 and 4, so "gap" is overwritten.
  EXPECT_EQ(dump(insert_all(table, table), ""), R"({"foo", "bar", "foo", "bar", k = "v"})");

  Strings names{"a", "b"};
  EXPECT_THAT(insert_all(names, names), ElementsAre("a", "b", "a", "b"));
}

TEST(TableHelpers, ShuffleDrawsFromTheTopWithinItsRange) {
  const Document document = literal("{1, 2, 3, 4, 5, 6}");
  std::vector<int> bounds;
  const auto draw_lowest = [&](int min, int max) {
    bounds.push_back(max);
    return min;
  };
  // Drawing the lowest swaps position 2 with 5, then 4, then 3, which turns 2, 3, 4, 5 into 3, 4,
  // 5, 2 and leaves both ends alone.
  shuffle(*document.value.table(), draw_lowest, {.from = 2, .to = 5});
  EXPECT_THAT(bounds, ElementsAre(3, 2, 1));
  EXPECT_EQ(dump(document.value, ""), "{1, 3, 4, 5, 2, 6}");
}

TEST(Dump, WritesOneExpression) {
  EXPECT_EQ(dump(literal("{7, 8, k = {true}}").value), "{\n\t7,\n\t8,\n\tk = {\n\t\ttrue\n\t}\n}");
  EXPECT_EQ(dump(literal("{}").value), "{\n\t\n}");
  const std::pair<const char*, const char*> one_line[] = {
      {"{}", "{}"},
      {"nil", "nil"},
      {"1/3", "0.33333333333333"},
      {R"('a"\\\n')", "\"a\\\"\\\\\\\n\""},
      {"{['end'] = 1, ['2a'] = 2, [{0}] = loadstring('f')}", R"({["end"] = 1, ["2a"] = 2, [{0}] = <function>})"},
      {"{{1}, @2, self = @1}", "{{1}, {1}, self = <circular reference>}"},
  };
  for (const auto& [text, expected] : one_line) EXPECT_EQ(dump(literal(text).value, ""), expected);

  Arena arena;
  // Each of the 100000 tables adds two braces and nothing else.
  EXPECT_EQ(dump(nested_tables(arena, 100000), "").size(), 200000);
}

TEST(Dump, WritesAssignmentsWithEachTableOnce) {
  EXPECT_EQ(dump2(5, "n"), "n = 5\n");
  // Shared tables are assigned by path. A table used as a key has no path, so it gets a name of
  // its own before the line that needs it.
  EXPECT_EQ(dump2(literal("{a = {5}, b = @2, [{true}] = @1}").value), R"(_ = {}
_["a"] = {}
_["a"][1] = 5
_["b"] = _["a"]
_G["table: 2"] = {}
_G["table: 2"][1] = true
_[_G["table: 2"]] = _
)");
}

}  // namespace
}  // namespace keldra
