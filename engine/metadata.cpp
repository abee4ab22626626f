/*
 * Stores each value as text: the number setters format and go through set_string, the number
 * getters parse what get_string finds.
 */
#include "engine/metadata.h"

#include "runtime/literal.h"

namespace keldra {

const std::string& Metadata::get_string(std::string_view key) const {
  // Static, so the reference returned for a missing key outlives the call.
  static const std::string missing;
  const std::string* value = find_in(fields_, key);
  return value ? *value : missing;
}

int Metadata::get_int(std::string_view key) const { return clamp_to(get_float(key)); }

// Text that does not parse gives 0, the same as a missing key.
double Metadata::get_float(std::string_view key) const { return to_number(get_string(key)).value_or(0); }

void Metadata::set_string(std::string_view key, std::string_view value) {
  if (value.empty()) {
    erase_from(fields_, key);
  } else if (std::string* stored = find_in(fields_, key)) {
    stored->assign(value);
  } else {
    fields_.emplace(key, value);
  }
}

void Metadata::set_int(std::string_view key, int value) { set_string(key, std::to_string(value)); }

void Metadata::set_float(std::string_view key, double value) {
  std::string text;
  append_exact(text, value);
  set_string(key, text);
}

void Metadata::set_fields(Fields fields) {
  // Drops empty texts as set_string does; otherwise contains and == would tell an empty value from
  // a missing one.
  std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
  fields_ = std::move(fields);
}

}  // namespace keldra
