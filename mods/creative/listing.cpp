/*
 * Turns a table of item definitions into searchable entries once, then answers each search by
 * ranking those entries. A rank is the number of characters a text has beyond the filter, and an
 * entry gets its best one.
 */
#include "mods/creative/listing.h"

namespace keldra::creative {
namespace {

constexpr std::size_t no_match = 999;

/// How much longer than the filter a text is that contains it.
std::size_t match(std::string_view text, std::string_view filter) {
  // Only the text is lowered here, so the filter must be in lower case already. For "chest",
  // "Chest" gives 0 and "default:chest" gives 13 - 5 = 8.
  return to_lower(text).find(filter) == std::string::npos ? no_match : text.size() - filter.size();
}

}  // namespace

Listing::Listing(const ItemTable& items) {
  const Name hidden = "not_in_creative_inventory";
  for (const ItemDef* def : items) {
    const std::string& description = *def->description;
    if (def->group(hidden) == 1 || description.empty()) continue;
    entries_.push_back({*def->name, description.substr(0, description.find('\n'))});
  }
}

ItemList Listing::search(std::string_view filter, const Server& server, std::string_view lang_code) const {
  const auto rank_of = [&](const Entry& entry) -> std::size_t {
    // Equal ranks leave the order to the names; `match` would sort an unfiltered list by length of
    // text.
    if (filter.empty()) return 0;
    const std::size_t rank = std::min(match(entry.description, filter), match(entry.name, filter));
    if (lang_code.empty()) return rank;
    return std::min(rank, match(server.get_translated_string(lang_code, entry.description), filter));
  };

  std::vector<std::pair<std::size_t, Name>> ranked;
  for (const Entry& entry : entries_) {
    if (const std::size_t rank = rank_of(entry); rank < no_match) ranked.emplace_back(rank, entry.name);
  }
  std::ranges::sort(ranked, std::less<>{});

  ItemList found;
  found.reserve(ranked.size());
  for (const auto& [rank, name] : ranked) found.emplace_back(name);
  return found;
}

}  // namespace keldra::creative
