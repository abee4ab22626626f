#include "builtin/mainmenu/tab_online/search.h"

#include <algorithm>

namespace keldra {
namespace {

constexpr int name_weight = 4;
constexpr int description_weight = 2;
/// This many places nearer the top of the list are worth one point.
constexpr double places_per_point = 5;

int occurrences(const std::optional<std::string>& text, const Strings& keywords) {
  const std::string lowered = to_lower(text.value_or(""));
  int count = 0;
  for (const std::string& keyword : keywords) {
    for (std::size_t at = 0; (at = lowered.find(keyword, at)) != std::string::npos; at += keyword.size()) ++count;
  }
  return count;
}

}  // namespace

std::optional<ServerList> search_servers(const ServerList& servers, std::string_view text) {
  const Strings keywords = split_words(to_lower(text));
  if (servers.size() < 2 || keywords.empty()) return std::nullopt;

  ServerList found;
  auto places_below = static_cast<double>(servers.size());
  for (const ServerSpec& server : servers) {
    --places_below;
    const int score = name_weight * occurrences(server.name, keywords) +
                      description_weight * occurrences(server.description, keywords);
    if (score > 0) found.emplace_back(server).points = places_below / places_per_point + score;
  }
  std::ranges::sort(found, std::greater(), &ServerSpec::points);
  return found;
}

}  // namespace keldra
