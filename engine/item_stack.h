#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/metadata.h"
#include "runtime/name.h"
#include "runtime/value.h"

namespace keldra {

/// Some items of one kind: a plain value. What depends on the item's definition (aliases, the stack
/// limit, tool capabilities) is asked of an `ItemCatalogue`.
///
/// A count of 0 is the empty stack: it has no name, wear or metadata, and renaming leaves it empty.
class ItemStack {
 public:
  static constexpr int max_count = 65535;
  static constexpr int max_wear = 65535;

  ItemStack() = default;
  ItemStack(Name name, int count = 1, int wear = 0);
  /// Reads an item string: NAME [COUNT [WEAR [METADATA]]]. It interns the name; for text from a
  /// player, use `ItemCatalogue::parse_known`. METADATA is `"key"="value"` for each field; any other
  /// text there is the older metadata.
  explicit ItemStack(std::string_view item_string);
  ItemStack(const char* item_string) : ItemStack(std::string_view(item_string)) {}

  bool is_empty() const { return count_ == 0; }
  Name get_name() const { return name_; }
  int get_count() const { return count_; }
  int get_wear() const { return wear_; }
  Metadata& get_meta() { return meta_; }
  const Metadata& get_meta() const { return meta_; }

  /// The older metadata: one text, kept under the empty key.
  const std::string& get_metadata() const { return meta_.get_string(""); }
  void set_metadata(std::string_view text) { meta_.set_string("", text); }

  void set_name(Name name);
  void set_count(int count);
  /// A wear beyond `max_wear` breaks the item, which empties the stack.
  void set_wear(int wear);
  void add_wear(int amount);
  /// Wears a tool so that it breaks on exactly the `uses`-th call; 0 uses is no wear.
  void add_wear_by_uses(int uses);
  void clear() { *this = {}; }

  /// Takes up to `count` items off this stack.
  ItemStack take_item(int count = 1);
  /// A copy of up to `count` items.
  ItemStack peek_item(int count = 1) const;
  /// Whether name, wear and metadata are the same.
  bool stacks_with(const ItemStack& other) const;

  /// The item string, which reads back as this stack.
  std::string to_string() const;
  Value describe(Arena& /*arena*/, FieldScope /*scope*/) const { return to_string(); }

  friend bool operator==(const ItemStack&, const ItemStack&) = default;

 private:
  Name name_;
  int count_ = 0;
  int wear_ = 0;
  Metadata meta_;
};

using ItemList = std::vector<ItemStack>;

/// The wear that one use adds to a tool that has `wear` and lasts `uses` uses in all.
int wear_of_one_use(int uses, int wear);

}  // namespace keldra
