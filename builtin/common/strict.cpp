/*
 * Stores named values and warns about names that were not declared, once for each combination of
 * file, line and name. Both set and get warn before they touch the value, and peek does the silent
 * lookup.
 */
#include "builtin/common/strict.h"

namespace keldra {

void Globals::set(std::string_view name, std::any value, std::source_location where) {
  // is_first_use comes last because it records the place: asked earlier, it would use up the
  // warning in cases that need none.
  if (!values_.contains(name) && !mods_.get_current_modname() && is_first_use(name, where)) {
    log_.warning("Assignment to undeclared global \"{}\" inside a function at {}:{}.", name, where.file_name(),
                 where.line());
  }
  values_.insert_or_assign(std::string(name), std::move(value));
}

const std::any& Globals::get(std::string_view name, std::source_location where) {
  if (!values_.contains(name) && is_first_use(name, where)) {
    log_.warning("Undeclared global variable \"{}\" accessed at {}:{}", name, where.file_name(), where.line());
  }
  return peek(name);
}

const std::any& Globals::peek(std::string_view name) const {
  // Static, so that a reference to it can be returned for a missing name.
  static const std::any nothing;
  const std::any* value = find_in(values_, name);
  return value ? *value : nothing;
}

bool Globals::is_first_use(std::string_view name, const std::source_location& where) {
  return warned_.insert(concat(where.file_name(), ":", where.line(), ":", name)).second;
}

}  // namespace keldra
