/*
 * Declares the conversions between privilege sets and text, with a comma as the default delimiter.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/auth.h"

namespace keldra {

PrivilegeSet string_to_privs(std::string_view text, std::string_view delimiter = ",");
std::string privs_to_string(const PrivilegeSet& privs, std::string_view delimiter = ",");

}  // namespace keldra
