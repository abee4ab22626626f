/*
 * Exercises items from their text form up to whole inventories and digging times. A small
 * catalogue supplies stack limits, tool capabilities and one alias, and the inventory tests
 * consult it through a pointer. Stacks are mostly written as item strings, so those tests also
 * depend on the parser, which has its own test. The digging test needs no catalogue, as it passes
 * groups and capabilities directly.
 */
#include <gmock/gmock.h>

#include "engine/item_def.h"

namespace keldra {
namespace {

using testing::FieldsAre;

class Catalogue : public ItemCatalogue {
 public:
  // The alias is resolved first, so "rock" finds the definition of "stone".
  const ItemDef* find_item(Name name) const override { return find_in(defs_, resolve_alias(name)); }
  Name resolve_alias(Name name) const override { return name == alias_ ? "stone" : name; }

 private:
  Name alias_ = "rock";
  std::map<Name, ItemDef> defs_{
      {"", {.tool_capabilities = ToolCapabilities{.max_drop_level = 1}}},
      {"stone", {.stack_max = 10}},
      {"pick", {.stack_max = 1, .tool_capabilities = ToolCapabilities{.max_drop_level = 2}}},
  };
};

class Items : public testing::Test {
 protected:
  // Empty slots give empty texts, so the number of bars is one less than the number of slots.
  std::string slots() const {
    Strings texts;
    for (const ItemStack& stack : inventory.get_list("main")) texts.push_back(stack.to_string());
    return join(texts, "|");
  }

  // Declared before the inventory, which keeps its address, and therefore destroyed after it.
  Catalogue items;
  Inventory inventory{&items};
};

TEST(Metadata, KeepsNumbersExactlyAndDropsEmptyTexts) {
  Metadata meta;
  meta.set_float("f", 0.1 + 0.2);
  meta.set_string("huge", "1e99");
  EXPECT_EQ(meta.get_float("f"), 0.1 + 0.2);
  EXPECT_EQ(meta.get_int("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(meta.get_int("missing"), 0);
  meta.set_string("f", "");
  EXPECT_FALSE(meta.contains("f"));
}

TEST(ItemStack, ReadsItemStrings) {
  // Count 1 and wear 0 are left out when written. Numbers above 65535 are cut to 65535, while a
  // count of zero or less empties the stack. A fourth part that is not in the key and value form
  // becomes the text under the empty key, with quotes and escapes undone first if it is quoted.
  const std::pair<const char*, const char*> cases[] = {
      {" a:b  1 0", "a:b"},
      {"a:b 1 2184", "a:b 1 2184"},
      {"a:b 1e9 99999", "a:b 65535 65535"},
      {"a:b 0 5 x", ""},
      {"a:b -3", ""},
      {R"(a:b 1 0 {"secret": 1})", R"(a:b 1 0 ""="{\"secret\": 1}")"},
      {R"(a:b 1 0 "old\n")", R"(a:b 1 0 ""="old\n")"},
  };
  for (const auto& [text, normal] : cases) EXPECT_EQ(ItemStack(text).to_string(), normal);

  std::string bytes;
  // The digit after each byte would be swallowed by a numeric escape written with too few digits.
  for (int byte = 0; byte < 256; ++byte) bytes += {static_cast<char>(byte), '1'};
  ItemStack stack("a:b");
  stack.get_meta().set_string(bytes, bytes);
  stack.set_metadata(" ");
  EXPECT_EQ(ItemStack(stack.to_string()), stack);
  EXPECT_EQ(stack.to_string().find_first_of("\r\n"), std::string::npos);
}

TEST(ItemStack, StaysEmptyOnceItIsUsedUp) {
  ItemStack stack("a:b 3 7 old");
  // A negative amount takes nothing, so three items are still there for the next line.
  EXPECT_EQ(stack.take_item(-1), ItemStack());
  EXPECT_EQ(stack.take_item(), ItemStack("a:b 1 7 old"));
  EXPECT_EQ(stack.take_item(5).get_count(), 2);
  // Using up the stack leaves it empty for good: neither a name nor a count brings it back.
  stack.set_name("a:c");
  stack.set_count(4);
  EXPECT_EQ(stack, ItemStack());
}

TEST(ItemStack, BreaksOnExactlyTheLastUse) {
  // For 3 uses, 65536 / 3 is not whole, and three equal steps of 21845 reach only 65535. The
  // rounding therefore has to be spread so that the tool breaks on the last use, not one later.
  for (const int uses : {1, 2, 3, 30, 200, 810, 40000, 65535}) {
    ItemStack tool("pick");
    int used = 0;
    for (; !tool.is_empty(); ++used) tool.add_wear_by_uses(uses);
    EXPECT_EQ(used, uses);
  }
  EXPECT_EQ(wear_of_one_use(0, 5), 0);
}

TEST_F(Items, CatalogueResolvesWithoutInterning) {
  EXPECT_EQ(items.parse_known("rock 3"), ItemStack("stone 3"));
  EXPECT_FALSE(items.parse_known("typed:by_a_player 3"));
  // Looks the text up without creating a name, so it shows that the failed parse left none behind.
  EXPECT_FALSE(Name::find("typed:by_a_player"));
  EXPECT_EQ(*items.get_tool_capabilities("pick").max_drop_level, 2);
  EXPECT_EQ(*items.get_tool_capabilities("stone").max_drop_level, 1);
}

TEST_F(Items, AddingFillsMatchingStacksBeforeEmptySlots) {
  inventory.set_list("main", {"", "rock 8", "stone 1 5", ""});
  // The stack of 8 takes 2 more and the two empty slots 10 each, which makes 22. The worn stack in
  // slot three does not match and takes nothing.
  EXPECT_TRUE(inventory.room_for_item("main", "rock 22"));
  EXPECT_FALSE(inventory.room_for_item("main", "rock 23"));
  EXPECT_EQ(inventory.add_item("main", "rock 3"), ItemStack());
  EXPECT_EQ(slots(), "stone|stone 10|stone 1 5|");
  // Slot one takes 9 and slot four 10, so 6 of the 25 come back.
  EXPECT_EQ(inventory.add_item("main", "stone 25"), ItemStack("stone 6"));
  EXPECT_EQ(inventory.add_item("missing", "pick"), ItemStack("pick"));
}

TEST_F(Items, RemovingGoesFromTheLastSlotBack) {
  inventory.set_list("main", {"stone 5", "stone 2 0 marked", "pick", "stone 2"});
  // Without the last argument metadata is ignored: 5 + 2 + 2 = 9. With it the marked stack drops
  // out and 7 remain.
  EXPECT_TRUE(inventory.contains_item("main", "rock 9"));
  EXPECT_FALSE(inventory.contains_item("main", "stone 8", true));
  // Takes 2 from slot four, 2 from slot two and 1 from slot one. The result carries no metadata,
  // although part of it came from the marked stack.
  EXPECT_EQ(inventory.remove_item("main", "rock 5"), ItemStack("stone 5"));
  EXPECT_EQ(slots(), "stone 4||pick|");
  EXPECT_EQ(inventory.remove_item("main", "stone 9"), ItemStack("stone 4"));
}

TEST_F(Items, ListsKeepTheirSize) {
  inventory.set_size("main", 2);
  inventory.set_list("main", {"pick", "stone", "stone"});
  // Slots count from 1, so both 0 and 3 lie outside a list of two.
  EXPECT_FALSE(inventory.set_stack("main", 0, "stone") || inventory.set_stack("main", 3, "stone"));
  EXPECT_EQ(slots(), "pick|stone");
  inventory.set_list("main", {});
  EXPECT_EQ(slots(), "|");
  inventory.set_size("main", 0);
  EXPECT_FALSE(inventory.has_list("main"));

  // Without a catalogue, setting a list has no effect.
  Inventory nobodys;
  nobodys.set_list("main", {"stone"});
  EXPECT_FALSE(nobodys.has_list("main"));
}

TEST(DigParams, FollowTheQuickestCapabilityAndTheLevel) {
  const ToolCapabilities pick{.groupcaps = {{"cracky", {.times = {{1, 6}, {2, 3}}, .uses = 10, .maxlevel = 3}},
                                            {"crumbly", {.times = {{1, 1.5}}, .uses = 0}}}};
  // The missing level counts as 0, three below maxlevel. The time 6 is divided by 3, and the 10
  // uses grow by 3 to the power 3 to 270.
  EXPECT_THAT(get_dig_params({{"cracky", 1}}, pick), FieldsAre(true, 2, 65536 / 270));
  // One level below maxlevel, the time stays 3 and the uses become 30: 65536 / 30 is cut to 2184.
  EXPECT_THAT(get_dig_params({{"cracky", 2}, {"level", 2}}, pick), FieldsAre(true, 3, 2184));
  // The second capability wins with 1.5 against 2, and its zero uses mean no wear.
  EXPECT_THAT(get_dig_params({{"cracky", 1}, {"crumbly", 1}}, pick), FieldsAre(true, 1.5, 0));
  EXPECT_FALSE(get_dig_params({{"cracky", 3}}, pick).diggable);
  EXPECT_FALSE(get_dig_params({{"cracky", 1}, {"level", 4}}, pick).diggable);
  EXPECT_THAT(get_dig_params({{"cracky", 1}, {"dig_immediate", 3}, {"level", 9}}, pick), FieldsAre(true, 0, 0));

  // A time the tool itself gives for this group is used; for rating 3, which has none here, the
  // node stays diggable.
  const ToolCapabilities slow{.groupcaps = {{"dig_immediate", {.times = {{2, 42}}}}}};
  EXPECT_EQ(get_dig_params({{"dig_immediate", 2}}, slow).time, 42);
  EXPECT_TRUE(get_dig_params({{"dig_immediate", 3}}, slow).diggable);
}

}  // namespace
}  // namespace keldra
