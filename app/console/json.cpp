/*
 * Turns script values into JSON, picks members out of it and prints it on one line.
 * `value_to_json` descends through nested tables, and for each one `is_list` chooses between array
 * and object. Whole numbers stay doubles and strings keep their markup until `json_text` tidies
 * its own copy just before output.
 */
#include "app/console/json.h"

#include <algorithm>
#include <array>

#include "headless/host/markup.h"

namespace keldra::app {
namespace {

// A table does not say whether it stands for a list, so where its content cannot, its field's name does.
constexpr std::string_view keyed_by_rating = "times";
constexpr std::array<std::string_view, 8> list_fields{"connect_sides", "connects_to", "items",       "special_tiles",
                                                      "textures",      "tiles",       "tool_groups", "tools"};

/// Up to here a double holds every whole number.
constexpr double max_exact_integer = 0x1p53;

// Keyed entries make an object and list items alone a list, except under `times`, which is an
// object in any case. An empty table goes by its field: `items` gives [], a name that is not in
// `list_fields` gives {}.
bool is_list(const Table& table, std::string_view field) {
  if (!table.entries().empty() || field == keyed_by_rating) return false;
  return !table.list().empty() || std::ranges::find(list_fields, field) != list_fields.end();
}

Json field_to_json(const Value& value, std::string_view field) {
  if (const bool* flag = value.boolean()) return *flag;
  if (const double* number = value.number()) return *number;
  if (const std::string* text = value.text()) return *text;
  if (value.function()) return true;
  const Table* table = value.table();
  if (!table) return nullptr;

  Json json = is_list(*table, field) ? Json::array() : Json::object();
  // List items go in before the keyed entries, while the size still equals the number of items
  // added; in an object they get the keys "1", "2" and so on.
  for (const Value& item : table->list()) {
    const std::size_t count = json.size();
    (json.is_array() ? json[count] : json[std::to_string(count + 1)]) = field_to_json(item, "");
  }
  for (const auto& [key, member] : table->entries()) {
    const std::string name = key.text() ? *key.text() : number_text(key.number_or(0));
    json[name] = field_to_json(member, name);
  }
  return json;
}

const Json* find_member(const Json& json, const std::string& word) {
  if (json.is_object()) return json.contains(word) ? &json[word] : nullptr;
  // A word that is no number counts as 0 and finds nothing. In an array of three, `1` and `3` lead
  // to indexes 0 and 2, while `0`, `4` and `1.5` lead nowhere.
  const double position = to_finite_number(word).value_or(0);
  const bool is_there =
      position >= 1 && position <= static_cast<double>(json.size()) && position == std::floor(position);
  return json.is_array() && is_there ? &json[static_cast<std::size_t>(position) - 1] : nullptr;
}

void tidy(Json& json) {
  if (json.is_structured()) {
    for (Json& member : json) tidy(member);
  } else if (json.is_string()) {
    json = headless::plain_text(json.get_ref<const std::string&>());
  } else if (json.is_number_float()) {
    const auto number = json.get<double>();
    // The bound also keeps the cast within the integer's range: 3.0 becomes 3, while 2.5 and 1e300
    // stay doubles.
    if (number == std::floor(number) && std::abs(number) <= max_exact_integer) json = static_cast<std::int64_t>(number);
  }
}

}  // namespace

Json value_to_json(const Value& value) { return field_to_json(value, ""); }

const Json& pick_member(const Json& json, Words path) {
  static const Json missing;
  const Json* member = &json;
  for (const std::string& word : path) {
    member = find_member(*member, word);
    if (!member) return missing;
  }
  return *member;
}

std::string json_text(Json json) {
  tidy(json);
  // Invalid UTF-8 is replaced here; the library's default is to throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace keldra::app
