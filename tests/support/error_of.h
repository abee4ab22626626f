#pragma once

#include <string>

#include "runtime/error.h"

namespace keldra {

/// The text of the error that `action` raises; empty when it raises none.
template <class Action>
std::string error_of(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return {};
}

}  // namespace keldra
