/*
 * Keeps stacks within their limits and converts them to item strings and back. A setter that
 * leaves no name or no count, or too much wear, clears the whole stack, so empty stacks hold no
 * leftovers. Wear by uses passes through `add_wear` to `set_wear`, where tools break.
 */
#include "engine/item_stack.h"

#include <algorithm>

#include "runtime/literal.h"

namespace keldra {
namespace {

/// Reads `"key"="value" ...`; nothing for any other text.
std::optional<Metadata> read_fields(std::string_view text) {
  Metadata meta;
  for (; !text.empty(); text = trim(text)) {
    const auto key = take_quoted(text);
    // One malformed pair discards those already read; the caller then takes the whole text as
    // older metadata.
    if (!key || !text.starts_with('=')) return std::nullopt;
    text.remove_prefix(1);
    const auto value = take_quoted(text);
    if (!value) return std::nullopt;
    meta.set_string(*key, *value);
  }
  return meta;
}

/// The older metadata may stand in quotes or bare.
std::string read_older_metadata(std::string_view text) {
  std::string_view rest = text;
  const auto quoted = take_quoted(rest);
  return quoted && rest.empty() ? *quoted : std::string(text);
}

}  // namespace

ItemStack::ItemStack(Name name, int count, int wear) {
  if (name.empty() || count <= 0) return;
  name_ = name;
  count_ = std::min(count, max_count);
  // Excess wear is clamped here, whereas `set_wear` would empty the stack.
  wear_ = std::clamp(wear, 0, max_wear);
}

ItemStack::ItemStack(std::string_view item_string) {
  const Name name(take_word(item_string));
  const int count = clamp_to(to_number(take_word(item_string)).value_or(1));
  const int wear = clamp_to(to_number(take_word(item_string)).value_or(0));
  *this = ItemStack(name, count, wear);

  const std::string_view metadata = trim(item_string);
  if (is_empty() || metadata.empty()) return;
  if (auto fields = read_fields(metadata)) {
    meta_ = std::move(*fields);
  } else {
    set_metadata(read_older_metadata(metadata));
  }
}

void ItemStack::set_name(Name name) {
  name_ = name;
  if (name.empty() || is_empty()) clear();
}

void ItemStack::set_count(int count) {
  count_ = std::min(count, max_count);
  if (count <= 0 || name_.empty()) clear();
}

void ItemStack::set_wear(int wear) {
  wear_ = std::max(wear, 0);
  if (wear > max_wear || is_empty()) clear();
}

// The cap keeps the sum from overflowing, yet 65536 still breaks an unworn item.
void ItemStack::add_wear(int amount) { set_wear(wear_ + std::min(amount, max_wear + 1)); }

void ItemStack::add_wear_by_uses(int uses) { add_wear(wear_of_one_use(uses, wear_)); }

ItemStack ItemStack::take_item(int count) {
  if (count >= count_) return std::exchange(*this, {});
  ItemStack taken = peek_item(count);
  // A count of 0 or less makes `taken` empty, so nothing is subtracted.
  count_ -= taken.count_;
  return taken;
}

ItemStack ItemStack::peek_item(int count) const {
  ItemStack copy = *this;
  copy.set_count(std::min(count, count_));
  return copy;
}

bool ItemStack::stacks_with(const ItemStack& other) const {
  return name_ == other.name_ && wear_ == other.wear_ && meta_ == other.meta_;
}

std::string ItemStack::to_string() const {
  if (is_empty()) return {};
  // The parts are read by position, so metadata forces count and wear to be written, even 1 and 0.
  const bool shows_wear = wear_ != 0 || !meta_.fields().empty();
  std::string text = name_.str();
  if (shows_wear || count_ != 1) text.append(" ").append(std::to_string(count_));
  if (shows_wear) text.append(" ").append(std::to_string(wear_));
  for (const auto& [key, value] : meta_.fields()) {
    append_quoted(text += ' ', key);
    append_quoted(text += '=', value);
  }
  return text;
}

int wear_of_one_use(int uses, int wear) {
  if (uses <= 0) return 0;
  // What the division leaves over is spread over the last uses, one more on each.
  constexpr int lifetime = ItemStack::max_wear + 1;
  // With 3 uses, 65536 gives 21845 and leaves 1 over: wear goes 0, 21845, 43690, then the last use
  // adds 21846 and reaches 65536, just past `max_wear`.
  const int usual = lifetime / uses;
  const int usual_uses = uses - lifetime % uses;
  return wear < usual * usual_uses ? usual : usual + 1;
}

}  // namespace keldra
