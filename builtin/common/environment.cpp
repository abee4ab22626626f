/*
 * A text value prints unquoted, whereas any other value prints as a one-line dump.
 */
#include "builtin/common/environment.h"

#include "builtin/common/misc_helpers/dump.h"

namespace keldra {

std::string Environment::print_form(const Value& value) { return value.text() ? *value.text() : dump(value, ""); }

}  // namespace keldra
